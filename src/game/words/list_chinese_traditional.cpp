// Chinese secret words in traditional characters, as written in Taiwan, one entry a line
// with its index and the English master row it translates. Every entry is one word, with no
// space around it.
// The list holds each concept of the master list once, so it is shorter than the master list:
// - a concept the master list repeats has its first row only: the rows 60 and 187 (school),
//   65 (monitor), 86 (book), 139 (boat), 142 (key), 169 and 260 (computer), 177 (party),
//   182 (speaker), 185 (PC), 186 (books), 194 and 282 (dog), 209 (door), 211 (guitar), 220
//   (chair), 223 and 360 (sound), 236 (lawn), 238 (television), 241 (notebook), 245 (table),
//   266 (window), 268 (telephone), 300 (tiger), 328 (deer), 375 and 432 (happiness), 386
//   (spring), 409 (fear), 412 (terror), 420 (affection), 421 (truth), 427 (virtue), 434
//   (nation) and 451 (greed) have no entry;
// - "New" and "York" (rows 264 and 265) are one city, at row 264;
// - the given names Andrés, Beto, Guadalupe, Julio and Tomás (rows 189, 207, 208, 225, 246) and
//   the brand Spotify (226) have no Chinese word that players could describe, and no entry;
// - "glass" is the drinking glass at row 262 and the material at row 269, as in the other lists.
// It holds the same concepts in the same order as the Simplified list; the two differ in script,
// and in the word itself where Taiwan and the mainland name a thing differently.
#include "game/words/lists.h"

namespace vantrel::words {
namespace {

constexpr std::string_view kTexts[] = {
    "電腦",  // 0 Computer
    "銀行",  // 1 Bank
    "紅色",  // 2 Red
    "烤肉",  // 3 Barbecue
    "螢火蟲",  // 4 Firefly
    "顯示器",  // 5 Monitor
    "哲學家",  // 6 Philosopher
    "鋼鐵",  // 7 Steel
    "電晶體",  // 8 Transistor
    "海綿",  // 9 Sponge
    "回文",  // 10 Capicua
    "類型",  // 11 Genre
    "屁股",  // 12 Ass
    "西班牙",  // 13 Spain
    "鮮奶油",  // 14 cream
    "咖啡",  // 15 coffee
    "星星",  // 16 star
    "爆炸",  // 17 explosion
    "吉他",  // 18 guitar
    "塑膠",  // 19 plastic
    "刮鬍刀",  // 20 razor
    "鐵鎚",  // 21 hammer
    "書",  // 22 books
    "鉛筆",  // 23 pencil
    "鋁",  // 24 aluminum
    "船",  // 25 boat
    "信件",  // 26 letter
    "蕾絲",  // 27 lace
    "窗戶",  // 28 window
    "書店",  // 29 bookstore
    "聲音",  // 30 sound
    "大學",  // 31 university
    "輪子",  // 32 wheel
    "狗",  // 33 dog
    "鑰匙",  // 34 keys
    "襯衫",  // 35 shirt
    "頭髮",  // 36 hair
    "爸爸",  // 37 dad
    "扶手椅",  // 38 armchair
    "幸福",  // 39 happiness
    "嬰兒床",  // 40 cot
    "鍵盤",  // 41 keyboard
    "餐巾",  // 42 napkin
    "學校",  // 43 school
    "螢幕",  // 44 screen
    "太陽",  // 45 sun
    "手肘",  // 46 elbow
    "叉子",  // 47 fork
    "統計",  // 48 statistics
    "地圖",  // 49 map
    "水",  // 50 water
    "訊息",  // 51 message
    "萊姆",  // 52 lime
    "火箭",  // 53 rocket
    "國王",  // 54 king
    "大樓",  // 55 building
    "草坪",  // 56 lawn
    "總統",  // 57 presidency
    "樹葉",  // 58 leaves
    "喇叭",  // 59 speaker
    "冰雹",  // 60 (row 61) hail
    "標籤",  // 61 (row 62) tab
    "檯燈",  // 62 (row 63) lamp
    "手",  // 63 (row 64) hand
    "花",  // 64 (row 66) flower
    "音樂",  // 65 (row 67) music
    "男人",  // 66 (row 68) man
    "螺絲",  // 67 (row 69) screw
    "房間",  // 68 (row 70) room
    "帆船",  // 69 (row 71) sailboat
    "奶奶",  // 70 (row 72) grandmother
    "爺爺",  // 71 (row 73) grandfather
    "棍子",  // 72 (row 74) stick
    "衛星",  // 73 (row 75) satellite
    "寺廟",  // 74 (row 76) temple
    "鏡片",  // 75 (row 77) lenses
    "原子筆",  // 76 (row 78) pen
    "盤子",  // 77 (row 79) plate
    "雲朵",  // 78 (row 80) cloud
    "政府",  // 79 (row 81) government
    "瓶子",  // 80 (row 82) bottle
    "城堡",  // 81 (row 83) castle
    "小矮人",  // 82 (row 84) dwarf
    "房子",  // 83 (row 85) house
    "人",  // 84 (row 87) person
    "行星",  // 85 (row 88) planet
    "電視",  // 86 (row 89) television
    "手套",  // 87 (row 90) gloves
    "金屬",  // 88 (row 91) metal
    "電話",  // 89 (row 92) phone
    "投影機",  // 90 (row 93) projector
    "猴子",  // 91 (row 94) mono
    "短袖",  // 92 (row 95) T-shirt
    "砂輪",  // 93 (row 96) Grinding wheel
    "油",  // 94 (row 97) Oil
    "衣架",  // 95 (row 98) Hanger
    "拍賣",  // 96 (row 99) auction
    "辯論",  // 97 (row 100) debate
    "戒指",  // 98 (row 101) ring
    "噪音",  // 99 (row 102) noise
    "牆壁",  // 100 (row 103) wall
    "電鑽",  // 101 (row 104) drill
    "工具",  // 102 (row 105) tool
    "字母",  // 103 (row 106) letters
    "巧克力",  // 104 (row 107) chocolate
    "眼鏡",  // 105 (row 108) glasses
    "印表機",  // 106 (row 109) printer
    "糖果",  // 107 (row 110) candy
    "燈光",  // 108 (row 111) lights
    "痛苦",  // 109 (row 112) anguish
    "鞋子",  // 110 (row 113) shoe
    "炸彈",  // 111 (row 114) bomb
    "雨",  // 112 (row 115) rain
    "眼睛",  // 113 (row 116) eye
    "領帶",  // 114 (row 117) tie
    "報紙",  // 115 (row 118) newspaper
    "牙齒",  // 116 (row 119) tooth
    "吻痕",  // 117 (row 120) hickey
    "潛水員",  // 118 (row 121) diver
    "辦公室",  // 119 (row 122) office
    "百葉窗",  // 120 (row 123) shutter
    "門",  // 121 (row 124) door
    "叔叔",  // 122 (row 125) uncle
    "椅子",  // 123 (row 126) chair
    "沙拉",  // 124 (row 127) salad
    "草原",  // 125 (row 128) prairie
    "動物園",  // 126 (row 129) zoo
    "候選人",  // 127 (row 130) candidate
    "運動",  // 128 (row 131) sport
    "容器",  // 129 (row 132) container
    "日記",  // 130 (row 133) diaries
    "攝影",  // 131 (row 134) photography
    "鳥",  // 132 (row 135) bird
    "鐵",  // 133 (row 136) iron
    "避難所",  // 134 (row 137) refuge
    "褲子",  // 135 (row 138) pants
    "肉",  // 136 (row 140) meat
    "雪",  // 137 (row 141) snow
    "濕度",  // 138 (row 143) humidity
    "手槍",  // 139 (row 144) pistol
    "部門",  // 140 (row 145) department
    "悲傷",  // 141 (row 146) sadness
    "河馬",  // 142 (row 147) hippopotamus
    "沙發",  // 143 (row 148) sofa
    "床",  // 144 (row 149) bed
    "樹",  // 145 (row 150) tree
    "零用錢",  // 146 (row 151) allowance
    "夾克",  // 147 (row 152) jacket
    "演講",  // 148 (row 153) speech
    "汽車",  // 149 (row 154) car
    "皮帶",  // 150 (row 155) belt
    "芝麻菜",  // 151 (row 156) arugula
    "名人",  // 152 (row 157) famous
    "木頭",  // 153 (row 158) wood
    "扁豆",  // 154 (row 159) lentils
    "公寓",  // 155 (row 160) flat
    "公事包",  // 156 (row 161) briefcase
    "手錶",  // 157 (row 162) watch
    "議員",  // 158 (row 163) deputy
    "刀子",  // 159 (row 164) knife
    "體香劑",  // 160 (row 165) deodorant
    "掛鎖",  // 161 (row 166) padlock
    "光",  // 162 (row 167) light
    "山",  // 163 (row 168) mountains
    "收音機",  // 164 (row 170) radio
    "弓",  // 165 (row 171) bow
    "箱子",  // 166 (row 172) box
    "炎熱",  // 167 (row 173) heat
    "派對",  // 168 (row 174) party
    "劇院",  // 169 (row 175) theater
    "牛排",  // 170 (row 176) steak
    "子彈",  // 171 (row 178) bullet
    "耳機",  // 172 (row 179) headphones
    "開罐器",  // 173 (row 180) can opener
    "安排",  // 174 (row 181) arrangement
    "空氣",  // 175 (row 183) air
    "桌子",  // 176 (row 184) table
    "棉絮",  // 177 (row 188) fluff
    "球體",  // 178 (row 190) sphere
    "週邊設備",  // 179 (row 191) peripheral
    "動物",  // 180 (row 192) animal
    "角落",  // 181 (row 193) corner
    "安全帽",  // 182 (row 195) helmet
    "游泳池",  // 183 (row 196) pools
    "青草",  // 184 (row 197) grass
    "筆記本",  // 185 (row 198) notebook
    "植物",  // 186 (row 199) plant
    "阿根廷",  // 187 (row 200) Argentina
    "波蘭",  // 188 (row 201) Poland
    "原子",  // 189 (row 202) atom
    "杯墊",  // 190 (row 203) coasters
    "伯利恆",  // 191 (row 204) Bethlehem
    "餅乾",  // 192 (row 205) cookie
    "程式",  // 193 (row 206) program
    "紐扣",  // 194 (row 210) button
    "化學",  // 195 (row 212) chemistry
    "巴西",  // 196 (row 213) Brazil
    "紙張",  // 197 (row 214) sheet
    "長方形",  // 198 (row 215) rectangle
    "布魯塞爾",  // 199 (row 216) Brussels
    "點子",  // 200 (row 217) idea
    "衣服",  // 201 (row 218) clothing
    "電纜",  // 202 (row 219) cable
    "計算機",  // 203 (row 221) calculator
    "玩具",  // 204 (row 222) toy
    "資料夾",  // 205 (row 224) folder
    "錢包",  // 206 (row 227) wallet
    "拉科魯尼亞",  // 207 (row 228) Coruña
    "污垢",  // 208 (row 229) dirt
    "手機",  // 209 (row 230) cell phone
    "鸚鵡",  // 210 (row 231) parrots
    "物質",  // 211 (row 232) substance
    "門鎖",  // 212 (row 233) lock
    "路易斯安那",  // 213 (row 234) Louisiana
    "觀眾",  // 214 (row 235) viewer
    "春天",  // 215 (row 237) spring
    "智利",  // 216 (row 239) Chile
    "土地",  // 217 (row 240) land
    "陵墓",  // 218 (row 242) mausoleum
    "老虎",  // 219 (row 243) tiger
    "圓形",  // 220 (row 244) circle
    "城市",  // 221 (row 247) city
    "墨西哥",  // 222 (row 248) Mexico
    "工人",  // 223 (row 249) worker
    "李子",  // 224 (row 250) plum
    "分子",  // 225 (row 251) molecule
    "工作",  // 226 (row 252) work
    "清晰",  // 227 (row 253) clarity
    "三角形",  // 228 (row 254) triangle
    "康乃馨",  // 229 (row 255) carnation
    "家具",  // 230 (row 256) piece of furniture
    "鬱金香",  // 231 (row 257) tulip
    "比賽",  // 232 (row 258) competition
    "廚具",  // 233 (row 259) utensil
    "筆記",  // 234 (row 261) notes
    "杯子",  // 235 (row 262) glass
    "繩子",  // 236 (row 263) string
    "紐約",  // 237 (rows 264 and 265) New York
    "丹麥",  // 238 (row 267) Denmark
    "玻璃",  // 239 (row 269) glass
    "座位",  // 240 (row 270) seat
    "小提琴",  // 241 (row 271) violin
    "爵士鼓",  // 242 (row 272) drums
    "巴黎",  // 243 (row 273) Paris
    "拜訪",  // 244 (row 274) visit
    "貓頭鷹",  // 245 (row 275) owl
    "鬣狗",  // 246 (row 276) hyena
    "蜥蜴",  // 247 (row 277) lizard
    "猞猁",  // 248 (row 278) lynx
    "河狸",  // 249 (row 279) beaver
    "毒蛇",  // 250 (row 280) viper
    "蟒蛇",  // 251 (row 281) boa
    "狐狸",  // 252 (row 283) fox
    "大象",  // 253 (row 284) elephant
    "老鼠",  // 254 (row 285) rat
    "滑鼠",  // 255 (row 286) mouse
    "土撥鼠",  // 256 (row 287) marmot
    "黑豹",  // 257 (row 288) panther
    "鹿",  // 258 (row 289) deer
    "駝鹿",  // 259 (row 290) moose
    "大猩猩",  // 260 (row 291) gorilla
    "變色龍",  // 261 (row 292) chameleon
    "驢子",  // 262 (row 293) donkey
    "母雞",  // 263 (row 294) chicken
    "鬣蜥",  // 264 (row 295) iguana
    "獵鷹",  // 265 (row 296) falcon
    "青蛙",  // 266 (row 297) frog
    "小羊駝",  // 267 (row 298) vicuña
    "企鵝",  // 268 (row 299) penguin
    "鴨子",  // 269 (row 301) duck
    "山羊",  // 270 (row 302) goat
    "烏鴉",  // 271 (row 303) crow
    "原駝",  // 272 (row 304) guanaco
    "巨嘴鳥",  // 273 (row 305) toucan
    "野兔",  // 274 (row 306) hare
    "禿鷹",  // 275 (row 307) vulture
    "貘",  // 276 (row 308) tapir
    "負鼠",  // 277 (row 309) opossum
    "長頸鹿",  // 278 (row 310) giraffe
    "虎皮鸚鵡",  // 279 (row 311) parakeet
    "螃蟹",  // 280 (row 312) crab
    "豬",  // 281 (row 313) pig
    "鱷魚",  // 282 (row 314) alligator
    "螞蟻",  // 283 (row 315) ant
    "斑馬",  // 284 (row 316) zebra
    "袋鼠",  // 285 (row 317) kangaroo
    "蟲子",  // 286 (row 318) worm
    "狼蛛",  // 287 (row 319) tarantula
    "鴿子",  // 288 (row 320) pigeon
    "水獺",  // 289 (row 321) otter
    "紅毛猩猩",  // 290 (row 322) orangutan
    "美洲獅",  // 291 (row 323) puma
    "樹懶",  // 292 (row 324) lazy
    "野豬",  // 293 (row 325) boar
    "野牛",  // 294 (row 326) bison
    "蒼蠅",  // 295 (row 327) fly
    "豪豬",  // 296 (row 329) porcupine
    "蜂鳥",  // 297 (row 330) hummingbird
    "花豹",  // 298 (row 331) leopard
    "烏龜",  // 299 (row 332) turtle
    "海豹",  // 300 (row 333) seal
    "賓果",  // 301 (row 334) bingo
    "虎貓",  // 302 (row 335) ocelot
    "美麗",  // 303 (row 336) beauty
    "懷疑",  // 304 (row 337) skepticism
    "懷舊",  // 305 (row 338) nostalgia
    "誘惑",  // 306 (row 339) temptation
    "國家",  // 307 (row 340) nation
    "靈性",  // 308 (row 341) spirituality
    "無限",  // 309 (row 342) infinity
    "貧窮",  // 310 (row 343) poverty
    "飢餓",  // 311 (row 344) hunger
    "傲慢",  // 312 (row 345) arrogance
    "暴食",  // 313 (row 346) gluttony
    "陪伴",  // 314 (row 347) companionship
    "恐怖",  // 315 (row 348) terror
    "想像力",  // 316 (row 349) imagination
    "信仰",  // 317 (row 350) faith
    "執念",  // 318 (row 351) obsession
    "甜蜜",  // 319 (row 352) sweetness
    "苦澀",  // 320 (row 353) bitterness
    "真理",  // 321 (row 354) truth
    "和平",  // 322 (row 355) peace
    "戰爭",  // 323 (row 356) war
    "懶惰",  // 324 (row 357) laziness
    "狂怒",  // 325 (row 358) rage
    "創意",  // 326 (row 359) creativity
    "希望",  // 327 (row 361) hope
    "純潔",  // 328 (row 362) purity
    "嗜好",  // 329 (row 363) hobby
    "活力",  // 330 (row 364) vitality
    "尊重",  // 331 (row 365) respect
    "色慾",  // 332 (row 366) lust
    "宗教",  // 333 (row 367) religion
    "財富",  // 334 (row 368) wealth
    "激情",  // 335 (row 369) passion
    "孤獨",  // 336 (row 370) loneliness
    "嚴厲",  // 337 (row 371) harshness
    "狡猾",  // 338 (row 372) cunning
    "慈悲",  // 339 (row 373) mercy
    "粗糙",  // 340 (row 374) roughness
    "邪惡",  // 341 (row 376) evil
    "夏天",  // 342 (row 377) summer
    "醜陋",  // 343 (row 378) ugliness
    "恐懼",  // 344 (row 379) fear
    "秋天",  // 345 (row 380) autumn
    "美德",  // 346 (row 381) virtue
    "正義",  // 347 (row 382) justice
    "冬天",  // 348 (row 383) winter
    "誠實",  // 349 (row 384) honesty
    "不公",  // 350 (row 385) injustice
    "智力",  // 351 (row 387) intelligence
    "機智",  // 352 (row 388) ingenuity
    "富足",  // 353 (row 389) abundance
    "想法",  // 354 (row 390) thought
    "憤怒",  // 355 (row 391) anger
    "匱乏",  // 356 (row 392) scarcity
    "推理",  // 357 (row 393) reasoning
    "權力",  // 358 (row 394) power
    "矛盾",  // 359 (row 395) contradiction
    "虐待",  // 360 (row 396) abuse
    "健康",  // 361 (row 397) health
    "多樣性",  // 362 (row 398) diversity
    "關愛",  // 363 (row 399) affection
    "團結",  // 364 (row 400) solidarity
    "生物多樣性",  // 365 (row 401) biodiversity
    "喜悅",  // 366 (row 402) joy
    "怨恨",  // 367 (row 403) rancor
    "動作",  // 368 (row 404) movement
    "野心",  // 369 (row 405) ambition
    "節制",  // 370 (row 406) temperance
    "接納",  // 371 (row 407) acceptance
    "愛情",  // 372 (row 408) love
    "表現",  // 373 (row 410) performance
    "友誼",  // 374 (row 411) friendship
    "焦慮",  // 375 (row 413) anxiety
    "仇恨",  // 376 (row 414) hate
    "時間",  // 377 (row 415) time
    "高貴",  // 378 (row 416) nobility
    "疼痛",  // 379 (row 417) pain
    "戲劇",  // 380 (row 418) drama
    "智慧",  // 381 (row 419) wisdom
    "平靜",  // 382 (row 422) serenity
    "確定性",  // 383 (row 423) certainty
    "運氣",  // 384 (row 424) luck
    "復仇",  // 385 (row 425) revenge
    "魅力",  // 386 (row 426) charism
    "溫柔",  // 387 (row 428) tenderness
    "快樂",  // 388 (row 429) happy
    "勇氣",  // 389 (row 430) bravery
    "責任",  // 390 (row 431) responsibility
    "愚蠢",  // 391 (row 433) idiocy
    "信念",  // 392 (row 435) belief
    "童年",  // 393 (row 436) childhood
    "祖國",  // 394 (row 437) homeland
    "慾望",  // 395 (row 438) desire
    "謊言",  // 396 (row 439) lie
    "典禮",  // 397 (row 440) ceremony
    "教條",  // 398 (row 441) dogma
    "科學",  // 399 (row 442) science
    "儀式",  // 400 (row 443) ritual
    "貪婪",  // 401 (row 444) greed
    "靈魂",  // 402 (row 445) soul
    "草木",  // 403 (row 446) greenery
    "同理心",  // 404 (row 447) empathy
    "品質",  // 405 (row 448) quality
    "肥胖",  // 406 (row 449) fatness
    "自我",  // 407 (row 450) ego
    "高度",  // 408 (row 452) height
};

static_assert(std::size(kTexts) == 409);
constexpr auto kJoined = join_lines<joined_size(kTexts)>(kTexts);
constexpr std::size_t kCount = std::size(kTexts);

}  // namespace

JoinedList chinese_traditional_texts() { return {std::string_view(kJoined.data(), kJoined.size()), kCount}; }

}  // namespace vantrel::words
