/*
 * Opens a client connection of its own to an X server and works on other programs' windows through
 * it. It counts the pixels of one colour in a grab of the root window, and asks a window found by
 * its title to close. That connection is the one piece of state, held from constructor to
 * destructor. When it could not be opened, the pointer stays null, and the calls answer -1 or
 * false before they reach Xlib.
 */
#include "x_display_probe.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace vantrel::desktop {
namespace {

Display* as_display(void* d) { return static_cast<Display*>(d); }

// The window of that title among the root's children (no window manager reparents them here)
// and their children.
Window find_window(Display* d, Window parent, const std::string& title, int depth) {
  Window root_return = 0, parent_return = 0;
  Window* children = nullptr;
  unsigned count = 0;
  if (XQueryTree(d, parent, &root_return, &parent_return, &children, &count) == 0) return 0;
  Window found = 0;
  for (unsigned i = 0; i < count && found == 0; ++i) {
    char* name = nullptr;
    if (XFetchName(d, children[i], &name) != 0 && name != nullptr) {
      if (title == name) found = children[i];
      XFree(name);
    }
    // Depth is the number of levels still to go below these children. From the root with 2, the
    // search ends at the great-grandchildren.
    if (found == 0 && depth > 0) found = find_window(d, children[i], title, depth - 1);
  }
  if (children != nullptr) XFree(children);
  return found;
}

}  // namespace

XDisplayProbe::XDisplayProbe(const std::string& display) : display_(XOpenDisplay(display.c_str())) {}

XDisplayProbe::~XDisplayProbe() {
  if (display_ != nullptr) XCloseDisplay(as_display(display_));
}

long XDisplayProbe::count_pixels(std::uint32_t rgb) {
  Display* d = as_display(display_);
  if (d == nullptr) return -1;
  const Window root = DefaultRootWindow(d);
  XWindowAttributes attributes{};
  XGetWindowAttributes(d, root, &attributes);
  XImage* image = XGetImage(d, root, 0, 0, static_cast<unsigned>(attributes.width),
                            static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
  if (image == nullptr) return -1;
  long count = 0;
  for (int y = 0; y < image->height; ++y) {
    // The mask keeps the low 24 bits, so a filled top byte cannot spoil the match with 0xRRGGBB.
    for (int x = 0; x < image->width; ++x) count += (XGetPixel(image, x, y) & 0xFFFFFFu) == rgb;
  }
  XDestroyImage(image);
  return count;
}

bool XDisplayProbe::close_window(const std::string& title) {
  Display* d = as_display(display_);
  if (d == nullptr) return false;
  const Window window = find_window(d, DefaultRootWindow(d), title, 2);
  if (window == 0) return false;
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = XInternAtom(d, "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(d, "WM_DELETE_WINDOW", False));
  event.xclient.data.l[1] = CurrentTime;
  XSendEvent(d, window, False, NoEventMask, &event);
  // XSendEvent only queues the request. Without the flush it could stay in this client's buffer
  // while the caller waits for the program to end.
  XFlush(d);
  return true;
}

}  // namespace vantrel::desktop
