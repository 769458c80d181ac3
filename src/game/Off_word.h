#pragma once

// The game controller of the game screen: picks the word list and the player word of the device
// language, draws the secret word and the Vantrel's turn, runs the card cycle for every player,
// shows the end-of-game controls, handles the back key and the replay.

#include <memory>
#include <string>
#include <vector>

#include "game/round_draws.h"
#include "game/words/catalogue.h"
#include "platform/component.h"
#include "platform/task.h"

namespace vantrel::game {

class Off_word final : public platform::Component {
 public:
  // Scene references.
  platform::Object* replay = nullptr;
  platform::Object* reset = nullptr;
  platform::Object* home = nullptr;
  platform::Object* vantrel_icon = nullptr;
  platform::Object* card = nullptr;
  platform::Object* glass = nullptr;
  platform::Object* note = nullptr;
  platform::Object* black_background = nullptr;
  platform::Object* button_flip_card = nullptr;
  platform::Object* button_left_card = nullptr;
  platform::Object* text_back_button = nullptr;
  platform::SoundSource* next_sound = nullptr;
  platform::SoundSource* flip_sound = nullptr;
  platform::SoundSource* lock_sound = nullptr;
  platform::Label* texto_palabra = nullptr;
  platform::Label* number_player = nullptr;
  platform::Animation* reset_anim = nullptr;
  platform::Animation* home_anim = nullptr;
  // Further end-of-game controls (the reveal, the discussion timer): hidden at the start and
  // shown with the others at the end.
  std::vector<platform::Object*> more_end_controls;
  // What the end of the game replaces (the player label, whose last turn would stand above the
  // call to find the Vantrel): hidden with the card at the end.
  std::vector<platform::Object*> hidden_at_end;

  // State; the public fields take their first values from the scene. Flags hold 0 or 1.
  float total_players = 0;  // N, the players of this game (a whole number)
  float Random_vantrel = 0;  // the Vantrel's turn, 1 to N
  float time_animation_card_START = 0;  // entry timer: seconds since start, until the flip control first shows
  float time_animation_card = 0;  // card timer: seconds since the current player finished with the card
  int time_animation_the_end = 0;  // flag: 1 while the card timer runs
  int count = 0;  // the card being dealt, 1 to N (stays N after the last)
  int count_players = 0;  // the player whose card is dealt; compared with the turn
  int finish = 0;  // cards finished
  int variable = 0;  // flag: the slider's "entrado", copied at start-up
  int secure_next = 0;  // flag: 1 once this card's advance to the next player happened
  int Random_Number = 0;  // index of the secret word in `words`
  int VBLE_ENTRAR_START = 0;  // flag: 1 once the flip control has shown for the first time
  std::shared_ptr<const words::WordList> words;
  std::shared_ptr<const words::WordList> words_english;
  std::shared_ptr<const words::WordList> words_spanish;
  std::shared_ptr<const words::WordList> words_german;
  std::shared_ptr<const words::WordList> words_italian;
  std::shared_ptr<const words::WordList> words_french;
  std::shared_ptr<const words::WordList> words_russian;
  std::shared_ptr<const words::WordList> words_romanian;
  std::shared_ptr<const words::WordList> words_turkish;
  std::shared_ptr<const words::WordList> words_ukranian;
  std::shared_ptr<const words::WordList> words_portuguese;
  std::shared_ptr<const words::WordList> words_catalan;
  std::shared_ptr<const words::WordList> words_chinese_traditional;
  std::shared_ptr<const words::WordList> words_chinese_simplified;
  std::string player_name;  // the language's word for a player, before the number
  int click = 0;  // back-key presses whose one-second wait has not run out yet

  // Beyond the single Vantrel: every Vantrel's turn, ascending (Random_vantrel is the one drawn
  // first, and the only one unless the players chose more).
  std::vector<int> vantrel_turns;
  // The built-in list of the language, also while the own words are dealt (the last guess
  // takes words from it when the own words are too few).
  std::shared_ptr<const words::WordList> language_list;
  // Who gives the first clue, and which way round: chosen when the deal ends (player 0 before).
  FirstSpeaker first_speaker_choice;
  // The names dealt to, card k + 1 to named_players[k], when the players play with names (the
  // switch on and at least three names); empty otherwise, and the cards are numbered.
  std::vector<std::string> named_players;

  // Builds the word lists: the eleven of the game's design, then the two Chinese ones (the
  // creation step).
  void awake() override;
  void start() override;
  void update(float dt) override;
  double frame_step_due_in() const override;

  void disappear_button_flip();
  void click_view();
  void appear_button_animation_left();
  void Restart_Word();
  platform::Task ClickTime();

  // Whether the card of player `player` is a Vantrel's.
  bool is_vantrel_turn(int player) const;
  // Whether the card being dealt is the game's last: nobody is next after it.
  bool last_card() const { return !(total_players > static_cast<float>(finish + 1)); }
  // The label of card `player`: its name when dealt by name, else the player word and the number.
  std::string card_label(int player) const;
  // The deck the word was dealt from ("en", ..., "own"), after start-up.
  const std::string& deck_name() const { return deck_name_; }

 private:
  void select_language();
  void use_own_words();
  int deal_word();
  void settle_players_and_turn();
  void choose_first_speaker_of_deal();

  std::string deck_name_;
};

}  // namespace vantrel::game
