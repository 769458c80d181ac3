#pragma once

// UTF-8, one code point at a time: a strict reading for text the game keeps (a malformed,
// overlong or surrogate sequence is refused) and a lenient one for text it draws (a malformed
// byte reads as U+FFFD and advances by one, so that broken text still shows something), and the
// encoding of a code point.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace vantrel::platform {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

// The code point at text[pos], moving pos past it; nullopt (pos unchanged) when the bytes there
// are no well-formed UTF-8.
inline std::optional<char32_t> decode_code_point(std::string_view text, std::size_t& pos) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(pos);
  int extra = 0;
  char32_t code = 0;
  if (lead < 0x80) {
    ++pos;
    return lead;
  } else if ((lead & 0xE0) == 0xC0) {
    extra = 1;
    code = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    extra = 2;
    code = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    extra = 3;
    code = lead & 0x07;
  } else {
    return std::nullopt;
  }
  if (pos + static_cast<std::size_t>(extra) >= text.size()) return std::nullopt;  // cut short at the end
  for (int i = 1; i <= extra; ++i) {
    const unsigned char c = byte(pos + static_cast<std::size_t>(i));
    if ((c & 0xC0) != 0x80) return std::nullopt;
    code = (code << 6) | (c & 0x3F);
  }
  static constexpr char32_t kLeast[] = {0, 0x80, 0x800, 0x10000};
  if (code < kLeast[extra] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return std::nullopt;
  pos += static_cast<std::size_t>(extra) + 1;
  return code;
}

// The code point at text[pos], moving pos past it; U+FFFD, one byte on, where the bytes are no
// well-formed UTF-8.
inline char32_t next_code_point(std::string_view text, std::size_t& pos) {
  if (const auto code = decode_code_point(text, pos)) return *code;
  ++pos;
  return kReplacementCharacter;
}

// Every code point of the text, in order, read leniently.
template <typename Visit>
void for_each_code_point(std::string_view text, Visit&& visit) {
  std::size_t pos = 0;
  while (pos < text.size()) visit(next_code_point(text, pos));
}

// Appends the UTF-8 bytes of a code point.
inline void append_utf8(std::string& out, char32_t code) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (code >> 18));
    out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

}  // namespace vantrel::platform
