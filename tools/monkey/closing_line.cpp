/*
 * Turns the options and totals of a finished run into a single line of text: seed and outcome
 * first, then games, input events, network activity and timing, with semicolons between the
 * groups. It only reads its arguments and returns the string without a trailing newline.
 */
#include <sstream>

#include "monkey/monkey.h"

namespace vantrel::monkey {

std::string closing_line(const MonkeyOptions& options, const MonkeyResult& r) {
  const MonkeyCounts& c = r.counts;
  const GameCounts& g = r.games;
  std::ostringstream line;
  // Fixed notation with one decimal applies to the floating-point values and leaves integer counts
  // as they are. Seconds are scaled to milliseconds before rounding, so a slowest event of 0.0123
  // s prints as 12.3 ms rather than 0.0.
  line.setf(std::ios::fixed);
  line.precision(1);
  line << "monkey: seed " << options.seed << ", " << r.events_done << " events, "
       << (r.ok ? "no violation" : "1 violation") << "; games " << g.started << " started, " << g.finished
       << " finished (" << g.fewest_players << " to " << g.most_players << " players), " << g.abandoned
       << " left early, " << g.cards << " cards, " << g.vantrel_cards << " Vantrel cards, " << g.several_vantrels
       << " games with several Vantrels, " << g.named << " dealt by name, " << g.votes << " players voted out, "
       << g.guesses << " last guesses (" << g.right_guesses << " right), " << g.rounds_scored << " rounds scored, "
       << g.decks_used_up << " decks dealt to the end; " << c.scene_changes << " scene changes, " << c.launches
       << " launches (" << c.restarts << " restarts, " << c.quits << " after quitting); " << c.taps << " taps, "
       << c.touches << " touches, " << c.pointer_downs << " presses and " << c.pointer_ups << " releases, " << c.slides
       << " slides, " << c.backs << " back keys, " << c.frames << " frames, " << c.languages << " language changes, "
       << c.typed << " texts typed; " << c.downloads << " version downloads, " << c.probes << " probes, "
       << c.offline_choices << " choices to play without a connection; " << c.game_seconds << " s of game time in "
       << c.wall_seconds << " s (slowest event " << c.slowest_event_seconds * 1000 << " ms)";
  return line.str();
}

}  // namespace vantrel::monkey
