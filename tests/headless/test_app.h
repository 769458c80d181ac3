#pragma once

// A small application of test components for the driver: two scenes, "Home" and "Away", with a
// button per kind of output event, a slider, labels, hidden objects and process-wide state.
//
// Home, in tree order:
//   greeting   label "Hello \"you\""
//   quiet      label "shh", drawing disabled
//   console    the Console component (logging "back" in a frame with the back key down), and
//              the sound source "beep" as a child
//   Log Error Play Stop Mute Open Share Quit Go Mark Lang   buttons named after their operations
//   count      slider 3..20, whole numbers, logging "count N" on change
//   plain      no label, no button
//   secret     hidden, with a button and a label; secret_slider, hidden, a slider
// The console's start-up step logs "visits N marked M": N counts launches in the settings store,
// M is the process-wide mark.
// Away: the label "away" and the button "Back".

#include <sstream>
#include <string>

#include "frontends/headless/driver.h"

namespace vantrel::headless_test {

// What outlives scenes, as a process-wide value would, and the hook that forgets it.
struct ProcessState {
  static int marked;  // set to 1 by the Mark button
  static int resets;  // how often reset_process_state ran
};

frontends::App test_app();

// Runs a script in a fresh driver; the output and error text stay for inspection.
struct DriverRun {
  explicit DriverRun(const headless::DriverOptions& options = {});
  int run(const std::string& script);

  platform::HttpClient& http;
  std::ostringstream out, err;
  headless::Driver driver;
};

}  // namespace vantrel::headless_test
