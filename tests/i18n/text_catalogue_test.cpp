// The text catalogue: every text has a translation in every language, and a catalogue with a
// thirteenth language is built by a new row of the language table and a new column of the rows,
// with the selection rule and the lookups following. (That a row lacking a column does not build
// is shown by the cases of must_not_compile/.)

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "i18n/language_rows.h"
#include "i18n/text_catalogue.h"
#include "thirteen_languages.h"

namespace vantrel::testing {
namespace {

using i18n::TextId;
using platform::DeviceLanguage;

// A device that answers one language and counts the questions.
class CountingDevice final : public platform::Device {
 public:
  explicit CountingDevice(DeviceLanguage language) : language_(language) {}
  DeviceLanguage language() override {
    ++queries;
    return language_;
  }
  std::string installed_version() override { return "1.0"; }
  int queries = 0;

 private:
  DeviceLanguage language_;
};

TEST(TextCatalogue, EveryTextHasAWordInEveryLanguage) {
  for (std::size_t id = 0; id < i18n::kTextIdCount; ++id) {
    // The invitation ends with the store address in most languages: nothing comes after it.
    if (static_cast<TextId>(id) == TextId::InvitationAfterLink) continue;
    for (std::size_t row = 0; row < platform::kLanguageCount; ++row) {
      EXPECT_FALSE(i18n::text(static_cast<TextId>(id), row).empty())
          << "text " << id << " in " << platform::kLanguages[row].tag;
    }
  }
}

TEST(TextCatalogue, TextsAreFiledUnderTheirIdsAndLanguages) {
  struct Case {
    TextId id;
    DeviceLanguage language;
    std::string_view text;
  };
  const Case cases[] = {
      {TextId::TitleAbove, DeviceLanguage::English, "THE"},
      {TextId::TitleAbove, DeviceLanguage::Russian, " "},
      {TextId::PlayersCaption, DeviceLanguage::German, "Anzahl der Spieler"},
      {TextId::RetryCaption, DeviceLanguage::Catalan, "REINTENTAR"},
      {TextId::InvitationAfterLink, DeviceLanguage::Turkish, " adresinden indirin"},
      {TextId::InvitationAfterLink, DeviceLanguage::Spanish, ""},
      {TextId::PlayerWord, DeviceLanguage::Chinese, "玩家"},
      {TextId::PlayerWord, DeviceLanguage::ChineseSimplified, "玩家"},
      {TextId::TimeUp, DeviceLanguage::ChineseSimplified, "时间到！"},
      {TextId::TimeUp, DeviceLanguage::Italian, "Tempo scaduto!"},
      {TextId::TurnUpright, DeviceLanguage::Portuguese, "Vire o celular na vertical para jogar"},
  };
  for (const Case& c : cases) {
    const std::optional<std::size_t> row = i18n::row_of(c.language);
    ASSERT_TRUE(row);
    EXPECT_EQ(i18n::text(c.id, *row), c.text) << static_cast<int>(c.id);
  }
}

TEST(ThirteenLanguages, EveryColumnIsFoundByItsLanguage) {
  constexpr thirteen::Table kTexts{std::array{
      thirteen::kPlayRow,
      thirteen::Table::row(thirteen::Text::Done, thirteen::en("Done"), thirteen::es("Hecho"), thirteen::de("Fertig"),
                           thirteen::it("Fatto"), thirteen::fr("Terminé"), thirteen::ru("Готово"), thirteen::ro("Gata"),
                           thirteen::tr("Tamam"), thirteen::uk("Готово"), thirteen::pt("Pronto"), thirteen::zh("完成"),
                           thirteen::ca("Fet"), thirteen::zh_hans("完成了")),
  }};
  static_assert(kTexts.text(thirteen::Text::Play, 12) == "进入游戏");
  const std::vector<std::string_view> play = {"Play", "Jugar", "Spielen", "Gioca",    "Jouer", "Играть",  "Joacă",
                                              "Oyna", "Грати", "Jogar",   "進入遊戲", "Juga",  "进入游戏"};
  for (std::size_t row = 0; row < 13; ++row) EXPECT_EQ(kTexts.text(thirteen::Text::Play, row), play[row]);
  EXPECT_EQ(kTexts.text(thirteen::Text::Done, 12), "完成了");
  EXPECT_EQ(kTexts.text(thirteen::Text::Done, 10), "完成");
}

TEST(ThirteenLanguages, TheRuleAsksOncePerRowAndPicksTheNewRow) {
  struct Case {
    DeviceLanguage device;
    std::vector<std::size_t> thirteen_rows;  // with the new table
    std::vector<std::size_t> game_rows;  // with the game's table, Simplified Chinese its last row
  };
  const Case cases[] = {
      {DeviceLanguage::ChineseSimplified, {12}, {12}},
      {DeviceLanguage::ChineseTraditional, {10}, {10}},
      {DeviceLanguage::Chinese, {10}, {10}},
      {DeviceLanguage::Catalan, {11}, {11}},
      {DeviceLanguage::Other, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(platform::language_tag(c.device)));
    CountingDevice device(c.device);
    std::vector<std::size_t> rows;
    i18n::apply_language_rows(
        device, [&](std::size_t row) { rows.push_back(row); }, thirteen::kLanguages);
    EXPECT_EQ(rows, c.thirteen_rows);
    EXPECT_EQ(device.queries, 13);

    CountingDevice game(c.device);
    rows.clear();
    i18n::apply_language_rows(game, [&](std::size_t row) { rows.push_back(row); });
    EXPECT_EQ(rows, c.game_rows);
    EXPECT_EQ(game.queries, static_cast<int>(platform::kLanguageCount));
  }
}

}  // namespace
}  // namespace vantrel::testing
