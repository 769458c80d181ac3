/*
 * Writes the three guiding texts of a card once, at start. The row for the device language is
 * found by position and its texts go to the labels together; no state is kept here, so a language
 * change shows only when the component starts again.
 */
#include "i18n/TranslateCard.h"

#include <array>
#include <string_view>

#include "i18n/language_rows.h"

namespace vantrel::i18n {
namespace {

// One language's texts, filled by position. All three fields have the same type, so a swapped pair
// in a row would compile and appear in the wrong label.
struct CardTexts {
  std::string_view word_caption;
  std::string_view vantrel_caption;
  std::string_view pass_device;
};

// French puts a no-break space before "!" and ":", so a line never starts with them.
constexpr std::array<CardTexts, 12> kCard = {{
    {"your word", "You are the Vantrel! You don't know the word: blend in.", "Pass the device to the next player"},  // English
    {"tu palabra", "¡Eres el Vantrel! No conoces la palabra: disimula.", "Pasa el dispositivo al siguiente jugador"},  // Spanish
    {"dein Wort", "Du bist der Vantrel! Du kennst das Wort nicht: lass dir nichts anmerken.", "Gib das Gerät an den nächsten Spieler weiter"},  // German
    {"la tua parola", "Sei il Vantrel! Non conosci la parola: non farti scoprire.", "Passa il dispositivo al prossimo giocatore"},  // Italian
    {"ton mot", "Tu es le Vantrel\u00A0! Tu ne connais pas le mot\u00A0: ne te fais pas démasquer.", "Passe l'appareil au joueur suivant"},  // French
    {"твоё слово", "Ты — Vantrel! Ты не знаешь слова: не выдай себя.", "Передай устройство следующему игроку"},  // Russian
    {"cuvântul tău", "Tu ești Vantrel! Nu știi cuvântul: nu te da de gol.", "Dă dispozitivul următorului jucător"},  // Romanian
    {"senin kelimen", "Vantrel sensin! Kelimeyi bilmiyorsun: belli etme.", "Cihazı sıradaki oyuncuya ver"},  // Turkish
    {"твоє слово", "Ти — Vantrel! Ти не знаєш слова: не видай себе.", "Передай пристрій наступному гравцеві"},  // Ukrainian
    {"sua palavra", "Você é o Vantrel! Não sabe a palavra: disfarce.", "Passe o aparelho para o próximo jogador"},  // Portuguese
    {"你的詞", "你就是Vantrel！你不知道這個詞：別露出破綻。", "把裝置交給下一位玩家"},  // Chinese
    {"la teva paraula", "Ets el Vantrel! No saps la paraula: dissimula.", "Passa el dispositiu al jugador següent"},  // Catalan
}};

}  // namespace

void TranslateCard::start() {
  apply_language_rows(services().device, kCard, [&](const CardTexts& row) {
    // Each label is tested on its own, so a scene may leave one null and still get the others:
    // with word_caption null, the other two texts are still written.
    if (word_caption) word_caption->set_text(row.word_caption);
    if (vantrel_caption) vantrel_caption->set_text(row.vantrel_caption);
    if (pass_device) pass_device->set_text(row.pass_device);
  });
}

}  // namespace vantrel::i18n
