/*
 * Asks before it reveals: AskReveal opens the question, and only RevealConfirm builds the text and
 * swaps the panel in. The sentence templates are filled once at the start, in the language row of
 * the device. The game is read at the moment of confirming, so the text follows what the
 * controller holds then.
 */
#include "game/VantrelReveal.h"

#include <array>
#include <string_view>
#include <vector>

#include "game/seat_names.h"
#include "i18n/language_rows.h"
#include "i18n/text_catalogue.h"
#include "platform/debug_log.h"

namespace vantrel::game {

void VantrelReveal::start() {
  using i18n::TextId;
  i18n::apply_language_rows(services().device, [this](std::size_t row) {
    reveal_question->set_text(i18n::text(TextId::RevealQuestion, row));
    confirm_caption->set_text(i18n::text(TextId::RevealConfirm, row));
    cancel_caption->set_text(i18n::text(TextId::RevealCancel, row));
    reveal_word_caption->set_text(i18n::text(TextId::RevealWordCaption, row));
    player_template_ = i18n::text(TextId::RevealPlayer, row);  // "{n}" stands for the number
    named_template_ = i18n::text(TextId::RevealNamedPlayer, row);
  });
  reveal_confirm->set_active(false);
  reveal_panel->set_active(false);
}

void VantrelReveal::AskReveal() { reveal_confirm->set_active(true); }

void VantrelReveal::RevealCancel() { reveal_confirm->set_active(false); }

void VantrelReveal::RevealConfirm() {
  reveal_confirm->set_active(false);
  // The question is already closed here, so without a game or words the press does no more than
  // that.
  if (!game || !game->words || game->words->empty()) return;
  // One line per Vantrel, in turn order, each the one sentence of a single Vantrel.
  std::string players;
  // A list of none or one gives way to Random_vantrel, so there is always at least one line.
  const std::vector<float> turns = game->vantrel_turns.size() <= 1
                                       ? std::vector<float>{game->Random_vantrel}
                                       : std::vector<float>(game->vantrel_turns.begin(), game->vantrel_turns.end());
  for (const float turn : turns) {
    const int seat = static_cast<int>(turn);
    // Turns count from 1 and names from 0: with two names, turn 2 takes the second name and turn 3
    // falls back to its number.
    const std::string player =
        seat >= 1 && static_cast<std::size_t>(seat) <= game->named_players.size()
            ? fill_in(named_template_, {{"{name}", game->named_players[static_cast<std::size_t>(seat - 1)]}})
            : fill_in(player_template_, {{"{n}", platform::format_number(turn)}});
    players += (players.empty() ? "" : "\n") + player;
  }
  reveal_player->set_text(players);
  reveal_word->set_text((*game->words)[static_cast<std::size_t>(game->Random_Number)]);
  for (platform::Object* o : replaced) {
    // Entries may be null.
    if (o) o->set_active(false);
  }
  reveal_panel->set_active(true);
  reveal_button->set_active(false);
  if (reveal_sound) reveal_sound->play();
}

}  // namespace vantrel::game
