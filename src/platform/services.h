#pragma once

// Every platform service a component can reach, handed to it when its object is created.

#include "platform/audio.h"
#include "platform/case_folding.h"
#include "platform/debug_log.h"
#include "platform/device.h"
#include "platform/http.h"
#include "platform/input.h"
#include "platform/intent.h"
#include "platform/os.h"
#include "platform/random.h"
#include "platform/scene_manager.h"
#include "platform/settings_store.h"
#include "platform/task.h"
#include "platform/text_coverage.h"

namespace vantrel::platform {

struct Services {
  SceneManager& scenes;
  Input& input;
  Audio& audio;
  TaskRunner& tasks;
  SettingsStore& settings;
  Random& random;
  DebugLog& log;
  Device& device;
  Os& os;
  ActivityHost& activity;
  HttpClient& http;
  const CaseFolding& folding;
  const TextCoverage& coverage;
};

}  // namespace vantrel::platform
