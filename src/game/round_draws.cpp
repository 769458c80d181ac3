/*
 * Draws who the Vantrels are and who speaks first. vantrels_for limits the stored choice to what
 * the number of players allows, draw_vantrel_turns picks that many turns, and speaking_order lays
 * out the round from the drawn speaker and direction.
 */
#include "game/round_draws.h"

#include <algorithm>

namespace vantrel::game {

int allowed_vantrels(int players) { return std::clamp(players / 3, 1, kMostVantrels); }

int vantrels_for(platform::SettingsStore& settings, int players) {
  const int stored = settings.get_int(kVantrelCountKey);
  const int chosen = stored >= 1 && stored <= kMostVantrels ? stored : 1;
  // A stored 3 with 7 players gives 2, since 7 / 3 is 2.
  return std::min(chosen, allowed_vantrels(players));
}

std::vector<int> draw_vantrel_turns(platform::Random& random, int players, int count) {
  if (players < 1) return {1};
  count = std::clamp(count, 1, std::min(players, kMostVantrels));
  std::vector<int> turns;
  std::vector<int> taken;  // the turns drawn, ascending
  for (int k = 0; k < count; ++k) {
    // The pick-th turn not drawn yet; for the first this is uniform_int(1, players), the single
    // Vantrel's draw. (No list of every turn: a stored count may be very large.)
    int turn = random.uniform_int(1, players - k);
    // Steps over the turns already drawn, which works only while `taken` is ascending. With 5
    // players and 2 and 4 taken, a drawn 3 becomes 4, then 5; a drawn 2 becomes 3.
    for (const int t : taken) turn += t <= turn ? 1 : 0;
    turns.push_back(turn);
    taken.insert(std::upper_bound(taken.begin(), taken.end(), turn), turn);
  }
  return turns;
}

FirstSpeaker choose_first_speaker(platform::Random& random, const std::vector<int>& players_in) {
  if (players_in.empty()) return {};
  FirstSpeaker first;
  first.player = players_in[static_cast<std::size_t>(random.uniform_int(0, static_cast<int>(players_in.size()) - 1))];
  first.direction = random.uniform_int(0, 1) == 0 ? SpeakingDirection::Onwards : SpeakingDirection::Backwards;
  return first;
}

std::vector<int> speaking_order(const FirstSpeaker& first, const std::vector<int>& players_in) {
  const auto at = std::find(players_in.begin(), players_in.end(), first.player);
  if (at == players_in.end()) return {};
  std::vector<int> order(at, players_in.end());
  order.insert(order.end(), players_in.begin(), at);
  // The first speaker stays in front. From 3 among 1 to 5, the order 3 4 5 1 2 becomes 3 2 1 5 4.
  if (first.direction == SpeakingDirection::Backwards) std::reverse(order.begin() + 1, order.end());
  return order;
}

}  // namespace vantrel::game
