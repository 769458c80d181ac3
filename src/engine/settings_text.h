#pragma once

// How a text setting is written in a `key=value` line: the value in double quotes, with '"',
// '\' and every control character escaped (\n, \t, \r, \uXXXX), so one line holds any text.
// An integer value never begins with '"', so the two kinds cannot be confused, and a reader that
// knows only integers skips such a line as one it cannot use.

#include <optional>
#include <string>
#include <string_view>

namespace vantrel::engine {

std::string quote_setting_text(std::string_view text);
// The text of a quoted value; nullopt when the quoting or an escape is broken.
std::optional<std::string> unquote_setting_text(std::string_view quoted);

}  // namespace vantrel::engine
