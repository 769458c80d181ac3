/*
 * Keeps the shown count in step with the players and the stored choice, recomputing both after
 * every press.
 */
#include "game/VantrelCount.h"

#include <cmath>
#include <limits>

#include "game/player_count.h"
#include "game/player_names.h"
#include "game/round_draws.h"
#include "platform/debug_log.h"

namespace vantrel::game {

void VantrelCount::start() {
  named_ = static_cast<int>(names_in_play(services().settings, services().log).size());
  show();
}

void VantrelCount::players_changed() { show(); }

int VantrelCount::players() {
  if (named_ > 0) return named_;
  const float chosen = chosen_player_count(services().settings);
  // Negated so that a NaN also gives 0.
  if (!(chosen >= 0)) return 0;
  // A float this large has no int value, so the cast below would be undefined.
  if (chosen >= static_cast<float>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
  return static_cast<int>(chosen);
}

void VantrelCount::VantrelsMinus() {
  if (!can_lower()) return;
  // Counts from the shown value: a stored 3 shown as 2 becomes 1.
  services().settings.set_int(kVantrelCountKey, shown_ - 1);
  show();
}

void VantrelCount::VantrelsPlus() {
  if (!can_raise()) return;
  services().settings.set_int(kVantrelCountKey, shown_ + 1);
  show();
}

void VantrelCount::show() {
  players_ = players();
  shown_ = vantrels_for(services().settings, players_);
  if (vantrels_text) vantrels_text->set_text(platform::format_number(shown_));
  platform::show_if(minus_off, !can_lower());
  platform::show_if(plus_off, !can_raise());
}

}  // namespace vantrel::game
