#pragma once

// The game controller of the game screen: picks the word list and the player word of the device
// language, draws the secret word and the Vantrel's turn, runs the card cycle for every player,
// shows the end-of-game controls, handles the back key and the replay.

#include <memory>
#include <string>
#include <vector>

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

  // State; the public fields take their first values from the scene.
  float total_players = 0;
  float Random_vantrel = 0;
  float time_animation_card_START = 0;
  float time_animation_card = 0;
  int time_animation_the_end = 0;
  int count = 0;
  int count_players = 0;
  int finish = 0;
  int variable = 0;
  int secure_next = 0;
  int Random_Number = 0;
  int VBLE_ENTRAR_START = 0;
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
  std::string player_name;
  int click = 0;

  // Builds the eleven word lists (the creation step).
  void awake() override;
  void start() override;
  void update(float dt) override;
  double frame_step_due_in() const override;

  void disappear_button_flip();
  void click_view();
  void appear_button_animation_left();
  void Restart_Word();
  platform::Task ClickTime();

 private:
  void select_language();
  void use_own_words();
  void settle_players_and_turn();
  void advance_card();
};

}  // namespace vantrel::game
