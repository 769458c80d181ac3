/*
 * Each screen's start() names its text ids and labels and hands them to one of the two fill()
 * helpers, which write them for each matching language row. The update screen also silences the
 * music first and opens the store page on request.
 */
#include "i18n/screen_texts.h"

#include "i18n/language_rows.h"
#include "i18n/text_catalogue.h"

namespace vantrel::i18n {
namespace {

// The label is used without a null check, here and in the two-label form, so the scene must set it
// before start() if a row can match.
void fill(platform::Device& device, TextId id, platform::Label* label) {
  apply_language_rows(device, [&](std::size_t row) { label->set_text(text(id, row)); });
}

// Two labels are written in the order given.
void fill(platform::Device& device, TextId first_id, platform::Label* first, TextId second_id,
          platform::Label* second) {
  apply_language_rows(device, [&](std::size_t row) {
    first->set_text(text(first_id, row));
    second->set_text(text(second_id, row));
  });
}

}  // namespace

void TranslateMain::start() {
  fill(services().device, TextId::TitleAbove, text_above, TextId::TitleName, text_translate_main);
}

void TranslatePlay::start() { fill(services().device, TextId::PlayersCaption, text_translate_play); }

void TranslateWord::start() { fill(services().device, TextId::FindTheVantrel, text_translate_word); }

void TranslateBackText::start() { fill(services().device, TextId::BackHint, text_back); }

void TranslateInternet::start() {
  fill(services().device, TextId::NoConnection, text_translate_internet, TextId::RetryCaption, but_retry);
}

void TranslateUpdate::start() {
  // The music object may be absent or have no sound source; either way the captions below are
  // still filled.
  if (platform::Object* music = services().scenes.find_with_tag(platform::kMusicObject)) {
    if (platform::SoundSource* source = music->sound()) source->stop();
  }
  fill(services().device, TextId::UpdateHeadline, text_translate_update, TextId::UpdatePlayerCaption, player_name);
}

void TranslateUpdate::PuntuarApp() { services().os.open_url(store_url); }

void Translate_explain_::start() {
  fill(services().device, TextId::Rules, text_translate_explain, TextId::RulesClosing, text_translate_explain2);
}

}  // namespace vantrel::i18n
