/*
 * Replays the vote of a round from the game's log lines and checks that the game followed the
 * rules. settle is the entry point for one event: it starts the vote when the panel first shows,
 * feeds the log lines in order to eliminated, guessed and check_points, then compares the screen
 * with the result. The phase moves from Voting to Guess when a Vantrel is voted out, and to Over
 * once a side has won. in_, vantrels_ and options_ carry over between events, so events must
 * arrive in order and begin must clear the state for a new round.
 */
#include "monkey/vote_watch.h"

#include <algorithm>
#include <charconv>
#include <set>

#include "engine/settings.h"
#include "game/ScoreTable.h"
#include "game/last_guess.h"
#include "game/own_word_list.h"
#include "game/scoreboard.h"
#include "platform/setting_keys.h"

namespace vantrel::monkey {
namespace {

constexpr std::string_view kVoteLine = "log vote out: ";
constexpr std::string_view kGuessLine = "log last guess: ";
constexpr std::string_view kWonLine = "log round won by the ";

bool starts_with(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

bool contains(const std::vector<int>& list, int value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

bool pressed_one(const std::vector<std::string>& pressed, std::string_view name) {
  return std::find(pressed.begin(), pressed.end(), name) != pressed.end();
}

engine::GameObject* shown_object(engine::Engine& engine, std::string_view name) {
  engine::GameObject* o = engine.find_by_name(name);
  return o && o->shown() ? o : nullptr;
}

std::string text_of(engine::Engine& engine, std::string_view name) {
  engine::GameObject* o = engine.find_by_name(name);
  return o && o->label_widget() ? o->label_widget()->text() : std::string();
}

// Loads the scores through the game's own loader from a store in memory, so the settings file is
// not touched. Without a stored text the loader starts from an empty store.
game::Scoreboard scores_of(const StoredSettings& stored) {
  struct Quiet final : platform::DebugLog {
    void log(std::string_view) override {}
    void error(std::string_view) override {}
  } quiet;
  engine::MemorySettings settings;
  const auto it = stored.texts.find(platform::kScoresKey);
  if (it != stored.texts.end()) settings.set_text(platform::kScoresKey, it->second);
  return game::Scoreboard::load(settings, quiet);
}

// The raw text, for telling whether the scores changed at all. A missing text and an empty one
// compare equal.
std::string scores_text(const StoredSettings& stored) {
  const auto it = stored.texts.find(platform::kScoresKey);
  return it == stored.texts.end() ? std::string() : it->second;
}

long total(const game::Scoreboard& board) {
  long sum = 0;
  for (const game::ScoreEntry& e : board.entries()) sum += e.points;
  return sum;
}

}  // namespace

void VoteWatch::begin() { *this = VoteWatch(); }

// Counts the Vantrels still in the round. vantrels_ keeps those voted out, because their cards are
// still needed for the points.
int VoteWatch::vantrels_in() const {
  return static_cast<int>(std::count_if(in_.begin(), in_.end(), [this](int p) { return contains(vantrels_, p); }));
}

// The players win when no Vantrel is left; the Vantrels win once they are at least as many as the
// others. One Vantrel against two others changes nothing and the vote goes on, while one against
// one ends the round for the Vantrels.
void VoteWatch::settle_round() {
  const int vantrels = vantrels_in();
  const int others = static_cast<int>(in_.size()) - vantrels;
  if (vantrels == 0) {
    phase_ = Phase::Over;
    players_won_ = true;
  } else if (vantrels >= others) {
    phase_ = Phase::Over;
    players_won_ = false;
  }
}

std::string VoteWatch::eliminated(int player, bool said_vantrel) {
  if (phase_ != Phase::Voting) return "player " + std::to_string(player) + " was voted out while nobody could be";
  if (!contains(in_, player)) return "player " + std::to_string(player) + " was voted out, but was not in the round";
  const bool vantrel = contains(vantrels_, player);
  if (vantrel != said_vantrel) {
    return "the vote says player " + std::to_string(player) + (said_vantrel ? " was" : " was not") +
           " a Vantrel, but their card showed " + (vantrel ? "the icon" : "the word");
  }
  // The membership test above guarantees that find succeeds here; erasing at the end of the list
  // would be undefined.
  in_.erase(std::find(in_.begin(), in_.end(), player));
  // A Vantrel voted out gets a last guess first, so the round is not settled until guessed knows
  // the outcome. Clearing options_ makes settle read the words offered for this guess instead of
  // keeping those of an earlier one.
  if (vantrel) {
    phase_ = Phase::Guess;
    guesser_ = player;
    options_.clear();
  } else {
    settle_round();
  }
  return {};
}

// Works out the chosen word from the pressed button and compares it with the word dealt. It needs
// options_ from an earlier event, when check_options read them off the screen.
std::string VoteWatch::guessed(GameWatch& game, const std::vector<std::string>& pressed, bool said_right) {
  if (phase_ != Phase::Guess || options_.empty()) return "a last guess was made while nobody guessed";
  std::size_t option = 0;
  for (const std::string& name : pressed) {
    constexpr std::string_view kOption = "guess_option_";
    if (!starts_with(name, kOption)) continue;
    std::from_chars(name.data() + kOption.size(), name.data() + name.size(), option);
  }
  // Option numbers start at 1, so "guess_option_3" picks options_[2]. The starting value 0 means
  // that no option button was pressed.
  if (option < 1 || option > options_.size()) return "a last guess was made without a guess option pressed";
  const bool right = game::comparison_key(options_[option - 1]) == game::comparison_key(game.secret_word());
  if (right != said_right) {
    return "the guess \"" + options_[option - 1] + "\" was taken as " + (said_right ? "right" : "wrong") +
           ", but the word dealt was \"" + game.secret_word() + "\"";
  }
  ++game.counts_to_add().guesses;
  // A right guess wins the round for the Vantrels whatever the head count, and guesser_ is kept
  // because check_points gives that player a point. After a wrong guess guesser_ is cleared, and
  // settle_round decides whether the vote goes on.
  if (right) {
    ++game.counts_to_add().right_guesses;
    guessed_right_ = true;
    players_won_ = false;
    phase_ = Phase::Over;
  } else {
    guesser_ = 0;
    phase_ = Phase::Voting;
    settle_round();
  }
  return {};
}

// The six words of the last guess, as the screen shows them.
std::string VoteWatch::check_options(engine::Engine& engine, const GameWatch& game) {
  options_.clear();
  for (std::size_t k = 1; k <= game::kGuessOptionCount; ++k) {
    if (shown_object(engine, "guess_option_" + std::to_string(k)))
      options_.push_back(text_of(engine, "guess_option_" + std::to_string(k) + "_text"));
  }
  if (options_.size() != game::kGuessOptionCount)
    return "the last guess offers " + std::to_string(options_.size()) + " words, not 6";
  // Words are compared by their comparison key, so two spellings with the same key count as one
  // word offered twice.
  std::set<std::string> keys;
  int secret = 0;
  for (const std::string& w : options_) {
    keys.insert(game::comparison_key(w));
    secret += game::comparison_key(w) == game::comparison_key(game.secret_word()) ? 1 : 0;
  }
  if (keys.size() != options_.size()) return "the last guess offers a word twice";
  if (secret != 1) return "the last guess offers the word dealt " + std::to_string(secret) + " times, not once";
  // From the list dealt when it holds six different words (the own words), else the language's.
  const game::Off_word& g = *game.game();
  std::set<std::string> dealt;
  for (const std::string_view w : *g.words) dealt.insert(game::comparison_key(w));
  std::set<std::string> pool = dealt;
  if (dealt.size() < game::kGuessOptionCount) {
    pool.clear();
    for (const std::string_view w : *g.language_list) pool.insert(game::comparison_key(w));
  }
  // The word dealt is exempt from the pool test, as its presence was checked above; the other
  // words must come from the pool.
  for (const std::string& w : options_) {
    if (game::comparison_key(w) != game::comparison_key(game.secret_word()) && !pool.count(game::comparison_key(w))) {
      return "the last guess offers \"" + w + "\", which is not a word of the list it draws from";
    }
  }
  return {};
}

std::string VoteWatch::check_screen(engine::Engine& engine, const GameWatch& game) const {
  if (!shown_object(engine, "vote_panel")) return {};
  // Runs to 20 rather than to the number of players, so rows for absent seats are caught too: in a
  // round of 5, a shown "VoteFor_9" is reported. Outside the Voting phase no row may show at all.
  for (int k = 1; k <= 20; ++k) {
    const bool listed = shown_object(engine, "VoteFor_" + std::to_string(k)) != nullptr;
    const bool in = phase_ == Phase::Voting && contains(in_, k);
    if (listed != in) {
      return "the vote " + std::string(listed ? "lists" : "does not list") + " player " + std::to_string(k) +
             ", who is " + (contains(in_, k) ? "in" : "out") +
             (phase_ == Phase::Voting ? "" : " while nobody can be voted out");
    }
    if (listed && !game.names().empty() &&
        text_of(engine, "VoteFor_" + std::to_string(k) + "_text") != game.names()[static_cast<std::size_t>(k - 1)]) {
      return "the vote lists player " + std::to_string(k) + " as \"" +
             text_of(engine, "VoteFor_" + std::to_string(k) + "_text") + "\"";
    }
  }
  return {};
}

// Works out what the round should have paid each player and compares it with the scores stored
// before and after the event. Players are found by name when the game has names, otherwise by
// seat.
std::string VoteWatch::check_points(const GameWatch& game, const StoredSettings& before,
                                    const StoredSettings& after) const {
  const game::Scoreboard was = scores_of(before), now = scores_of(after);
  const std::vector<std::string>& names = game.names();
  long added = 0;
  for (int k = 1; k <= game.players(); ++k) {
    const bool in = contains(in_, k), vantrel = contains(vantrels_, k);
    // A player still in earns 1 when the players win, a Vantrel still in earns 2 when the Vantrels
    // win, and a right guess earns the guesser 1. If the only Vantrel, seat 2 of 5, is voted out
    // and guesses right, seat 2 gets 1 and the others 0, so `added` is 1.
    int points = 0;
    if (players_won_ && in && !vantrel) points = 1;
    if (!players_won_ && in && vantrel) points = 2;
    if (guessed_right_ && k == guesser_) points = 1;
    added += points;
    const std::string who = names.empty() ? "seat " + std::to_string(k) : names[static_cast<std::size_t>(k - 1)];
    const int old_points =
        names.empty() ? was.points_of_seat(k) : was.points_of_name(names[static_cast<std::size_t>(k - 1)]);
    const int new_points =
        names.empty() ? now.points_of_seat(k) : now.points_of_name(names[static_cast<std::size_t>(k - 1)]);
    // Scores stop at kMostPoints, so the expected value is capped in the same way.
    if (new_points != std::min(old_points + points, game::kMostPoints)) {
      return who + " had " + std::to_string(old_points) + " points and won " + std::to_string(points) +
             " by the rules (" + (players_won_ ? "the players won" : "the Vantrels won") +
             (guessed_right_ ? " by a guess" : "") + "), but has " + std::to_string(new_points);
    }
  }
  // The loop above looks at the round's own players; the totals also reveal points given to anyone
  // else on the board. The comparison is left out once the board has reached kMostScoreEntries.
  if (now.entries().size() < game::kMostScoreEntries && total(now) != total(was) + added) {
    return "the round added " + std::to_string(total(now) - total(was)) + " points to the scores, not " +
           std::to_string(added);
  }
  return {};
}

// Tests each row twice: the points the table holds must match the stored board, and the text on
// screen must contain that number. Row i of the table belongs to the label "score_" with i + 1.
std::string VoteWatch::check_scores_screen(engine::Engine& engine, const StoredSettings& stored) const {
  engine::GameObject* holder = engine.find_by_name("ScoreTable");
  const game::ScoreTable* table = holder ? holder->find_component<game::ScoreTable>() : nullptr;
  if (!table) return "the scores screen has no ScoreTable";
  const game::Scoreboard board = scores_of(stored);
  for (std::size_t i = 0; i < table->shown().size(); ++i) {
    const game::ScoreEntry& e = table->shown()[i];
    const int points = e.name.empty() ? board.points_of_seat(e.seat) : board.points_of_name(e.name);
    const std::string line = text_of(engine, "score_" + std::to_string(i + 1));
    if (e.points != points || line.find(std::to_string(points)) == std::string::npos) {
      return "the scores screen shows \"" + line + "\" for " +
             (e.name.empty() ? "seat " + std::to_string(e.seat) : e.name) + ", who has " + std::to_string(points) +
             " points";
    }
  }
  return {};
}

// `before` and `after` are the stored settings on either side of the event. The log lines are
// handled before the screen checks, because the screen already shows the state those lines lead
// to.
std::string VoteWatch::settle(engine::Engine& engine, GameWatch& game, const std::vector<std::string>& lines,
                              const std::vector<std::string>& pressed, const StoredSettings& before,
                              const StoredSettings& after) {
  bool won = false;
  const bool on_vote = engine.current_name() == "Word" && game.finished() && game.game();
  // The first sight of the vote panel fixes the starting state: seats 1 to players() are in, and
  // the Vantrels are those whose cards showed it. started_ keeps a later event from putting
  // voted-out players back.
  if (on_vote && !started_ && shown_object(engine, "vote_panel")) {
    started_ = true;
    for (int k = 1; k <= game.players(); ++k) in_.push_back(k);
    vantrels_ = game.vantrel_cards();
  }
  for (const std::string& l : lines) {
    if (starts_with(l, kVoteLine)) {
      if (!on_vote || !started_ || !pressed_one(pressed, "VoteConfirm"))
        return "\"" + l + "\" without a confirmed vote";
      int player = 0;
      const std::string_view rest = std::string_view(l).substr(kVoteLine.size());
      const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), player);
      // from_chars stops after the number, and what follows is compared with its leading space:
      // "log vote out: 4 not a Vantrel" gives player 4 and " not a Vantrel".
      const std::string_view what(end, static_cast<std::size_t>(rest.data() + rest.size() - end));
      if (error != std::errc() || (what != " Vantrel" && what != " not a Vantrel"))
        return "a vote line that says nothing: " + l;
      // Must come before the name lookup below: it confirms that the number belongs to a player in
      // the round before it is used as an index.
      if (std::string problem = eliminated(player, what == " Vantrel"); !problem.empty()) return problem;
      ++game.counts_to_add().votes;
      const std::string& said = text_of(engine, "vote_result");
      const std::string who =
          game.names().empty() ? std::to_string(player) : game.names()[static_cast<std::size_t>(player - 1)];
      if (said.find(who) == std::string::npos)
        return "the vote's result reads \"" + said + "\" for player " + std::to_string(player);
    } else if (starts_with(l, kGuessLine)) {
      const std::string_view said = std::string_view(l).substr(kGuessLine.size());
      if (!on_vote || !started_) return "\"" + l + "\" outside a vote";
      if (std::string problem = guessed(game, pressed, said == "right"); !problem.empty()) return problem;
    } else if (starts_with(l, kWonLine)) {
      // The vote or guess line that ends the round has to come before this one, since it is what
      // sets the phase to Over. scored_ rejects a second win line for the same round.
      if (!on_vote || !started_ || phase_ != Phase::Over || scored_)
        return "\"" + l + "\" while the round was not over";
      const bool players = std::string_view(l).substr(kWonLine.size()) == "players";
      if (players != players_won_)
        return "\"" + l + "\", but by the rules the " + (players_won_ ? "players" : "Vantrels") + " won";
      scored_ = true;
      won = true;
      ++game.counts_to_add().rounds_scored;
      if (std::string problem = check_points(game, before, after); !problem.empty()) return problem;
    }
  }
  // Catches a round that ended without a win line, which the loop over the lines cannot notice by
  // itself.
  if (phase_ == Phase::Over && started_ && !scored_ && on_vote && shown_object(engine, "vote_panel")) {
    return "the round is over by the rules, but its points were not added";
  }
  // Besides a win, one change of the scores is allowed: a confirmed reset that leaves no stored
  // text.
  if (!won && scores_text(before) != scores_text(after) &&
      !(pressed_one(pressed, "ResetScoresConfirm") && scores_text(after).empty())) {
    return "the stored scores changed without a round ending or a reset";
  }
  if (on_vote && started_) {
    // The empty options_ makes this run once per guess. The words read here stay in place for
    // guessed, which needs them when the answer arrives in a later event.
    if (phase_ == Phase::Guess && options_.empty() && shown_object(engine, "vote_panel")) {
      if (std::string problem = check_options(engine, game); !problem.empty()) return problem;
    }
    if (std::string problem = check_screen(engine, game); !problem.empty()) return problem;
  }
  if (engine.current_name() == "Scores") return check_scores_screen(engine, after);
  return {};
}

}  // namespace vantrel::monkey
