// The two Chinese word lists: one Chinese word a card, no word twice, and the same concepts in
// the same order in both, the Traditional list in traditional characters only and the Simplified
// list in simplified characters only.

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <string_view>

#include "frontends/common/script.h"
#include "game/Off_word.h"
#include "platform/utf8.h"

namespace vantrel::game_tests {
namespace {

using frontends::json_string;

std::u32string code_points(std::string_view text) {
  std::u32string out;
  for (std::size_t pos = 0; pos < text.size();) {
    const std::optional<char32_t> c = platform::decode_code_point(text, pos);
    if (!c) {
      ADD_FAILURE() << json_string(text) << " is no well-formed UTF-8";
      return out;
    }
    out += *c;
  }
  return out;
}

// Every character of the Traditional list that has another form in simplified characters, and
// that form, at the same place.
constexpr std::string_view kTraditional =
    "乾亞備傷儀兒創劇劑動匱厲員嚴國園圓圖團執報墊夾嬰學實對屬帶廚廟張彈復恆悅惡愛慮慾"
    "憤懶懷懼戰戲戶掛撥攝時書條槍樂樓標樣樹機檯權氣溫潔潛澀濕烏無熱燈爭爺爾牆獅獨獵獺"
    "現發盤眾確禮禿窮筆節籤約紅納紐純紙結統絲綿總繩纜義聲腦膠舊萊葉蒼蘭螞螢蟲蟻蠅衛褲"
    "襯視觀計訊記訪設話誘誠誼論謊講議變豬貓負財貧貪責貴資賓賣質賽車輪辦辯週運選邊醜鉛"
    "銀鋁鋼錢錶鍵鎖鎚鏡鐵鑰鑽長門開間關陽雞難雲電靈靜領頭頸類顯飢餅餓馬駝驢體髮鬍鬱魚"
    "魯鮮鱷鳥鴉鴨鴿鵝鵡鷹鸚麗麥點齒龍龜";
constexpr std::string_view kSimplified =
    "干亚备伤仪儿创剧剂动匮厉员严国园圆图团执报垫夹婴学实对属带厨庙张弹复恒悦恶爱虑欲"
    "愤懒怀惧战戏户挂拨摄时书条枪乐楼标样树机台权气温洁潜涩湿乌无热灯争爷尔墙狮独猎獭"
    "现发盘众确礼秃穷笔节签约红纳纽纯纸结统丝绵总绳缆义声脑胶旧莱叶苍兰蚂萤虫蚁蝇卫裤"
    "衬视观计讯记访设话诱诚谊论谎讲议变猪猫负财贫贪责贵资宾卖质赛车轮办辩周运选边丑铅"
    "银铝钢钱表键锁锤镜铁钥钻长门开间关阳鸡难云电灵静领头颈类显饥饼饿马驼驴体发胡郁鱼"
    "鲁鲜鳄鸟鸦鸭鸽鹅鹉鹰鹦丽麦点齿龙龟";

// Simplified forms that are also traditional characters of their own (表 of 表現, 台 of 台灣).
constexpr std::u32string_view kAlsoTraditional = U"干台表丑郁欲云胡周复";

// The words that Taiwan and the mainland say differently, Traditional and then Simplified.
const std::map<std::string_view, std::string_view> kLocalWords = {
    {"烤肉", "烧烤"},     {"電晶體", "晶体管"}, {"鮮奶油", "奶油"},   {"塑膠", "塑料"},     {"刮鬍刀", "剃须刀"},
    {"鐵鎚", "锤子"},     {"螢幕", "屏幕"},     {"訊息", "消息"},     {"萊姆", "青柠"},     {"喇叭", "音箱"},
    {"原子筆", "圆珠笔"}, {"投影機", "投影仪"}, {"印表機", "打印机"}, {"零用錢", "零花钱"}, {"公事包", "公文包"},
    {"體香劑", "止汗露"}, {"週邊設備", "外设"}, {"安全帽", "头盔"},   {"程式", "程序"},     {"計算機", "计算器"},
    {"資料夾", "文件夹"}, {"爵士鼓", "架子鼓"}, {"滑鼠", "鼠标"},     {"禿鷹", "秃鹫"},     {"紅毛猩猩", "猩猩"},
    {"想像力", "想象力"}, {"嗜好", "爱好"},     {"品質", "质量"},
};

class ChineseWords : public ::testing::Test {
 protected:
  void SetUp() override {
    game.awake();
    const std::u32string traditional = code_points(kTraditional);
    const std::u32string simplified = code_points(kSimplified);
    ASSERT_EQ(traditional.size(), simplified.size());
    for (std::size_t i = 0; i < traditional.size(); ++i) {
      ASSERT_TRUE(to_simplified.emplace(traditional[i], simplified[i]).second) << "a character listed twice";
      if (kAlsoTraditional.find(simplified[i]) == std::u32string_view::npos) simplified_only.insert(simplified[i]);
    }
  }
  const words::WordList& traditional() const { return *game.words_chinese_traditional; }
  const words::WordList& simplified() const { return *game.words_chinese_simplified; }

  game::Off_word game;
  std::map<char32_t, char32_t> to_simplified;
  std::set<char32_t> simplified_only;
};

// A card holds one word as a Chinese speaker writes it: Chinese characters alone, no Latin letter,
// digit, space or punctuation, and short.
TEST_F(ChineseWords, EveryEntryIsOneShortWordOfChineseCharactersAndNoneComesTwice) {
  for (const words::WordList* list : {&traditional(), &simplified()}) {
    ASSERT_EQ(list->size(), 409u);
    std::set<std::string_view> seen;
    for (const std::string_view word : *list) {
      SCOPED_TRACE(json_string(word));
      const std::u32string characters = code_points(word);
      EXPECT_GE(characters.size(), 1u);
      EXPECT_LE(characters.size(), 5u);
      for (const char32_t c : characters) {
        EXPECT_TRUE(c >= 0x4E00 && c <= 0x9FFF)
            << "U+" << std::hex << static_cast<unsigned>(c) << " is no Chinese character";
      }
      EXPECT_TRUE(seen.insert(word).second) << "comes twice";
    }
  }
}

TEST_F(ChineseWords, BothListsHoldTheSameWordsInTheirOwnScript) {
  ASSERT_EQ(traditional().size(), simplified().size());
  std::set<std::string_view> local_words_used;
  for (std::size_t i = 0; i < traditional().size(); ++i) {
    const std::string_view t = traditional()[i];
    const std::string_view s = simplified()[i];
    SCOPED_TRACE("index " + std::to_string(i) + ": " + json_string(t) + " and " + json_string(s));
    for (const char32_t c : code_points(t)) {
      EXPECT_EQ(simplified_only.count(c), 0u) << "a simplified character in the Traditional list";
    }
    for (const char32_t c : code_points(s)) {
      EXPECT_EQ(to_simplified.count(c), 0u) << "a traditional character in the Simplified list";
    }
    if (const auto local = kLocalWords.find(t); local != kLocalWords.end()) {
      EXPECT_EQ(s, local->second) << "the mainland's word for it";
      local_words_used.insert(t);
      continue;
    }
    std::u32string converted;
    for (const char32_t c : code_points(t)) {
      const auto it = to_simplified.find(c);
      converted += it == to_simplified.end() ? c : it->second;
    }
    EXPECT_EQ(converted, code_points(s)) << "not the same word in the other script";
  }
  EXPECT_EQ(local_words_used.size(), kLocalWords.size()) << "a local word that neither list holds";
}

}  // namespace
}  // namespace vantrel::game_tests
