// Any text given to the culture-invariant number parser: no crash and no undefined behaviour; a
// number that is read is finite, reads the same with white space around it, and its default
// text form reads back as the same number.

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/debug_log.h"
#include "platform/number_parse.h"

namespace {

[[noreturn]] void fail(const char* what, std::string_view input) {
  std::fprintf(stderr, "number parse: %s for the input \"%.*s\"\n", what, static_cast<int>(input.size()), input.data());
  std::abort();
}

bool same_bits(float a, float b) { return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using vantrel::platform::parse_invariant_float;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto value = parse_invariant_float(text);

  const auto padded = parse_invariant_float(" \t" + std::string(text) + "\r\n");
  if (value.has_value() != padded.has_value() || (value && !same_bits(*value, *padded))) {
    fail("white space around the text changes the result", text);
  }
  if (!value) return 0;
  if (!std::isfinite(*value)) fail("a number that is not finite", text);

  // By value: the text form writes minus zero as "0", the same number.
  const std::string shown = vantrel::platform::format_number(*value);
  const auto again = parse_invariant_float(shown);
  if (!again || *again != *value) fail(("its text form \"" + shown + "\" reads back differently").c_str(), text);
  return 0;
}
