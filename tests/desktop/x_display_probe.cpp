/*
 * Queries and drives another program's windows through a private Xlib connection, opened by the
 * constructor and closed by the destructor. Each operation gives up with -1 or false when that
 * connection is null, and those aimed at a window look it up by title again on each call, so no
 * window id is kept between calls. Motion and button presses go through XTest, while a close
 * request is a message sent to the window itself. click() takes no position, so move_pointer() has
 * to place the pointer first.
 */
#include "x_display_probe.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <thread>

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
  // Depth first, stopping at the first match. XQueryTree lists children from bottom to top, so of
  // two equal titles among siblings the lower window wins.
  for (unsigned i = 0; i < count && found == 0; ++i) {
    char* name = nullptr;
    if (XFetchName(d, children[i], &name) != 0 && name != nullptr) {
      if (title == name) found = children[i];
      XFree(name);
    }
    // A depth of 2, as the callers pass, reads titles down to three levels below the root.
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
    // The mask drops padding bits above the 24 colour bits; an rgb with higher bits set can never
    // match.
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
  // With an empty event mask the event goes to the client that created the window. True therefore
  // means the request was sent, not that the window has closed.
  XSendEvent(d, window, False, NoEventMask, &event);
  XFlush(d);
  return true;
}

bool XDisplayProbe::window_size(const std::string& title, int& width, int& height) {
  Display* d = as_display(display_);
  if (d == nullptr) return false;
  const Window window = find_window(d, DefaultRootWindow(d), title, 2);
  XWindowAttributes attributes{};
  if (window == 0 || XGetWindowAttributes(d, window, &attributes) == 0) return false;
  width = attributes.width;
  height = attributes.height;
  return true;
}

bool XDisplayProbe::move_pointer(const std::string& title, int x, int y) {
  Display* d = as_display(display_);
  int event_base = 0, error_base = 0, major = 0, minor = 0;
  if (d == nullptr || !XTestQueryExtension(d, &event_base, &error_base, &major, &minor)) return false;
  const Window window = find_window(d, DefaultRootWindow(d), title, 2);
  if (window == 0) return false;
  int root_x = 0, root_y = 0;
  Window child = 0;
  // The fake motion takes root coordinates, so the window's own are translated first.
  if (!XTranslateCoordinates(d, window, DefaultRootWindow(d), x, y, &root_x, &root_y, &child)) return false;
  XTestFakeMotionEvent(d, DefaultScreen(d), root_x, root_y, CurrentTime);
  // Waits until the server has handled the motion, so that a following click() lands at the new
  // place.
  XSync(d, False);
  return true;
}

bool XDisplayProbe::click(std::chrono::milliseconds held) {
  Display* d = as_display(display_);
  int event_base = 0, error_base = 0, major = 0, minor = 0;
  if (d == nullptr || !XTestQueryExtension(d, &event_base, &error_base, &major, &minor)) return false;
  XTestFakeButtonEvent(d, 1, True, CurrentTime);
  // Without this flush the press would stay in the output buffer during the sleep and reach the
  // server together with the release.
  XFlush(d);
  std::this_thread::sleep_for(held);
  XTestFakeButtonEvent(d, 1, False, CurrentTime);
  XSync(d, False);
  return true;
}

}  // namespace vantrel::desktop
