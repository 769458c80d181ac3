#include "frontends/web/accessible_names.h"

#include "i18n/language_rows.h"
#include "i18n/text_catalogue.h"
#include "platform/languages.h"

namespace vantrel::web {
namespace {

using i18n::TextId;
using platform::DeviceLanguage;

struct NameRow {
  std::string_view scene;  // empty: any scene
  std::string_view object;  // a trailing '_' matches every name with that prefix
  TextId name;
};

// Where one name serves two purposes, the scene tells them apart (the row with a scene first). A
// control that shows no text of its own is named by the text that labels it on screen (the own
// words' switch, the slider, the word field), so that its name is what a player sees.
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
    {"", "OnValueChanged", TextId::PlayersCaption},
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
    {"", "word_entry", TextId::NewWordHint},
    {"", "UseOwnWords", TextId::UseOwnWords},
    {"", "Timer", TextId::NameTimer},
    {"", "TimerReset", TextId::NameResetTimer},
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

struct PictureRow {
  std::string_view object;
  TextId name;
};

constexpr PictureRow kPictures[] = {
    {"vantrel_icon", TextId::NameVantrelIcon},
};

// Compares an object name with a row's pattern, letter case included. "RemoveWord_" is 11
// characters long, so for "RemoveWord_3" the first 11 are compared and it matches; "RemoveWord"
// has only 10 and does not. An underscore elsewhere, as in "word_entry", has no special meaning.
bool matches(std::string_view pattern, std::string_view name) {
  // back() needs a non-empty pattern, hence the order of the tests. substr stops at the end of a
  // name shorter than the pattern, so such a name simply compares unequal.
  if (!pattern.empty() && pattern.back() == '_') return name.substr(0, pattern.size()) == pattern;
  return pattern == name;
}

// Replaces every `key` in `text` by `value`; true when there was one.
bool fill_in(std::string& text, std::string_view key, std::string_view value) {
  bool found = false;
  for (std::size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + value.size())) {
    text.replace(at, key.size(), value);
    found = true;
  }
  return found;
}

// Whether the name holds the caption as a player sees it (ignoring the case of ASCII letters):
// a name that does may say more than the caption, as a name read aloud should.
bool holds_caption(std::string_view name, std::string_view caption) {
  auto lower = [](std::string_view text) {
    std::string out(text);
    for (char& c : out) {
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return out;
  };
  return lower(name).find(lower(caption)) != std::string::npos;
}

}  // namespace

std::size_t text_row(DeviceLanguage language) {
  return i18n::row_of(language).value_or(*i18n::row_of(DeviceLanguage::English));
}

std::string_view document_language(DeviceLanguage language) { return platform::kLanguages[text_row(language)].tag; }

std::string control_name(std::string_view scene, std::string_view object_name, const ShownWith& shown,
                         DeviceLanguage language) {
  for (const NameRow& row : kNames) {
    if (!matches(row.object, object_name) || !(row.scene.empty() || row.scene == scene)) continue;
    std::string name(i18n::text(row.name, text_row(language)));
    const bool with_caption = fill_in(name, "{caption}", shown.caption);
    const bool with_row = fill_in(name, "{row}", shown.row);
    if (with_caption || with_row || shown.caption.empty() || holds_caption(name, shown.caption)) return name;
    break;
  }
  if (!shown.caption.empty()) return shown.caption;
  std::string name(object_name);
  for (char& c : name) {
    if (c == '_') c = ' ';
  }
  return name;
}

std::string_view picture_name(std::string_view object_name, DeviceLanguage language) {
  for (const PictureRow& row : kPictures) {
    if (row.object == object_name) return i18n::text(row.name, text_row(language));
  }
  return {};
}

std::string_view control_language(std::string_view object_name) {
  for (const platform::Language& language : platform::kLanguages) {
    if (language.button == object_name) return language.tag;
  }
  return {};
}

std::string_view turn_upright_text(DeviceLanguage language) {
  return i18n::text(TextId::TurnUpright, text_row(language));
}

}  // namespace vantrel::web
