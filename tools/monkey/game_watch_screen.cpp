// What the game screen shows, checked against what the cards dealt: a card's face, the
// end-of-game controls, and the reveal.

#include <cctype>

#include "monkey/game_watch.h"

namespace vantrel::monkey {
namespace {

// A null pointer counts as not shown, the same as an object that is switched off.
bool shown(const platform::Object* o) { return o && o->active_self(); }

// Whether `number` stands in the text alone, whatever the language puts around it.
bool mentions_number(const std::string& text, int n) {
  // The search goes on past a hit that is only part of a longer number. For n = 1 in "12 and 1",
  // the hit at index 0 is refused because a 2 follows it, and the one at index 7 is accepted.
  const std::string number = std::to_string(n);
  for (std::size_t at = text.find(number); at != std::string::npos; at = text.find(number, at + 1)) {
    // The cast matters because text in other languages holds bytes that may be negative as char,
    // and isdigit is defined only for unsigned char values and EOF.
    const bool digit_before = at > 0 && std::isdigit(static_cast<unsigned char>(text[at - 1]));
    const std::size_t end = at + number.size();
    const bool digit_after = end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]));
    if (!digit_before && !digit_after) return true;
  }
  return false;
}

}  // namespace

std::string GameWatch::check_revealed(engine::Engine& engine) const {
  engine::GameObject* player = engine.find_by_name("reveal_player");
  engine::GameObject* word = engine.find_by_name("reveal_word");
  // No reveal on screen is no violation: this check has something to compare only while the player
  // label shows.
  if (!player || !word || !player->shown()) return {};
  // Every number stands alone in the text, whatever the language puts around it.
  const std::string& text = player->label_widget()->text();
  for (const Reveal& r : reveals_) {
    if (!r.vantrel) continue;
    // Players count from 1 and names_ from 0, so player 3 is looked up as names_[2].
    if (!names_.empty()) {
      // Dealt by name, each Vantrel's line names them.
      const std::string& name = names_[static_cast<std::size_t>(r.player - 1)];
      if (text.find(name) == std::string::npos) {
        return "the reveal reads \"" + text + "\" but " + name + "'s card showed the icon";
      }
      continue;
    }
    const std::string number = std::to_string(r.player);
    const bool named = mentions_number(text, r.player);
    if (!named) return "the reveal reads \"" + text + "\" but player " + number + "'s card showed the icon";
  }
  const std::string_view secret = (*game_->words)[static_cast<std::size_t>(word_index_)];
  if (word->label_widget()->text() != secret) {
    return "the reveal shows the word \"" + word->label_widget()->text() + "\" but the cards showed \"" +
           std::string(secret) + "\"";
  }
  return {};
}

// Looks only at the latest card, so a reveal must have been recorded before the call: back() on an
// empty list is undefined.
std::string GameWatch::check_reveal_on_screen() const {
  const Reveal& r = reveals_.back();
  const platform::Label& word = *game_->texto_palabra;
  if (r.vantrel) {
    // The icon and the word exclude each other: a Vantrel's card needs the icon active and the
    // word not drawn, any other card the reverse and the dealt word as its text.
    if (!icon_->active_self() || word.drawing_enabled()) return "the Vantrel's card does not show the icon alone";
  } else if (icon_->active_self() || !word.drawing_enabled() ||
             word.text() != (*game_->words)[static_cast<std::size_t>(word_index_)]) {
    return "player " + std::to_string(r.player) + "'s card does not show the secret word alone";
  }
  return {};
}

std::string GameWatch::check_finished_on_screen() const {
  const game::Off_word& g = *game_;
  for (const platform::Object* o : {g.replay, g.reset, g.home, g.glass, g.note}) {
    if (!shown(o)) return "\"" + o->name() + "\" is hidden at the end of the game";
  }
  for (const platform::Object* o : {g.card, g.black_background, g.button_left_card, g.button_flip_card}) {
    if (shown(o)) return "\"" + o->name() + "\" still shows at the end of the game";
  }
  return {};
}

// Who starts: a player dealt a card, and the label names them and their neighbour in the
// direction drawn.
std::string GameWatch::check_first_speaker(engine::Engine& engine) const {
  const game::FirstSpeaker first = game_->first_speaker_choice;
  const int n = static_cast<int>(reveals_.size());
  // This range check guards what follows: with no cards every player number fails it, so the
  // modulo below never divides by zero, and names_ is not indexed below its start.
  if (first.player < 1 || first.player > n) {
    return "the first speaker is player " + std::to_string(first.player) + " in a game of " + std::to_string(n) +
           " cards";
  }
  engine::GameObject* label = engine.find_by_name("first_speaker");
  if (!label || !label->shown() || !label->label_widget()) return "the end of the game does not say who starts";
  const std::string& text = label->label_widget()->text();
  // Both directions wrap round the table. In a game of 5, player 5 going onwards gives 5 % 5 + 1 =
  // 1, and player 1 going the other way gives 5.
  const int next = first.direction == game::SpeakingDirection::Onwards ? first.player % n + 1
                                                                       : (first.player == 1 ? n : first.player - 1);
  // In a game of one card the neighbour would be the same player, so only one is looked for.
  for (const int p : n > 1 ? std::vector<int>{first.player, next} : std::vector<int>{first.player}) {
    const bool named = names_.empty() ? mentions_number(text, p)
                                      : text.find(names_[static_cast<std::size_t>(p - 1)]) != std::string::npos;
    if (!named) return "who starts reads \"" + text + "\", which does not name player " + std::to_string(p);
  }
  return {};
}

}  // namespace vantrel::monkey
