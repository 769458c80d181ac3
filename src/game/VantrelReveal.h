#pragma once

// The reveal at the end of a game: a press asks first, so that nobody sees it by accident; once
// confirmed it shows which player was the Vantrel and the secret word, with a sound, in the place
// of what asked to find the Vantrel (which would contradict it). It reads the game of the
// screen's controller and changes nothing of it.

#include <vector>

#include "game/Off_word.h"
#include "platform/component.h"

namespace vantrel::game {

class VantrelReveal final : public platform::Component {
 public:
  const Off_word* game = nullptr;
  platform::Object* reveal_button = nullptr;  // the Reveal control itself
  platform::Object* reveal_confirm = nullptr;  // the question with its two answers
  platform::Object* reveal_panel = nullptr;  // holds the two labels below
  platform::Label* reveal_player = nullptr;
  platform::Label* reveal_word = nullptr;
  platform::Label* reveal_question = nullptr;
  platform::Label* reveal_word_caption = nullptr;
  platform::Label* confirm_caption = nullptr;
  platform::Label* cancel_caption = nullptr;
  platform::SoundSource* reveal_sound = nullptr;
  // Hidden when the reveal shows: what it takes the place of.
  std::vector<platform::Object*> replaced;

  void start() override;
  void AskReveal();
  void RevealConfirm();
  void RevealCancel();

 private:
  std::string player_template_ = "Player {n} was the Vantrel";
  std::string named_template_ = "{name} was the Vantrel";  // a game dealt by name
};

}  // namespace vantrel::game
