#pragma once

// The desktop program put together: window, fonts, sound, network, the game, an optional script
// and screenshot, then the frame loop until the game or the window quits.

#include <ostream>
#include <string>

#include "frontends/desktop/desktop_environment.h"
#include "frontends/desktop/desktop_options.h"

namespace vantrel::desktop {

// The folder of the SVG pictures: $VANTREL_PICTURES, else "pictures" beside the program, else the
// source tree's.
std::string picture_folder(const Getenv& getenv);

// Whether SDL's video driver shows a window: its fallbacks without a display ("offscreen",
// "dummy") do not, unless the caller asked for them by name in SDL_VIDEODRIVER.
bool has_visible_video(const char* driver, const char* requested);

inline constexpr const char* kNoDisplayMessage =
    "vantrel: there is no display to open the game's window on (DISPLAY and WAYLAND_DISPLAY name none).\n"
    "  Play it in a browser instead: make serve, then open http://127.0.0.1:8080/\n"
    "  or watch a whole game dealt in the terminal: make play-headless\n";

// Returns the exit status: 0, 1 when the window or a screenshot fails, 2 for a bad script or scene
// or when there is no display. With `ending_process` the caller ends the process right after
// (std::_Exit): the settings file's last write is waited for, and the game's objects, the window
// and SDL are left to the system, which releases them without waiting for the display server or
// the program's own threads.
int run_desktop(const DesktopOptions& options, std::ostream& out, std::ostream& err, bool ending_process = false);

}  // namespace vantrel::desktop
