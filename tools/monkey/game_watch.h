#pragma once

// Follows one game screen from its start to its end and checks the card cycle: the number of
// players N follows the stored replay count, the slider or the last game's count, and is the
// count the player-count screen showed; the Vantrels' turns (as many as chosen and allowed) lie
// in 1..N; every player gets exactly one card, in order; exactly the cards of the Vantrels' turns
// show the icon; a finished game has dealt N cards; the reveal at the end names the players whose
// cards showed the icon and the word every other card showed; the word comes from the list's
// deck without coming again too soon (DeckWatch); once the last card is revealed, nobody is asked
// to pass the device on. Dealt by name, N is the number of names and each card's label is its
// name; else the label is the specified one, the player word, two spaces and the number, and so
// is its log line.
//
// It reads the game controller's fields and what the screen prints: "sound next_sound play"
// announces a player, "sound flip_sound play" reveals a card, "log count_players<k>" right after
// it marks the Vantrel's card, "sound lock_sound play" ends the game.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.h"
#include "game/Off_word.h"
#include "monkey/deck_watch.h"

namespace vantrel::monkey {

// What decides N, read around the event that loaded the game screen.
struct GameStart {
  int stored_players = 0;  // "number_players" once the screen has started
  int slider_moved = 0;  // My_Slider::entrado before the event
  float slider_value = 0;  // My_Slider::players before the event
  std::string language;  // the device language tag
  std::vector<std::string> own_words;  // the stored own words, when the switch is on
  int remembered_players = 5;  // the last game's count, as stored before the event
  std::string shown_players{};  // "Play" showed this count when the event started the game; else empty
  int vantrel_count = 0;  // the stored choice of Vantrels
  std::vector<std::string> names{};  // the names in play: the switch on and three or more names
};

struct GameCounts {
  std::uint64_t started = 0;
  std::uint64_t finished = 0;
  std::uint64_t abandoned = 0;
  std::uint64_t cards = 0;
  std::uint64_t vantrel_cards = 0;
  std::uint64_t several_vantrels = 0;  // finished games with more than one Vantrel
  std::uint64_t decks_used_up = 0;  // decks dealt to the end and begun again
  std::uint64_t named = 0;  // finished games dealt by name
  std::uint64_t votes = 0;  // players voted out
  std::uint64_t guesses = 0;  // last guesses, right or wrong
  std::uint64_t right_guesses = 0;
  std::uint64_t rounds_scored = 0;  // votes to the end, their points added to the scores
  int fewest_players = 0;  // among finished games
  int most_players = 0;
};

class GameWatch {
 public:
  // A game screen was loaded; its lines follow.
  void begin();
  // The screen ended (another scene, or a new launch).
  void leave();
  bool watching() const { return state_ != State::Idle; }

  // Each printed line while the screen lasts. Returns a violation, or an empty text.
  std::string line(std::string_view text);
  // After every event that ends on the screen. The first call reads the start of the game.
  std::string settle(engine::Engine& engine, const GameStart& start);

  GameCounts counts() const;

  // What a finished game dealt, for the checks of its vote.
  bool finished() const { return state_ == State::Finished; }
  game::Off_word* game() const { return game_; }
  int players() const { return static_cast<int>(players_); }
  // The players whose cards showed the icon, ascending.
  std::vector<int> vantrel_cards() const;
  const std::vector<std::string>& names() const { return names_; }
  std::string secret_word() const;
  GameCounts& counts_to_add() { return counts_; }

 private:
  struct Reveal {
    int player;
    bool vantrel;
  };
  enum class State { Idle, Loaded, Dealing, Finished };

  std::string read_start(engine::Engine& engine, const GameStart& start);
  std::string check_fields() const;
  std::string check_reveal_on_screen() const;
  std::string check_finished_on_screen() const;
  std::string check_revealed(engine::Engine& engine) const;
  std::string check_first_speaker(engine::Engine& engine) const;
  std::string finish_game();
  int advances() const { return announcements_ - 1 + (state_ == State::Finished ? 1 : 0); }

  State state_ = State::Idle;
  game::Off_word* game_ = nullptr;
  std::string player_name_;  // the game's word for a player, as its cards are labelled
  std::string secret_word_;  // the word dealt
  engine::GameObject* icon_ = nullptr;
  engine::GameObject* pass_hint_ = nullptr;
  bool is_turn(int player) const;

  float players_ = 0;
  float turn_ = 0;  // Random_vantrel
  std::vector<int> turns_;  // every Vantrel's turn
  std::vector<std::string> names_;  // the names dealt to, card k + 1 to names_[k]
  int turn_lines_ = 0;  // "Random_vantrel" lines of the start
  int word_index_ = 0;
  int announcements_ = 0;
  std::vector<Reveal> reveals_;
  bool last_line_was_flip_ = false;
  bool finished_this_event_ = false;
  GameCounts counts_;
  DeckWatch decks_;
};

}  // namespace vantrel::monkey
