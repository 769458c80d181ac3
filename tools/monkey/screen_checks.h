#pragma once

// Checks of what outlives a screen or shows on it: the settings file, the sound buttons and the
// no-connection overlay of the home screen, the back-key hint and the discussion timer of the game
// screen.

#include <map>
#include <string>
#include <vector>

#include "engine/engine.h"

namespace vantrel::monkey {

struct StoredSettings {
  std::map<std::string, int, std::less<>> values;
  std::map<std::string, std::string, std::less<>> texts;
  std::vector<std::string> own_words;  // the stored list of own words
  std::string problem;  // why the file is not what the game writes; empty when it is
  int get(const std::string& key) const;
};

// Reads the settings file as the next launch would. A missing file is an empty store. The file
// must parse without a problem and hold only the game's keys with values the game writes.
StoredSettings read_settings(const std::string& path);

// The names a game started now deals to: the switch on and at least three names stored.
std::vector<std::string> stored_names_in_play(const StoredSettings& stored);

// On the home screen: exactly one music button shows, the one of the stored choice, and exactly
// one mute button, the one of the master volume.
std::string check_sound_buttons(engine::Engine& engine, const StoredSettings& stored);

// When the hint of the game screen's last back press hides: one second of game time after the
// frame of the press, counted from the next frame.
class BackHint {
 public:
  void reset() { pressed_ = false; }
  void pressed(double frame_end_time) {
    pressed_ = true;
    press_time_ = frame_end_time;
  }
  // Whether the hint shows at `time`; `sure` is false within a rounding error of the second.
  bool shown_at(double time, bool& sure) const;

 private:
  bool pressed_ = false;
  double press_time_ = 0;
};

std::string check_back_hint(engine::Engine& engine, const BackHint& hint);

// Once the players chose to play without a connection, the overlay never shows again in that run
// of the program.
std::string check_offline_overlay(engine::Engine& engine, bool chosen);

// The timer's looks follow its state: the running look only while it runs, the alarm only once
// time is up, the minus and plus off while it runs, and waiting it shows the chosen length.
std::string check_timer(engine::Engine& engine);

}  // namespace vantrel::monkey
