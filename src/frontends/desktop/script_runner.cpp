/*
 * Connects the shared command runner to the window's session: each scripted frame or successful
 * restart is followed by the after_frame callback, through which the caller can show it.
 */
#include "frontends/desktop/script_runner.h"

#include <utility>

namespace vantrel::desktop {

ScriptRunner::ScriptRunner(frontends::AppSession& session, frontends::FixedDevice& device, const DesktopOs& os,
                           std::ostream& out, std::ostream& err, std::function<void()> after_frame)
    : session_(session), device_(device), os_(os), out_(out), err_(err), after_frame_(std::move(after_frame)) {}

void ScriptRunner::frame(double dt, engine::FrameInput& input) {
  session_.frame(dt, input);
  if (after_frame_) after_frame_();
}

// The new game is shown at once, as after any frame.
bool ScriptRunner::restart() {
  if (!session_.launch()) return false;
  if (after_frame_) after_frame_();
  return true;
}

// Either source ends the script: stop(), which after_frame may call, or a quit seen by the system
// services.
bool ScriptRunner::quit_requested() const { return stopped_ || os_.quit_requested(); }

}  // namespace vantrel::desktop
