#pragma once

// The choice of how many Vantrels a game has, on the player-count screen: a count from 1 to 3,
// at most one for every three players of the count the screen shows. The choice is stored as
// made; the count shown (and dealt) is the choice within what the shown players allow, so that
// moving the slider down and up again brings the choice back. A game dealt by name has as many
// players as names. The scene lays a look over the minus and the plus for where they do nothing.

#include "game/round_draws.h"
#include "platform/component.h"

namespace vantrel::game {

class VantrelCount final : public platform::Component {
 public:
  platform::Label* vantrels_text = nullptr;  // the count, as digits
  platform::Object* minus_off = nullptr;  // over VantrelsMinus while it does nothing (may be missing)
  platform::Object* plus_off = nullptr;  // over VantrelsPlus while it does nothing (may be missing)

  void start() override;
  void VantrelsMinus();
  void VantrelsPlus();
  // The shown number of players changed (the slider moved).
  void players_changed();

  // The count a game started now would have.
  int shown() const { return shown_; }
  // Whether the count can go down or up from here, for the controls' looks.
  bool can_lower() const { return shown_ > 1; }
  bool can_raise() const { return shown_ < allowed_vantrels(players_); }

 private:
  int players();
  void show();
  int players_ = 0;  // the shown count of players, when the count was last shown
  int named_ = 0;  // the number of names in play, read at the start; 0 without names
  int shown_ = 1;
};

}  // namespace vantrel::game
