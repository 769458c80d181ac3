/*
 * Follows one game at a time and returns the first broken rule as a text, empty when there is
 * none. After begin, the lines an event printed go through line in their order, then settle looks
 * at the game's own fields and screen. The state runs from Loaded through Dealing to Finished: the
 * first settle that finds a good start opens the dealing, and the end-of-game sound closes it.
 * Lines must come before the settle of their event, because the start check needs the
 * announcements and turn lines counted while loading. The decks are followed across games; the
 * rest belongs to the current one.
 */
#include "monkey/game_watch.h"

#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <utility>

#include <algorithm>

#include "game/My_Slider.h"
#include "game/round_draws.h"
#include "game/word_deck.h"
#include "platform/debug_log.h"

namespace vantrel::monkey {
namespace {

using platform::format_number;
using WordListField = std::shared_ptr<const words::WordList> game::Off_word::*;

// The word list each language tag must deal; tags of languages without a list of their own are
// left out (what they deal is the game's own choice).
WordListField expected_list(std::string_view tag) {
  using G = game::Off_word;
  // Pointers to members let one table serve every game object. Several tags may share a list: "de"
  // and "de_DE.UTF-8" both lead to the German one, and plain "zh" to the traditional Chinese one.
  static const std::array<std::pair<std::string_view, WordListField>, 17> kLists = {{
      {"en", &G::words_english},
      {"zh", &G::words_chinese_traditional},
      {"zh-Hans", &G::words_chinese_simplified},
      {"zh-Hant", &G::words_chinese_traditional},
      {"es", &G::words_spanish},
      {"de", &G::words_german},
      {"de_DE.UTF-8", &G::words_german},
      {"it", &G::words_italian},
      {"fr", &G::words_french},
      {"ru", &G::words_russian},
      {"ro", &G::words_romanian},
      {"tr", &G::words_turkish},
      {"uk", &G::words_ukranian},
      {"pt", &G::words_portuguese},
      {"pt-BR", &G::words_portuguese},
      {"ca", &G::words_catalan},
      {"", nullptr},
  }};
  for (const auto& [t, field] : kLists) {
    // Tags match whole, never by their beginning, so a regional tag needs an entry of its own.
    if (t == tag) return field;
  }
  // Null means there is nothing to compare: for "pl", read_start accepts whichever list the game
  // chose.
  return nullptr;
}

// A null object counts as hidden, so the start check can go through its list of objects without
// testing each one first.
bool shown(const platform::Object* o) { return o && o->active_self(); }

// The player's number must follow this prefix directly, as in "log count_players3", because the
// parser skips no spaces.
constexpr std::string_view kVantrelLine = "log count_players";
constexpr std::string_view kTurnLine = "log Random_vantrel";

// The deck a game dealt from: the built-in list it holds, or the own words.
std::string deck_of(const game::Off_word& g) {
  using G = game::Off_word;
  using words::ListLanguage;
  static const std::array<std::pair<WordListField, ListLanguage>, 11> kFields = {{
      {&G::words_english, ListLanguage::English},
      {&G::words_spanish, ListLanguage::Spanish},
      {&G::words_german, ListLanguage::German},
      {&G::words_italian, ListLanguage::Italian},
      {&G::words_french, ListLanguage::French},
      {&G::words_russian, ListLanguage::Russian},
      {&G::words_romanian, ListLanguage::Romanian},
      {&G::words_turkish, ListLanguage::Turkish},
      {&G::words_ukranian, ListLanguage::Ukrainian},
      {&G::words_portuguese, ListLanguage::Portuguese},
      {&G::words_catalan, ListLanguage::Catalan},
  }};
  for (const auto& [field, list] : kFields) {
    // Compares the shared pointers, not the words: own words that happen to equal a built-in list
    // are still another deck.
    if (g.words == g.*field) return std::string(game::deck_name(list));
  }
  return std::string(game::kOwnWordsDeck);
}

}  // namespace

// Players in the order their cards were revealed. A card joins only once its icon line has been
// read, so between the flip and that line it is still missing here.
std::vector<int> GameWatch::vantrel_cards() const {
  std::vector<int> cards;
  for (const Reveal& r : reveals_) {
    if (r.vantrel) cards.push_back(r.player);
  }
  return cards;
}

// Keeps the previous game's word through leave and begin. read_start clears it and fills it again
// only after the list and the index have passed their checks.
std::string GameWatch::secret_word() const { return secret_word_; }

// The number of used-up decks is kept by the deck watch, so it is filled into the copy here and is
// not current in counts_ itself.
GameCounts GameWatch::counts() const {
  GameCounts counts = counts_;
  counts.decks_used_up = decks_.decks_used_up();
  return counts;
}

bool GameWatch::is_turn(int player) const { return std::find(turns_.begin(), turns_.end(), player) != turns_.end(); }

// A game still being watched is closed first, so that it is counted as abandoned. The player
// count, turns and names are not reset here: they stay those of the earlier game until read_start
// replaces them, and nothing may rely on them while the state is Loaded.
void GameWatch::begin() {
  if (watching()) leave();
  state_ = State::Loaded;
  game_ = nullptr;
  icon_ = nullptr;
  pass_hint_ = nullptr;
  announcements_ = 0;
  turn_lines_ = 0;
  reveals_.clear();
  last_line_was_flip_ = false;
  finished_this_event_ = false;
  ++counts_.started;
}

void GameWatch::leave() {
  // A game in the Finished state has had its end judged by finish_game and is not abandoned, even
  // if the players leave its last screen at once.
  if (state_ == State::Loaded || state_ == State::Dealing) ++counts_.abandoned;
  state_ = State::Idle;
  game_ = nullptr;
  icon_ = nullptr;
  pass_hint_ = nullptr;
}

std::string GameWatch::line(std::string_view text) {
  if (!watching()) return {};
  // Comes before any return below, and while loading too: a new-deck line must clear the round
  // before read_start records the word dealt from it.
  decks_.line(text);
  if (state_ == State::Loaded && text.substr(0, kTurnLine.size()) == kTurnLine) ++turn_lines_;
  // Each line uses up the flag, so only the line directly after a flip can say whose card it was.
  const bool after_flip = std::exchange(last_line_was_flip_, false);
  if (text.substr(0, kVantrelLine.size()) == kVantrelLine) {
    // Stays 0 when no digits follow. Recorded reveals are numbered from 1, so such a line is
    // reported as a mismatch.
    int player = 0;
    const std::string_view digits = text.substr(kVantrelLine.size());
    std::from_chars(digits.data(), digits.data() + digits.size(), player);
    if (!after_flip || reveals_.empty()) return "the Vantrel's card was logged without a card being revealed";
    if (player != reveals_.back().player) {
      return "the Vantrel's card was logged as player " + std::string(digits) + " while player " +
             std::to_string(reveals_.back().player) + "'s card was revealed";
    }
    // Marked before the turn is checked, so vantrel_cards also names a player who saw the icon
    // wrongly.
    reveals_.back().vantrel = true;
    ++counts_.vantrel_cards;
    if (!is_turn(player)) {
      return "player " + std::to_string(player) + " saw the Vantrel icon, but the Vantrel's turn is " +
             format_number(turn_) + (turns_.size() > 1 ? " (one of " + std::to_string(turns_.size()) + ")" : "");
    }
    return {};
  }
  // Another line came straight after the flip, so the card was an ordinary one. The flag is set
  // only after a reveal is stored, so back() has an element. A flip with no line after it is left
  // to settle.
  if (after_flip && !reveals_.back().vantrel && is_turn(reveals_.back().player)) {
    return "player " + std::to_string(reveals_.back().player) + " is the Vantrel but was shown the word";
  }

  constexpr std::string_view kLabelLine = "log number_player: ";
  if (text.substr(0, kLabelLine.size()) == kLabelLine && game_) {
    // The card announced is the one after those finished, the advance of this line included.
    const int card = advances() + 1;
    // With names Ana and Bo, card 2 must read "Bo"; without names it is the player label, two
    // spaces and "2". The first label is logged before game_ is set and is compared in read_start
    // instead.
    const std::string expected = card >= 1 && static_cast<std::size_t>(card) <= names_.size()
                                     ? names_[static_cast<std::size_t>(card - 1)]
                                     : player_name_ + "  " + std::to_string(card);
    if (text.substr(kLabelLine.size()) != expected) {
      return "card " + std::to_string(card) + " was announced as \"" + std::string(text.substr(kLabelLine.size())) +
             "\", not \"" + expected + "\"";
    }
    return {};
  }
  if (text == "sound next_sound play") {
    if (state_ == State::Finished) return "a player was announced after the end of the game";
    ++announcements_;
    // The limit holds only while dealing, since during loading players_ is still the count of an
    // earlier game. In a game of 4, the fifth announcement fails.
    if (state_ == State::Dealing && static_cast<float>(announcements_) > players_) {
      return "player " + std::to_string(announcements_) + " was announced in a game of " + format_number(players_);
    }
  } else if (text == "sound flip_sound play") {
    if (state_ != State::Dealing) {
      return state_ == State::Finished ? "a card was revealed after the end of the game"
                                       : "a card was revealed before the game screen had started";
    }
    // The card in turn must also be the next one not yet revealed. Flipping card 2 twice gives
    // player 2 where 3 is expected; skipping from card 1 to card 3 gives 3 where 2 is expected.
    const int player = advances() + 1;
    const int expected = static_cast<int>(reveals_.size()) + 1;
    if (player != expected) {
      return "player " + std::to_string(player) + "'s card was revealed, but " + std::to_string(expected - 1) +
             " card(s) had been revealed before it";
    }
    reveals_.push_back({player, false});
    ++counts_.cards;
    // Whether this card was the Vantrel's is not known yet: the next line decides, or settle if
    // the event ends here.
    last_line_was_flip_ = true;
  } else if (text == "sound lock_sound play") {
    if (state_ != State::Dealing) return "the end-of-game sound played outside a running game";
    // Set before the totals are checked, so that later flips and announcements count as coming
    // after the end even when finish_game reports a problem.
    state_ = State::Finished;
    finished_this_event_ = true;
    return finish_game();
  }
  return {};
}

std::string GameWatch::finish_game() {
  int vantrels = 0;
  for (const Reveal& r : reveals_) vantrels += r.vantrel ? 1 : 0;
  const std::string n = format_number(players_);
  if (static_cast<float>(reveals_.size()) != players_) {
    return "a game of " + n + " players ended after " + std::to_string(reveals_.size()) + " card(s)";
  }
  if (vantrels != static_cast<int>(turns_.size())) {
    return "a game of " + n + " players and " + std::to_string(turns_.size()) + " Vantrel(s) ended with " +
           std::to_string(vantrels) + " Vantrel card(s)";
  }
  if (turns_.size() > 1) ++counts_.several_vantrels;
  if (static_cast<float>(announcements_) != players_) {
    return "a game of " + n + " players announced " + std::to_string(announcements_) + " player(s)";
  }
  ++counts_.finished;
  if (!names_.empty()) ++counts_.named;
  const int players = static_cast<int>(players_);
  // The first finished game sets the minimum whatever the field held before. Games of 7 and then 4
  // players give 7, then 4. This relies on the count having been raised just above.
  if (counts_.finished == 1 || players < counts_.fewest_players) counts_.fewest_players = players;
  if (players > counts_.most_players) counts_.most_players = players;
  return {};
}

std::string GameWatch::settle(engine::Engine& engine, const GameStart& start) {
  if (!watching()) return {};
  if (state_ == State::Loaded) {
    // On a problem the state stays Loaded, so the game is not treated as running.
    if (std::string problem = read_start(engine, start); !problem.empty()) return problem;
    state_ = State::Dealing;
  }
  // A reveal that ended the event's lines was an ordinary card.
  if (std::exchange(last_line_was_flip_, false) && is_turn(reveals_.back().player)) {
    return "player " + std::to_string(reveals_.back().player) + " is the Vantrel but was shown the word";
  }
  if (std::string problem = check_fields(); !problem.empty()) return problem;
  // From the reveal of a card to the announcement of the next player, the card shows the word or
  // the icon, never both and never neither.
  if (!reveals_.empty() && reveals_.back().player == advances() + 1) {
    if (std::string problem = check_reveal_on_screen(); !problem.empty()) return problem;
  }
  // After the last card nobody is next.
  if (pass_hint_ && pass_hint_->shown() && static_cast<float>(reveals_.size()) >= players_) {
    return "the request to pass the device shows after the last card of a game of " + format_number(players_);
  }
  // The closing screen and the first speaker are checked once, at the settle of the event that
  // ended the game; later events on that screen go to check_revealed.
  if (std::exchange(finished_this_event_, false)) {
    if (std::string problem = check_finished_on_screen(); !problem.empty()) return problem;
    return check_first_speaker(engine);
  }
  if (state_ == State::Finished) return check_revealed(engine);
  return {};
}

std::string GameWatch::read_start(engine::Engine& engine, const GameStart& start) {
  engine::GameObject* holder = engine.find_by_name("Off_word");
  game_ = holder ? holder->find_component<game::Off_word>() : nullptr;
  icon_ = engine.find_by_name("vantrel_icon");
  pass_hint_ = engine.find_by_name("pass_device");
  // The pass hint may be absent, and settle tests it for null; the other two are required.
  if (!game_ || !icon_) return "the game screen has no Off_word or no vantrel_icon";
  // What the lines of a later event need is copied: an event's lines are read after it, and one
  // that leaves the screen has freed the game before the lines it logged on the way are read.
  player_name_ = game_->player_name;
  secret_word_.clear();
  players_ = game_->total_players;
  turn_ = game_->Random_vantrel;
  turns_ = game_->vantrel_turns;
  word_index_ = game_->Random_Number;
  names_ = start.names;

  // Dealt by name, every name gets a card, whatever was chosen or stored.
  const float expected = !start.names.empty()        ? static_cast<float>(start.names.size())
                         : start.stored_players != 0 ? static_cast<float>(start.stored_players)
                         : start.slider_moved != 0   ? start.slider_value
                                                     : static_cast<float>(start.remembered_players);
  // The first source that applies wins: names, stored count, moved slider, last game's count.
  // Three names give 3 even with 5 stored; with no names, nothing stored and the slider moved to
  // 7, the game must have 7.
  if (players_ != expected) {
    return "the game has " + format_number(players_) + " players, expected " + format_number(expected) +
           " (stored count " + format_number(start.stored_players) + ", slider moved " +
           format_number(start.slider_moved) + ", slider value " + format_number(start.slider_value) +
           ", last game's count " + format_number(start.remembered_players) + ")";
  }
  // Both sides are compared as text in the same number format. An empty text means there is no
  // shown count to compare.
  if (!start.shown_players.empty() && format_number(players_) != start.shown_players) {
    return "the player-count screen showed " + start.shown_players + " players, but the game deals " +
           format_number(players_);
  }
  // The last test rejects fractions such as 2.5, and also a NaN, which slips through both range
  // comparisons.
  if (turn_ < 1 || turn_ > players_ || std::floor(turn_) != turn_) {
    return "the Vantrel's turn " + format_number(turn_) + " is not a whole number from 1 to " + format_number(players_);
  }
  // As many Vantrels as chosen, within one for every three players; one exactly as the game
  // always dealt.
  const int players = static_cast<int>(players_);
  // A choice outside the range counts as 1 rather than as the nearest limit, and only then is the
  // limit for this number of players applied.
  const int vantrels =
      std::min(start.vantrel_count >= 1 && start.vantrel_count <= game::kMostVantrels ? start.vantrel_count : 1,
               game::allowed_vantrels(players));
  if (static_cast<int>(turns_.size()) != vantrels) {
    return "the game of " + format_number(players_) + " players has " + std::to_string(turns_.size()) +
           " Vantrel(s), expected " + std::to_string(vantrels) + " (chosen " + std::to_string(start.vantrel_count) +
           ")";
  }
  // Sorts a copy, because check_fields later compares turns_ with the game's own order. Sorted,
  // equal turns are neighbours and the two ends bound the rest: 5, 2, 5 becomes 2, 5, 5 and fails.
  std::vector<int> sorted = turns_;
  std::sort(sorted.begin(), sorted.end());
  if (std::adjacent_find(sorted.begin(), sorted.end()) != sorted.end() || sorted.front() < 1 ||
      sorted.back() > players || !is_turn(static_cast<int>(turn_))) {
    return "the Vantrels' turns are not different turns from 1 to " + format_number(players_) + " among them " +
           format_number(turn_);
  }
  if (turn_lines_ != vantrels) {
    return "the start logged " + std::to_string(turn_lines_) + " Vantrel turn(s) for " + std::to_string(vantrels) +
           " Vantrel(s)";
  }
  // This and the index check must stay ahead of the lookup of the secret word below, which tests
  // nothing itself.
  if (!game_->words || game_->words->empty()) return "the game has no words to deal";
  if (word_index_ < 0 || static_cast<std::size_t>(word_index_) >= game_->words->size()) {
    return "the secret word's index " + std::to_string(word_index_) + " is outside the list of " +
           std::to_string(game_->words->size());
  }
  if (!start.own_words.empty()) {
    // Own words on: the deal draws from them alone, and from every one of them.
    if (std::vector<std::string>(game_->words->begin(), game_->words->end()) != start.own_words) {
      return "the switch of own words is on, but the game deals a list that is not the " +
             std::to_string(start.own_words.size()) + " own words";
    }
  } else if (const WordListField field = expected_list(start.language); field && game_->words != game_->*field) {
    return "the game deals a word list that is not the one of the language \"" + start.language + "\"";
  }
  secret_word_ = (*game_->words)[static_cast<std::size_t>(word_index_)];
  if (game_->texto_palabra->text() != secret_word_) {
    return "the card holds \"" + game_->texto_palabra->text() + "\", not the secret word";
  }
  // This records the deal as well as checking it, so it belongs to the start of a game and not to
  // each settle: a second call would count as dealing the word again.
  if (std::string problem = decks_.dealt(deck_of(*game_), *game_->words, word_index_); !problem.empty()) return problem;
  // The flag belongs to the class, not to one slider, so a value left set would outlast this
  // screen.
  if (game::My_Slider::entrado != 0) return "the slider's flag is still set after the game started";
  // Names are compared one by one and in order, so the message can give two equal numbers when
  // only a spelling or the order differs.
  if (game_->named_players != names_) {
    return "the game deals to " + std::to_string(game_->named_players.size()) + " name(s), but " +
           std::to_string(names_.size()) + " are in play";
  }
  const std::string first_label = names_.empty() ? game_->player_name + "  1" : names_.front();
  if (game_->number_player->text() != first_label) {
    return "the first card is labelled \"" + game_->number_player->text() + "\", not \"" + first_label + "\"";
  }
  if (announcements_ != 1) return "the start of the game announced " + std::to_string(announcements_) + " players";
  for (const platform::Object* o :
       {game_->replay, game_->reset, game_->home, game_->glass, game_->note, game_->vantrel_icon}) {
    if (shown(o)) return "\"" + o->name() + "\" shows at the start of the game";
  }
  return {};
}

// Needs game_, so settle calls it only after a good start. The first comparison is exact because
// the values were copied from these same fields.
std::string GameWatch::check_fields() const {
  const game::Off_word& g = *game_;
  if (g.total_players != players_ || g.Random_vantrel != turn_ || g.vantrel_turns != turns_ ||
      g.Random_Number != word_index_) {
    return "the number of players, the Vantrel's turn or the secret word changed during the game";
  }
  const int done = advances();
  const bool finished = state_ == State::Finished;
  // While dealing with 2 cards finished, count and count_players must be 3 and finish 2. Once the
  // game is over, count stays at the number of players instead of going one past it: with done at
  // 5 in a game of 5, count is 5 and count_players 6.
  const int count = finished ? static_cast<int>(players_) : done + 1;
  if (g.count_players != done + 1 || g.finish != done || g.count != count) {
    return "after " + std::to_string(done) +
           " finished card(s) the controller counts count=" + std::to_string(g.count) +
           " count_players=" + std::to_string(g.count_players) + " finish=" + std::to_string(g.finish);
  }
  return {};
}

}  // namespace vantrel::monkey
