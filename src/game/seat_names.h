#pragma once

// How the screens of a round name a player: by the name the card was dealt to when the game
// deals by name, else "Player N" in the players' language. Also the language row whose texts the
// round's screens show, and the filling in of a text's placeholders ("{name}", "{n}", ...).

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "platform/device.h"

namespace vantrel::game {

// The language row of the screens' texts: the device's by the language-row rule, else the
// scenes' own (English), so that a language without texts shows what the scene was built with.
std::size_t text_row(platform::Device& device);

struct Filling {
  std::string_view key;  // "{name}"
  std::string_view value;
};
// `pattern` with each key replaced by its value. Only the pattern is searched, never what was
// filled in: a name may hold "{word}" and stays as typed.
std::string fill_in(std::string_view pattern, std::initializer_list<Filling> fillings);

class SeatNames {
 public:
  SeatNames() = default;
  // `names[k]` is the name of card k + 1; none: every card is named by its number.
  SeatNames(std::vector<std::string> names, std::size_t row);

  std::string operator()(int seat) const;
  bool named() const { return !names_.empty(); }
  const std::vector<std::string>& names() const { return names_; }

 private:
  std::vector<std::string> names_;
  std::string seat_pattern_ = "Player {n}";
};

}  // namespace vantrel::game
