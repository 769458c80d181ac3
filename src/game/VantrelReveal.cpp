#include "game/VantrelReveal.h"

#include <array>
#include <string_view>
#include <vector>

#include "i18n/language_rows.h"
#include "platform/debug_log.h"

namespace vantrel::game {
namespace {

struct Row {
  std::string_view question, confirm, cancel, player, word_caption;  // player: "{n}" is the number
};

constexpr std::array<Row, 12> kRows = {{
    {"Show who the Vantrel was, and the word?", "Show", "Cancel", "Player {n} was the Vantrel", "The word was"},
    {"¿Mostrar quién era el Vantrel y la palabra?", "Mostrar", "Cancelar", "El jugador {n} era el Vantrel", "La palabra era"},
    {"Zeigen, wer der Vantrel war, und das Wort?", "Zeigen", "Abbrechen", "Spieler {n} war der Vantrel", "Das Wort war"},
    {"Mostrare chi era il Vantrel e la parola?", "Mostra", "Annulla", "Il giocatore {n} era il Vantrel", "La parola era"},
    {"Montrer qui était le Vantrel, et le mot ?", "Montrer", "Annuler", "Le joueur {n} était le Vantrel", "Le mot était"},
    {"Показать, кто был Vantrel, и слово?", "Показать", "Отмена", "Vantrel — игрок {n}", "Загаданное слово"},
    {"Arătăm cine a fost Vantrel și cuvântul?", "Arată", "Anulează", "Jucătorul {n} era Vantrel", "Cuvântul era"},
    {"Vantrel'in kim olduğu ve kelime gösterilsin mi?", "Göster", "İptal", "Vantrel {n}. oyuncuydu", "Kelime şuydu"},
    {"Показати, хто був Vantrel, і слово?", "Показати", "Скасувати", "Vantrel — гравець {n}", "Загадане слово"},
    {"Mostrar quem era o Vantrel e a palavra?", "Mostrar", "Cancelar", "O jogador {n} era o Vantrel", "A palavra era"},
    {"要顯示誰是 Vantrel 和詞語嗎？", "顯示", "取消", "{n} 號玩家是 Vantrel", "詞語是"},
    {"Voleu mostrar qui era el Vantrel i la paraula?", "Mostra", "Cancel·la", "El jugador {n} era el Vantrel", "La paraula era"},
}};

}  // namespace

void VantrelReveal::start() {
  i18n::apply_language_rows(services().device, kRows, [this](const Row& row) {
    reveal_question->set_text(row.question);
    confirm_caption->set_text(row.confirm);
    cancel_caption->set_text(row.cancel);
    reveal_word_caption->set_text(row.word_caption);
    player_template_ = row.player;
  });
  reveal_confirm->set_active(false);
  reveal_panel->set_active(false);
}

void VantrelReveal::AskReveal() { reveal_confirm->set_active(true); }

void VantrelReveal::RevealCancel() { reveal_confirm->set_active(false); }

void VantrelReveal::RevealConfirm() {
  reveal_confirm->set_active(false);
  if (!game || !game->words || game->words->empty()) return;
  // One line per Vantrel, in turn order, each the one sentence of a single Vantrel.
  std::string players;
  const std::vector<float> turns = game->vantrel_turns.size() <= 1
                                       ? std::vector<float>{game->Random_vantrel}
                                       : std::vector<float>(game->vantrel_turns.begin(), game->vantrel_turns.end());
  for (const float turn : turns) {
    std::string player = player_template_;
    const std::size_t at = player.find("{n}");
    if (at != std::string::npos) player.replace(at, 3, platform::format_number(turn));
    players += (players.empty() ? "" : "\n") + player;
  }
  reveal_player->set_text(players);
  reveal_word->set_text((*game->words)[static_cast<std::size_t>(game->Random_Number)]);
  reveal_panel->set_active(true);
  reveal_button->set_active(false);
}

}  // namespace vantrel::game
