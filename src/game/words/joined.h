#pragma once

// A word list kept in the program as one text, its entries joined by line breaks. The lists are
// written as arrays of entries, one a line, and joined when the program is compiled: the program
// then carries the characters alone, not an address and a length for each of its 5,789 entries
// (for the 4,971 of the eleven lists of the game's design alone, 40 KB of the web page's
// download).

#include <array>
#include <cstddef>
#include <string_view>

namespace vantrel::words {

// One list as the program holds it: its entries, each followed by a line break.
struct JoinedList {
  std::string_view lines;
  std::size_t count;
};

template <std::size_t Count>
consteval std::size_t joined_size(const std::string_view (&texts)[Count]) {
  std::size_t size = 0;
  for (const std::string_view text : texts) size += text.size() + 1;
  return size;
}

// Fails to compile when an entry holds a line break of its own.
template <std::size_t Size, std::size_t Count>
consteval std::array<char, Size> join_lines(const std::string_view (&texts)[Count]) {
  std::array<char, Size> joined{};
  std::size_t at = 0;
  for (const std::string_view text : texts) {
    for (const char c : text) {
      if (c == '\n') throw "a word list entry holds a line break";
      joined[at++] = c;
    }
    joined[at++] = '\n';
  }
  return joined;
}

}  // namespace vantrel::words
