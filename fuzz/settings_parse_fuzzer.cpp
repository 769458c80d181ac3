// Any contents of a settings file: no crash and no undefined behaviour; every key read is one the
// store accepts; what was read, written out again, reads back the same and without a problem.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/settings.h"

namespace {

[[noreturn]] void fail(const char* what) {
  std::fprintf(stderr, "settings parse: %s\n", what);
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using vantrel::engine::FileSettings;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string problem;
  const auto values = FileSettings::parse(text, problem);
  for (const auto& [key, value] : values) {
    if (!vantrel::engine::valid_setting_key(key)) fail("a key the store would refuse was read");
  }
  if (problem.rfind("line ", 0) != 0 && !problem.empty()) fail("a problem that names no line");

  const std::string written = FileSettings::serialize(values);
  std::string again_problem;
  const auto again = FileSettings::parse(written, again_problem);
  if (!again_problem.empty()) fail(("a written file has a problem: " + again_problem).c_str());
  if (again != values) fail("a written file reads back different values");
  return 0;
}
