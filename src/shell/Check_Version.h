#pragma once

// The version and connectivity check: every start of its scene and every retry download the
// published version number and compare it with the installed one, and probe the connection.
// The download blocks the scene (never the page that draws it): see platform::WaitDownload.
// A party without a connection can choose to play anyway (PlayOffline): from then on the
// no-connection overlay stays away for the rest of the run; the version check goes on as before.

#include <string>

#include "platform/component.h"
#include "platform/task.h"

namespace vantrel::shell {

class Check_Version final : public platform::Component {
 public:
  float app_version_play_store = 0;
  float app_version_git = 0;
  platform::Object* message_internet = nullptr;
  platform::Object* black_image_internet = nullptr;
  platform::SoundSource* next_audio = nullptr;
  std::string version_url;  // set by the scene from the address settings
  std::string probe_url;

  // Process-wide, like the player count: 1 once the players chose to play without a connection
  // in this run of the program, so that the overlay never locks them out again (a Wi-Fi drop
  // mid-party). A new process starts without it; reset_process_state() forgets it as one would.
  static inline int play_offline = 0;
  static void reset_process_state() { play_offline = 0; }

  void start() override;
  void Retry();
  // Hides the overlay for the rest of the run.
  void PlayOffline();

 private:
  // Waits for the download as a blocking step: the scene's later steps run once it has ended.
  platform::Task Check();
  platform::Task checkInternetConnection();
  void show_overlay(bool shown);
};

}  // namespace vantrel::shell
