#pragma once

// The version and connectivity check: every start of its scene and every retry download the
// published version number and compare it with the installed one, and probe the connection.
// The download blocks the scene (never the page that draws it): see platform::WaitDownload.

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

  void start() override;
  void Retry();

 private:
  // Waits for the download as a blocking step: the scene's later steps run once it has ended.
  platform::Task Check();
  platform::Task checkInternetConnection();
  void show_overlay(bool shown);
};

}  // namespace vantrel::shell
