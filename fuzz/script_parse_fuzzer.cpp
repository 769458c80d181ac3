// Any line of a driver script: no crash and no undefined behaviour; a refused line says why; a
// command has finite numbers, no negative time and a name that is one word; the JSON text of
// any bytes is one quoted line.

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "frontends/common/script.h"

namespace {

using vantrel::frontends::Command;

[[noreturn]] void fail(const char* what, std::string_view input) {
  std::fprintf(stderr, "script parse: %s for the line \"%.*s\"\n", what, static_cast<int>(input.size()), input.data());
  std::abort();
}

bool takes_name(Command::Kind kind) {
  using K = Command::Kind;
  return kind == K::Tap || kind == K::Slide || kind == K::Lang || kind == K::Visible || kind == K::Text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace vantrel::frontends;
  const std::string_view line(reinterpret_cast<const char*>(data), size);
  const ParsedLine parsed = parse_line(line);
  if (const auto* error = std::get_if<ParseError>(&parsed)) {
    if (error->reason.empty()) fail("a refusal without a reason", line);
  } else if (const auto& command = std::get<std::optional<Command>>(parsed)) {
    if (!std::isfinite(command->a) || !std::isfinite(command->b)) fail("a number that is not finite", line);
    if ((command->kind == Command::Kind::Frame || command->kind == Command::Kind::Wait) && command->a < 0) {
      fail("a negative time", line);
    }
    if ((command->kind == Command::Kind::Frame || command->kind == Command::Kind::Wait) &&
        command->a > kMaxScriptSeconds) {
      fail("a time beyond the bound", line);
    }
    if (takes_name(command->kind)) {
      if (command->name.empty()) fail("an empty name", line);
      if (command->name.find_first_of(" \t#") != std::string::npos) fail("a name of more than one word", line);
    }
  }

  const std::string json = json_string(line);
  if (json.size() < 2 || json.front() != '"' || json.back() != '"') fail("JSON text not in quotes", line);
  for (std::size_t i = 1; i + 1 < json.size(); ++i) {
    const auto c = static_cast<unsigned char>(json[i]);
    if (c < 0x20 || c == 0x7F) fail("a control character left in JSON text", line);
    if (c == '"') fail("an unescaped quote in JSON text", line);
    if (c == '\\') {
      if (i + 2 >= json.size()) fail("a backslash that escapes the closing quote", line);
      ++i;  // the escaped character
    }
  }
  return 0;
}
