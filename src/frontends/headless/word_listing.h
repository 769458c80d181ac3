#pragma once

// --list-words: prints the word list a device of that language deals from.

#include <ostream>
#include <string_view>

namespace vantrel::headless {

// One entry a line as INDEX<TAB>"TEXT" (a JSON string). Returns the exit status: 0, or 2 with a
// message on `err` for a language that has no word list.
int print_word_list(std::string_view tag, std::ostream& out, std::ostream& err);

}  // namespace vantrel::headless
