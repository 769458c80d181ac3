#pragma once

// Every scene change the game may make, as data: from which scene, on what, to which scene, and
// which component does it. The monkey derives from it the changes one event must cause and
// compares them with the changes the game made.

#include <array>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "monkey/fake_network.h"

namespace vantrel::monkey {

enum class Cause {
  Launch,  // the application starts
  Press,  // a button ran its operation; `source` is the button's object name
  Back,  // the back key went down
  SecondBack,  // the back key went down while the hint of an earlier press still showed
  Checked,  // the version check found another published version
};

struct SceneChange {
  std::string_view from;  // "*": any scene
  Cause cause;
  std::string_view source;
  std::string_view to;  // a scene, or one of the markers below
  std::string_view by;  // the component and operation, for reports
};

// Markers for `to`: quit the application; load the current scene again; run the version check
// (which may then change the scene through a Checked row).
inline constexpr std::string_view kQuit = "(quit)";
inline constexpr std::string_view kCurrent = "(current)";
inline constexpr std::string_view kVersionCheck = "(version check)";

inline constexpr std::string_view kLaunchScene = "Main";
// The scene whose start runs the version check.
inline constexpr std::string_view kCheckedScene = "Main";

inline constexpr std::array<SceneChange, 49> kSceneChanges = {{
    {"*", Cause::Launch, "", kLaunchScene, "the launch"},
    {"Main", Cause::Press, "NextScene_Play", "Play", "ChangeSceneToPlay.NextScene_Play"},
    {"Main", Cause::Press, "NextScene_info", "Information", "ChangeSceneToInfo.NextScene_info"},
    {"Main", Cause::Press, "NextScene_credits", "Credits", "ChangeSceneToCredits.NextScene_credits"},
    {"Main", Cause::Press, "Retry", kVersionCheck, "Check_Version.Retry"},
    {"Main", Cause::Back, "", kQuit, "ExitApp"},
    {"Main", Cause::Checked, "", "Update_App", "Check_Version (start of Main, or Retry)"},
    {"Play", Cause::Press, "NextScene_word", "Word", "ChangeSceneToWord.NextScene_word"},
    {"Play", Cause::Press, "NextScene_Home", "Main", "ChangeSceneToHome.NextScene_Home"},
    {"Play", Cause::Back, "", "Main", "ReturnBack"},
    {"Word", Cause::Press, "replay", kCurrent, "Off_word.Restart_Word"},
    {"Word", Cause::Press, "reset", "Play", "ChangeSceneToPlay.NextScene_Play"},
    {"Word", Cause::Press, "home", "Main", "ChangeSceneToHome.NextScene_Home"},
    {"Word", Cause::SecondBack, "", "Main", "Off_word (second back press within one second)"},
    {"Information", Cause::Press, "NextScene_Home", "Main", "ChangeSceneToHome.NextScene_Home"},
    {"Information", Cause::Press, "NextScene_credits", "Credits", "Credits.NextScene_credits"},
    {"Information", Cause::Back, "", "Main", "ReturnToMain_"},
    {"Credits", Cause::Press, "NextScene_Home", "Main", "ChangeSceneToHome.NextScene_Home"},
    {"Credits", Cause::Back, "", "Information", "ChangeToInformation"},
    // Update_App has no way out but a new launch: its back key does nothing.
    {"Update_App", Cause::Back, "", "", "(nothing)"},
    {"Word", Cause::Back, "", "", "Off_word (first press: the hint only)"},
    {"Update_App", Cause::Press, "PuntuarApp", "", "TranslateUpdate.PuntuarApp (opens the store page)"},
    {"Main", Cause::Press, "Language", "Language", "ChangeSceneToLanguage.NextScene_Language"},
    {"Language", Cause::Press, "NextScene_Home", "Main", "ChangeSceneToHome.NextScene_Home"},
    {"Play", Cause::Press, "OpenWords", "Words", "ChangeSceneToWords.NextScene_Words"},
    {"Words", Cause::Press, "NextScene_Play", "Play", "ChangeSceneToPlay.NextScene_Play"},
    {"Words", Cause::Back, "", "Play", "ReturnToPlay"},
    {"Language", Cause::Back, "", "Main", "ReturnBack"},
    {"Language", Cause::Press, "Lang_device", kCurrent, "ChooseLanguage.Lang_device"},
    {"Language", Cause::Press, "Lang_en", kCurrent, "ChooseLanguage.Lang_en"},
    {"Language", Cause::Press, "Lang_es", kCurrent, "ChooseLanguage.Lang_es"},
    {"Language", Cause::Press, "Lang_de", kCurrent, "ChooseLanguage.Lang_de"},
    {"Language", Cause::Press, "Lang_it", kCurrent, "ChooseLanguage.Lang_it"},
    {"Language", Cause::Press, "Lang_fr", kCurrent, "ChooseLanguage.Lang_fr"},
    {"Language", Cause::Press, "Lang_ru", kCurrent, "ChooseLanguage.Lang_ru"},
    {"Language", Cause::Press, "Lang_ro", kCurrent, "ChooseLanguage.Lang_ro"},
    {"Language", Cause::Press, "Lang_tr", kCurrent, "ChooseLanguage.Lang_tr"},
    {"Language", Cause::Press, "Lang_uk", kCurrent, "ChooseLanguage.Lang_uk"},
    {"Language", Cause::Press, "Lang_pt", kCurrent, "ChooseLanguage.Lang_pt"},
    {"Language", Cause::Press, "Lang_zh", kCurrent, "ChooseLanguage.Lang_zh"},
    {"Language", Cause::Press, "Lang_ca", kCurrent, "ChooseLanguage.Lang_ca"},
    {"Language", Cause::Press, "Lang_zh_hans", kCurrent, "ChooseLanguage.Lang_zh_hans"},
    {"Play", Cause::Press, "OpenPlayers", "Players", "ChangeSceneToPlayers.NextScene_Players"},
    {"Play", Cause::Press, "Scores", "Scores", "ChangeSceneToScores.NextScene_Scores"},
    {"Word", Cause::Press, "Scores", "Scores", "ChangeSceneToScores.NextScene_Scores"},
    {"Players", Cause::Press, "NextScene_Play", "Play", "ChangeSceneToPlay.NextScene_Play"},
    {"Players", Cause::Back, "", "Play", "ReturnToPlay"},
    {"Scores", Cause::Press, "NextScene_Play", "Play", "ChangeSceneToPlay.NextScene_Play"},
    {"Scores", Cause::Back, "", "Play", "ReturnToPlay"},
}};

// The row for a scene and cause, or nullptr when the table has none (which means: no change).
const SceneChange* find_change(std::string_view from, Cause cause, std::string_view source = {});

// What one event does, as far as scene changes go.
struct EventCause {
  enum class Kind { None, Launch, Press, Back } kind = Kind::None;
  std::vector<std::string> pressed;  // Press: buttons whose operation ran, in order
  bool hint_shown = false;  // Back on "Word": the hint of an earlier press still showed
};

struct ExpectedChanges {
  std::vector<std::string> loads;  // scenes loaded, in order
  bool quit = false;
  std::vector<std::string> reasons;  // the rows used, for reports
  std::string problem;  // a version download the table cannot account for
};

// The changes the table requires of an event on scene `from`. Every version check that runs
// (each start of the checked scene, each Retry) consumes the next answer of the network.
ExpectedChanges expected_changes(const std::string& from, const EventCause& cause, std::deque<VersionAnswer> answers);

}  // namespace vantrel::monkey
