#include "game/WhoStarts.h"

#include <algorithm>

#include "game/round_draws.h"
#include "game/seat_names.h"
#include "i18n/text_catalogue.h"

namespace vantrel::game {

void WhoStarts::start() {
  if (!game || !first_speaker) return;
  const FirstSpeaker& first = game->first_speaker_choice;
  if (first.player == 0) {
    first_speaker->set_text("");
    return;
  }
  // Every card dealt is in the round; the next speaker is the neighbour in the direction drawn,
  // as speaking_order goes round (N is followed by 1 onwards, 1 by N backwards).
  const int players = std::max(game->finish, first.player);
  const int next_player = first.direction == SpeakingDirection::Onwards
                              ? first.player % players + 1
                              : (first.player == 1 ? players : first.player - 1);
  const std::size_t row = text_row(services().device);
  const SeatNames seats(game->named_players, row);
  const std::string starts = seats(first.player);
  if (players < 2) {
    first_speaker->set_text(fill_in(i18n::text(i18n::TextId::FirstSpeakerAlone, row), {{"{first}", starts}}));
    return;
  }
  const std::string next = seats(next_player);
  first_speaker->set_text(
      fill_in(i18n::text(i18n::TextId::FirstSpeakerOrder, row), {{"{first}", starts}, {"{next}", next}}));
}

}  // namespace vantrel::game
