/*
 * Writes any bytes as double-quoted text free of raw control characters, and reads that form back.
 * The two functions are inverses, so an escape added to one switch needs its counterpart in the
 * other. Bytes from 0x80 up pass through both unchanged: UTF-8 is neither checked nor altered.
 */
#include "engine/settings_text.h"

#include <cstdio>

namespace vantrel::engine {

std::string quote_setting_text(std::string_view text) {
  std::string out = "\"";
  for (const char c : text) {
    const auto u = static_cast<unsigned char>(c);
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        // Tested as unsigned: where char is signed, UTF-8 bytes are negative and would count as
        // below 0x20.
        if (u < 0x20 || u == 0x7F) {
          char buffer[8];
          std::snprintf(buffer, sizeof buffer, "\\u%04X", u);
          out += buffer;
        } else {
          out += c;
        }
    }
  }
  return out + "\"";
}

std::optional<std::string> unquote_setting_text(std::string_view quoted) {
  // The size comes first: a lone quote would otherwise pass as both the opening and the closing
  // one.
  if (quoted.size() < 2 || quoted.front() != '"' || quoted.back() != '"') return std::nullopt;
  const std::string_view body = quoted.substr(1, quoted.size() - 2);
  std::string out;
  for (std::size_t i = 0; i < body.size(); ++i) {
    const char c = body[i];
    if (c == '"') return std::nullopt;  // an unescaped quote inside: not one of ours
    if (c != '\\') {
      out += c;
      continue;
    }
    // A backslash at the end of the body means that the closing quote was itself escaped.
    if (++i == body.size()) return std::nullopt;
    switch (body[i]) {
      case '"': out += '"'; break;
      case '\\': out += '\\'; break;
      case 'n': out += '\n'; break;
      case 'r': out += '\r'; break;
      case 't': out += '\t'; break;
      case 'u': {
        // Only the control characters are written this way: one byte, 00 to 7F.
        if (body.size() - i < 5) return std::nullopt;
        // Each digit shifts the earlier ones up four bits: 001B gives 0, 0, 1, then 0x1B.
        unsigned value = 0;
        for (std::size_t k = 1; k <= 4; ++k) {
          const char h = body[i + k];
          value <<= 4;
          if (h >= '0' && h <= '9') value |= static_cast<unsigned>(h - '0');
          else if (h >= 'A' && h <= 'F') value |= static_cast<unsigned>(h - 'A' + 10);
          else if (h >= 'a' && h <= 'f') value |= static_cast<unsigned>(h - 'a' + 10);
          else return std::nullopt;
        }
        if (value > 0x7F) return std::nullopt;
        out += static_cast<char>(value);
        // Moves to the last digit; the loop's own ++i steps past it.
        i += 4;
        break;
      }
      default: return std::nullopt;
    }
  }
  return out;
}

}  // namespace vantrel::engine
