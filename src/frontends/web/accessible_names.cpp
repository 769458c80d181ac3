#include "frontends/web/accessible_names.h"

#include <cstddef>
#include <optional>

#include "i18n/language_rows.h"
#include "i18n/text_catalogue.h"
#include "platform/languages.h"

namespace vantrel::web {
namespace {

using i18n::TextId;
using platform::DeviceLanguage;

struct NameRow {
  std::string_view scene;   // empty: any scene
  std::string_view object;  // a trailing '_' matches every name with that prefix
  TextId name;
};

// Where one name serves two purposes, the scene tells them apart (the row with a scene first).
constexpr NameRow kNames[] = {
    {"Words", "NextScene_Play", TextId::NameBackToPlayers},
    {"Players", "NextScene_Play", TextId::NameBackToPlayers},
    {"Scores", "NextScene_Play", TextId::NameBackToPlayers},
    {"", "NextScene_Play", TextId::NamePlay},
    {"", "NextScene_info", TextId::NameHowToPlay},
    {"", "NextScene_credits", TextId::NameCredits},
    {"", "shareText", TextId::NameShare},
    {"Update_App", "PuntuarApp", TextId::NameDownloadUpdate},
    {"", "PuntuarApp", TextId::NameRateApp},
    {"", "button_audio_on", TextId::NameMusicOn},
    {"", "button_audio_off", TextId::NameMusicOff},
    {"", "Boton_Sound_Play", TextId::NameSoundOn},
    {"", "Boton_Sound_Mute", TextId::NameSoundMuted},
    {"", "OnValueChanged", TextId::NamePlayerCount},
    {"", "NextScene_word", TextId::NameStartGame},
    {"", "NextScene_Home", TextId::NameHome},
    {"", "home", TextId::NameHome},
    {"", "button_flip_card", TextId::NameFlipCard},
    {"", "button_left_card", TextId::NameDone},
    {"", "replay", TextId::NameReplay},
    {"", "reset", TextId::NameChangePlayers},
    {"", "Language", TextId::NameLanguage},
    {"", "TimerMinus", TextId::NameShorterDiscussion},
    {"", "TimerPlus", TextId::NameLongerDiscussion},
    {"", "Reveal", TextId::NameReveal},
    {"", "OpenWords", TextId::NameOwnWords},
    {"", "AddWord", TextId::NameAddWord},
    {"", "RemoveWord_", TextId::NameRemoveWord},
    {"", "WordsNext", TextId::NameNextWordsPage},
    {"", "WordsPrevious", TextId::NamePreviousWordsPage},
    {"", "Retry", TextId::NameRetry},
    {"", "word_entry", TextId::NameNewWord},
    {"", "UseOwnWords", TextId::NameUseOwnWords},
    {"", "Timer", TextId::NameTimer},
    {"", "OpenPlayers", TextId::NameOpenPlayers},
    {"", "Scores", TextId::ScoresTitle},
    {"", "Vote", TextId::NameVote},
    {"", "VoteClose", TextId::NameCloseVote},
    {"", "AddName", TextId::NameAddName},
    {"", "RemoveName_", TextId::NameRemoveName},
    {"", "NameUp_", TextId::NameMoveNameUp},
    {"", "NameDown_", TextId::NameMoveNameDown},
    {"", "NamesNext", TextId::NameNextNamesPage},
    {"", "NamesPrevious", TextId::NamePreviousNamesPage},
    {"", "name_entry", TextId::NewNameHint},
    {"", "UseNames", TextId::UseNames},
    {"", "VantrelsMinus", TextId::NameFewerVantrels},
    {"", "VantrelsPlus", TextId::NameMoreVantrels},
};

// The row that the game's own rule picks; English (the scene's own texts) for a language without one.
std::size_t row_of(DeviceLanguage language) {
  return i18n::row_of(language).value_or(*i18n::row_of(DeviceLanguage::English));
}

bool matches(std::string_view pattern, std::string_view name) {
  if (!pattern.empty() && pattern.back() == '_') return name.substr(0, pattern.size()) == pattern;
  return pattern == name;
}

}  // namespace

std::string_view document_language(DeviceLanguage language) { return platform::kLanguages[row_of(language)].tag; }

std::string_view picture_control_name(std::string_view scene, std::string_view object_name, DeviceLanguage language) {
  for (const NameRow& row : kNames) {
    if (matches(row.object, object_name) && (row.scene.empty() || row.scene == scene)) {
      return i18n::text(row.name, row_of(language));
    }
  }
  return {};
}

std::string_view turn_upright_text(DeviceLanguage language) { return i18n::text(TextId::TurnUpright, row_of(language)); }

}  // namespace vantrel::web
