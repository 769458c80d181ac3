/*
 * Works out what a player is called: the dealt name if there is one, else the seat pattern with
 * the number put in by fill_in. The row from text_row picks the pattern once, as SeatNames is
 * built, so a change of language needs a new SeatNames.
 */
#include "game/seat_names.h"

#include "i18n/language_rows.h"
#include "i18n/text_catalogue.h"

namespace vantrel::game {

std::size_t text_row(platform::Device& device) {
  std::size_t row = 0;  // English, the scenes' own texts
  i18n::apply_language_rows(device, [&row](std::size_t r) { row = r; });
  return row;
}

std::string fill_in(std::string_view pattern, std::initializer_list<Filling> fillings) {
  std::string out;
  for (std::size_t at = 0; at < pattern.size();) {
    const Filling* found = nullptr;
    for (const Filling& f : fillings) {
      // The loop does not stop at a match: when several keys fit here, the last filling wins.
      if (!f.key.empty() && pattern.substr(at, f.key.size()) == f.key) found = &f;
    }
    if (found) {
      out += found->value;
      at += found->key.size();
    } else {
      out += pattern[at++];
    }
  }
  return out;
}

SeatNames::SeatNames(std::vector<std::string> names, std::size_t row)
    : names_(std::move(names)), seat_pattern_(i18n::text(i18n::TextId::SeatName, row)) {}

std::string SeatNames::operator()(int seat) const {
  // Seats count from 1; one beyond the names falls to the pattern.
  if (seat >= 1 && static_cast<std::size_t>(seat) <= names_.size()) return names_[static_cast<std::size_t>(seat - 1)];
  return fill_in(seat_pattern_, {{"{n}", std::to_string(seat)}});
}

}  // namespace vantrel::game
