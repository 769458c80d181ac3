// Any contents of a settings file: no crash and no undefined behaviour; every key read is one the
// store accepts; what was read, written out again, reads back the same and without a problem,
// integers and texts alike. The store reads what the two parsers read, and a rewrite keeps every
// byte but the lines of the keys it changes. Any text survives its quoting, and a quoted text
// that unquotes is quoted back to one that unquotes the same.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/settings.h"
#include "engine/settings_lines.h"
#include "engine/settings_text.h"

namespace {

using vantrel::engine::FileSettings;

[[noreturn]] void fail(const char* what) {
  std::fprintf(stderr, "settings parse: %s\n", what);
  std::abort();
}

void check_integers(std::string_view text) {
  std::string problem;
  const auto values = FileSettings::parse(text, problem);
  for (const auto& [key, value] : values) {
    if (!vantrel::engine::valid_setting_key(key)) fail("a key the store would refuse was read");
  }
  if (problem.rfind("line ", 0) != 0 && !problem.empty()) fail("a problem that names no line");
  std::string again_problem;
  if (FileSettings::parse(FileSettings::serialize(values), again_problem) != values) {
    fail("a written file reads back different values");
  }
  if (!again_problem.empty()) fail(("a written file has a problem: " + again_problem).c_str());
}

void check_texts(std::string_view text) {
  std::string problem;
  const auto texts = FileSettings::parse_texts(text, problem);
  for (const auto& [key, value] : texts) {
    if (!vantrel::engine::valid_setting_key(key)) fail("a text key the store would refuse was read");
  }
  if (problem.rfind("line ", 0) != 0 && !problem.empty()) fail("a text problem that names no line");
  const std::string written = FileSettings::serialize_texts(texts);
  std::string again_problem;
  if (FileSettings::parse_texts(written, again_problem) != texts) fail("written texts read back different");
  if (!again_problem.empty()) fail(("written texts have a problem: " + again_problem).c_str());
  std::string integer_problem;
  if (!FileSettings::parse(written, integer_problem).empty() || !integer_problem.empty()) {
    fail("a text line was read as an integer");
  }
}

void check_quoting(std::string_view text) {
  using vantrel::engine::quote_setting_text;
  using vantrel::engine::unquote_setting_text;
  const std::string quoted = quote_setting_text(text);
  if (quoted.find_first_of("\r\n") != std::string::npos) fail("a quoted text spans lines");
  if (unquote_setting_text(quoted) != std::string(text)) fail("a text does not survive its quoting");
  if (const auto unquoted = unquote_setting_text(text)) {
    if (unquote_setting_text(quote_setting_text(*unquoted)) != unquoted)
      fail("an unquoted text quotes back differently");
  }
}

// The store's reading of the file, and a rewrite of it with one key changed.
void check_lines(std::string_view text) {
  const vantrel::engine::SettingsLines lines{std::string(text)};
  vantrel::engine::SettingValues values;
  vantrel::engine::SettingTexts texts;
  lines.read(values, texts);
  std::string ignored;
  auto parsed_values = FileSettings::parse(text, ignored);
  auto parsed_texts = FileSettings::parse_texts(text, ignored);
  // Of the two kinds of line of one key, the store takes one: the value that parser read.
  std::size_t keys = parsed_values.size();
  for (const auto& [key, text_value] : parsed_texts) {
    const auto value = parsed_values.find(key);
    keys += value == parsed_values.end() ? 1 : 0;
    const bool as_text = texts.count(key) && texts.at(key) == text_value;
    const bool as_value = value != parsed_values.end() && values.count(key) && values.at(key) == value->second;
    if (!as_text && !as_value) fail("the store read a text otherwise than the parser");
  }
  for (const auto& [key, value] : parsed_values) {
    if (!parsed_texts.count(key) && (!values.count(key) || values.at(key) != value)) {
      fail("the store read an integer otherwise than the parser");
    }
  }
  if (values.size() + texts.size() != keys) fail("the store read keys the parsers did not, or lost some");

  if (lines.rewritten({}) != text) fail("a rewrite with no change changed the file");
  // A key of the file, if it has one, else a new one, set to an integer and then to a text.
  const std::string key = !values.empty() ? values.begin()->first : !texts.empty() ? texts.begin()->first : "fuzz_key";
  for (const std::string& line : {key + "=-17", key + "=" + vantrel::engine::quote_setting_text("a\n\"b\"")}) {
    const std::string after = lines.rewritten({{key, line}});
    const vantrel::engine::SettingsLines again{after};
    vantrel::engine::SettingValues new_values;
    vantrel::engine::SettingTexts new_texts;
    again.read(new_values, new_texts);
    const bool integer = line.back() != '"';
    if (integer ? new_values[key] != -17 : new_texts[key] != "a\n\"b\"")
      fail("a rewrite does not read back its change");
    new_values.erase(key);
    new_texts.erase(key);
    auto old_values = values;
    auto old_texts = texts;
    old_values.erase(key);
    old_texts.erase(key);
    if (new_values != old_values || new_texts != old_texts) fail("a rewrite changed another key");
    if (again.problem() != lines.problem()) fail("a rewrite changed what is damaged");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  check_integers(text);
  check_texts(text);
  check_quoting(text);
  check_lines(text);
  return 0;
}
