// Chinese secret words in simplified characters, as written in mainland China, one entry a line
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
// It holds the same concepts in the same order as the Traditional list; the two differ in script,
// and in the word itself where Taiwan and the mainland name a thing differently.
#include "game/words/lists.h"

namespace vantrel::words {
namespace {

constexpr std::string_view kTexts[] = {
    "电脑",  // 0 Computer
    "银行",  // 1 Bank
    "红色",  // 2 Red
    "烧烤",  // 3 Barbecue
    "萤火虫",  // 4 Firefly
    "显示器",  // 5 Monitor
    "哲学家",  // 6 Philosopher
    "钢铁",  // 7 Steel
    "晶体管",  // 8 Transistor
    "海绵",  // 9 Sponge
    "回文",  // 10 Capicua
    "类型",  // 11 Genre
    "屁股",  // 12 Ass
    "西班牙",  // 13 Spain
    "奶油",  // 14 cream
    "咖啡",  // 15 coffee
    "星星",  // 16 star
    "爆炸",  // 17 explosion
    "吉他",  // 18 guitar
    "塑料",  // 19 plastic
    "剃须刀",  // 20 razor
    "锤子",  // 21 hammer
    "书",  // 22 books
    "铅笔",  // 23 pencil
    "铝",  // 24 aluminum
    "船",  // 25 boat
    "信件",  // 26 letter
    "蕾丝",  // 27 lace
    "窗户",  // 28 window
    "书店",  // 29 bookstore
    "声音",  // 30 sound
    "大学",  // 31 university
    "轮子",  // 32 wheel
    "狗",  // 33 dog
    "钥匙",  // 34 keys
    "衬衫",  // 35 shirt
    "头发",  // 36 hair
    "爸爸",  // 37 dad
    "扶手椅",  // 38 armchair
    "幸福",  // 39 happiness
    "婴儿床",  // 40 cot
    "键盘",  // 41 keyboard
    "餐巾",  // 42 napkin
    "学校",  // 43 school
    "屏幕",  // 44 screen
    "太阳",  // 45 sun
    "手肘",  // 46 elbow
    "叉子",  // 47 fork
    "统计",  // 48 statistics
    "地图",  // 49 map
    "水",  // 50 water
    "消息",  // 51 message
    "青柠",  // 52 lime
    "火箭",  // 53 rocket
    "国王",  // 54 king
    "大楼",  // 55 building
    "草坪",  // 56 lawn
    "总统",  // 57 presidency
    "树叶",  // 58 leaves
    "音箱",  // 59 speaker
    "冰雹",  // 60 (row 61) hail
    "标签",  // 61 (row 62) tab
    "台灯",  // 62 (row 63) lamp
    "手",  // 63 (row 64) hand
    "花",  // 64 (row 66) flower
    "音乐",  // 65 (row 67) music
    "男人",  // 66 (row 68) man
    "螺丝",  // 67 (row 69) screw
    "房间",  // 68 (row 70) room
    "帆船",  // 69 (row 71) sailboat
    "奶奶",  // 70 (row 72) grandmother
    "爷爷",  // 71 (row 73) grandfather
    "棍子",  // 72 (row 74) stick
    "卫星",  // 73 (row 75) satellite
    "寺庙",  // 74 (row 76) temple
    "镜片",  // 75 (row 77) lenses
    "圆珠笔",  // 76 (row 78) pen
    "盘子",  // 77 (row 79) plate
    "云朵",  // 78 (row 80) cloud
    "政府",  // 79 (row 81) government
    "瓶子",  // 80 (row 82) bottle
    "城堡",  // 81 (row 83) castle
    "小矮人",  // 82 (row 84) dwarf
    "房子",  // 83 (row 85) house
    "人",  // 84 (row 87) person
    "行星",  // 85 (row 88) planet
    "电视",  // 86 (row 89) television
    "手套",  // 87 (row 90) gloves
    "金属",  // 88 (row 91) metal
    "电话",  // 89 (row 92) phone
    "投影仪",  // 90 (row 93) projector
    "猴子",  // 91 (row 94) mono
    "短袖",  // 92 (row 95) T-shirt
    "砂轮",  // 93 (row 96) Grinding wheel
    "油",  // 94 (row 97) Oil
    "衣架",  // 95 (row 98) Hanger
    "拍卖",  // 96 (row 99) auction
    "辩论",  // 97 (row 100) debate
    "戒指",  // 98 (row 101) ring
    "噪音",  // 99 (row 102) noise
    "墙壁",  // 100 (row 103) wall
    "电钻",  // 101 (row 104) drill
    "工具",  // 102 (row 105) tool
    "字母",  // 103 (row 106) letters
    "巧克力",  // 104 (row 107) chocolate
    "眼镜",  // 105 (row 108) glasses
    "打印机",  // 106 (row 109) printer
    "糖果",  // 107 (row 110) candy
    "灯光",  // 108 (row 111) lights
    "痛苦",  // 109 (row 112) anguish
    "鞋子",  // 110 (row 113) shoe
    "炸弹",  // 111 (row 114) bomb
    "雨",  // 112 (row 115) rain
    "眼睛",  // 113 (row 116) eye
    "领带",  // 114 (row 117) tie
    "报纸",  // 115 (row 118) newspaper
    "牙齿",  // 116 (row 119) tooth
    "吻痕",  // 117 (row 120) hickey
    "潜水员",  // 118 (row 121) diver
    "办公室",  // 119 (row 122) office
    "百叶窗",  // 120 (row 123) shutter
    "门",  // 121 (row 124) door
    "叔叔",  // 122 (row 125) uncle
    "椅子",  // 123 (row 126) chair
    "沙拉",  // 124 (row 127) salad
    "草原",  // 125 (row 128) prairie
    "动物园",  // 126 (row 129) zoo
    "候选人",  // 127 (row 130) candidate
    "运动",  // 128 (row 131) sport
    "容器",  // 129 (row 132) container
    "日记",  // 130 (row 133) diaries
    "摄影",  // 131 (row 134) photography
    "鸟",  // 132 (row 135) bird
    "铁",  // 133 (row 136) iron
    "避难所",  // 134 (row 137) refuge
    "裤子",  // 135 (row 138) pants
    "肉",  // 136 (row 140) meat
    "雪",  // 137 (row 141) snow
    "湿度",  // 138 (row 143) humidity
    "手枪",  // 139 (row 144) pistol
    "部门",  // 140 (row 145) department
    "悲伤",  // 141 (row 146) sadness
    "河马",  // 142 (row 147) hippopotamus
    "沙发",  // 143 (row 148) sofa
    "床",  // 144 (row 149) bed
    "树",  // 145 (row 150) tree
    "零花钱",  // 146 (row 151) allowance
    "夹克",  // 147 (row 152) jacket
    "演讲",  // 148 (row 153) speech
    "汽车",  // 149 (row 154) car
    "皮带",  // 150 (row 155) belt
    "芝麻菜",  // 151 (row 156) arugula
    "名人",  // 152 (row 157) famous
    "木头",  // 153 (row 158) wood
    "扁豆",  // 154 (row 159) lentils
    "公寓",  // 155 (row 160) flat
    "公文包",  // 156 (row 161) briefcase
    "手表",  // 157 (row 162) watch
    "议员",  // 158 (row 163) deputy
    "刀子",  // 159 (row 164) knife
    "止汗露",  // 160 (row 165) deodorant
    "挂锁",  // 161 (row 166) padlock
    "光",  // 162 (row 167) light
    "山",  // 163 (row 168) mountains
    "收音机",  // 164 (row 170) radio
    "弓",  // 165 (row 171) bow
    "箱子",  // 166 (row 172) box
    "炎热",  // 167 (row 173) heat
    "派对",  // 168 (row 174) party
    "剧院",  // 169 (row 175) theater
    "牛排",  // 170 (row 176) steak
    "子弹",  // 171 (row 178) bullet
    "耳机",  // 172 (row 179) headphones
    "开罐器",  // 173 (row 180) can opener
    "安排",  // 174 (row 181) arrangement
    "空气",  // 175 (row 183) air
    "桌子",  // 176 (row 184) table
    "棉絮",  // 177 (row 188) fluff
    "球体",  // 178 (row 190) sphere
    "外设",  // 179 (row 191) peripheral
    "动物",  // 180 (row 192) animal
    "角落",  // 181 (row 193) corner
    "头盔",  // 182 (row 195) helmet
    "游泳池",  // 183 (row 196) pools
    "青草",  // 184 (row 197) grass
    "笔记本",  // 185 (row 198) notebook
    "植物",  // 186 (row 199) plant
    "阿根廷",  // 187 (row 200) Argentina
    "波兰",  // 188 (row 201) Poland
    "原子",  // 189 (row 202) atom
    "杯垫",  // 190 (row 203) coasters
    "伯利恒",  // 191 (row 204) Bethlehem
    "饼干",  // 192 (row 205) cookie
    "程序",  // 193 (row 206) program
    "纽扣",  // 194 (row 210) button
    "化学",  // 195 (row 212) chemistry
    "巴西",  // 196 (row 213) Brazil
    "纸张",  // 197 (row 214) sheet
    "长方形",  // 198 (row 215) rectangle
    "布鲁塞尔",  // 199 (row 216) Brussels
    "点子",  // 200 (row 217) idea
    "衣服",  // 201 (row 218) clothing
    "电缆",  // 202 (row 219) cable
    "计算器",  // 203 (row 221) calculator
    "玩具",  // 204 (row 222) toy
    "文件夹",  // 205 (row 224) folder
    "钱包",  // 206 (row 227) wallet
    "拉科鲁尼亚",  // 207 (row 228) Coruña
    "污垢",  // 208 (row 229) dirt
    "手机",  // 209 (row 230) cell phone
    "鹦鹉",  // 210 (row 231) parrots
    "物质",  // 211 (row 232) substance
    "门锁",  // 212 (row 233) lock
    "路易斯安那",  // 213 (row 234) Louisiana
    "观众",  // 214 (row 235) viewer
    "春天",  // 215 (row 237) spring
    "智利",  // 216 (row 239) Chile
    "土地",  // 217 (row 240) land
    "陵墓",  // 218 (row 242) mausoleum
    "老虎",  // 219 (row 243) tiger
    "圆形",  // 220 (row 244) circle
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
    "郁金香",  // 231 (row 257) tulip
    "比赛",  // 232 (row 258) competition
    "厨具",  // 233 (row 259) utensil
    "笔记",  // 234 (row 261) notes
    "杯子",  // 235 (row 262) glass
    "绳子",  // 236 (row 263) string
    "纽约",  // 237 (rows 264 and 265) New York
    "丹麦",  // 238 (row 267) Denmark
    "玻璃",  // 239 (row 269) glass
    "座位",  // 240 (row 270) seat
    "小提琴",  // 241 (row 271) violin
    "架子鼓",  // 242 (row 272) drums
    "巴黎",  // 243 (row 273) Paris
    "拜访",  // 244 (row 274) visit
    "猫头鹰",  // 245 (row 275) owl
    "鬣狗",  // 246 (row 276) hyena
    "蜥蜴",  // 247 (row 277) lizard
    "猞猁",  // 248 (row 278) lynx
    "河狸",  // 249 (row 279) beaver
    "毒蛇",  // 250 (row 280) viper
    "蟒蛇",  // 251 (row 281) boa
    "狐狸",  // 252 (row 283) fox
    "大象",  // 253 (row 284) elephant
    "老鼠",  // 254 (row 285) rat
    "鼠标",  // 255 (row 286) mouse
    "土拨鼠",  // 256 (row 287) marmot
    "黑豹",  // 257 (row 288) panther
    "鹿",  // 258 (row 289) deer
    "驼鹿",  // 259 (row 290) moose
    "大猩猩",  // 260 (row 291) gorilla
    "变色龙",  // 261 (row 292) chameleon
    "驴子",  // 262 (row 293) donkey
    "母鸡",  // 263 (row 294) chicken
    "鬣蜥",  // 264 (row 295) iguana
    "猎鹰",  // 265 (row 296) falcon
    "青蛙",  // 266 (row 297) frog
    "小羊驼",  // 267 (row 298) vicuña
    "企鹅",  // 268 (row 299) penguin
    "鸭子",  // 269 (row 301) duck
    "山羊",  // 270 (row 302) goat
    "乌鸦",  // 271 (row 303) crow
    "原驼",  // 272 (row 304) guanaco
    "巨嘴鸟",  // 273 (row 305) toucan
    "野兔",  // 274 (row 306) hare
    "秃鹫",  // 275 (row 307) vulture
    "貘",  // 276 (row 308) tapir
    "负鼠",  // 277 (row 309) opossum
    "长颈鹿",  // 278 (row 310) giraffe
    "虎皮鹦鹉",  // 279 (row 311) parakeet
    "螃蟹",  // 280 (row 312) crab
    "猪",  // 281 (row 313) pig
    "鳄鱼",  // 282 (row 314) alligator
    "蚂蚁",  // 283 (row 315) ant
    "斑马",  // 284 (row 316) zebra
    "袋鼠",  // 285 (row 317) kangaroo
    "虫子",  // 286 (row 318) worm
    "狼蛛",  // 287 (row 319) tarantula
    "鸽子",  // 288 (row 320) pigeon
    "水獭",  // 289 (row 321) otter
    "猩猩",  // 290 (row 322) orangutan
    "美洲狮",  // 291 (row 323) puma
    "树懒",  // 292 (row 324) lazy
    "野猪",  // 293 (row 325) boar
    "野牛",  // 294 (row 326) bison
    "苍蝇",  // 295 (row 327) fly
    "豪猪",  // 296 (row 329) porcupine
    "蜂鸟",  // 297 (row 330) hummingbird
    "花豹",  // 298 (row 331) leopard
    "乌龟",  // 299 (row 332) turtle
    "海豹",  // 300 (row 333) seal
    "宾果",  // 301 (row 334) bingo
    "虎猫",  // 302 (row 335) ocelot
    "美丽",  // 303 (row 336) beauty
    "怀疑",  // 304 (row 337) skepticism
    "怀旧",  // 305 (row 338) nostalgia
    "诱惑",  // 306 (row 339) temptation
    "国家",  // 307 (row 340) nation
    "灵性",  // 308 (row 341) spirituality
    "无限",  // 309 (row 342) infinity
    "贫穷",  // 310 (row 343) poverty
    "饥饿",  // 311 (row 344) hunger
    "傲慢",  // 312 (row 345) arrogance
    "暴食",  // 313 (row 346) gluttony
    "陪伴",  // 314 (row 347) companionship
    "恐怖",  // 315 (row 348) terror
    "想象力",  // 316 (row 349) imagination
    "信仰",  // 317 (row 350) faith
    "执念",  // 318 (row 351) obsession
    "甜蜜",  // 319 (row 352) sweetness
    "苦涩",  // 320 (row 353) bitterness
    "真理",  // 321 (row 354) truth
    "和平",  // 322 (row 355) peace
    "战争",  // 323 (row 356) war
    "懒惰",  // 324 (row 357) laziness
    "狂怒",  // 325 (row 358) rage
    "创意",  // 326 (row 359) creativity
    "希望",  // 327 (row 361) hope
    "纯洁",  // 328 (row 362) purity
    "爱好",  // 329 (row 363) hobby
    "活力",  // 330 (row 364) vitality
    "尊重",  // 331 (row 365) respect
    "色欲",  // 332 (row 366) lust
    "宗教",  // 333 (row 367) religion
    "财富",  // 334 (row 368) wealth
    "激情",  // 335 (row 369) passion
    "孤独",  // 336 (row 370) loneliness
    "严厉",  // 337 (row 371) harshness
    "狡猾",  // 338 (row 372) cunning
    "慈悲",  // 339 (row 373) mercy
    "粗糙",  // 340 (row 374) roughness
    "邪恶",  // 341 (row 376) evil
    "夏天",  // 342 (row 377) summer
    "丑陋",  // 343 (row 378) ugliness
    "恐惧",  // 344 (row 379) fear
    "秋天",  // 345 (row 380) autumn
    "美德",  // 346 (row 381) virtue
    "正义",  // 347 (row 382) justice
    "冬天",  // 348 (row 383) winter
    "诚实",  // 349 (row 384) honesty
    "不公",  // 350 (row 385) injustice
    "智力",  // 351 (row 387) intelligence
    "机智",  // 352 (row 388) ingenuity
    "富足",  // 353 (row 389) abundance
    "想法",  // 354 (row 390) thought
    "愤怒",  // 355 (row 391) anger
    "匮乏",  // 356 (row 392) scarcity
    "推理",  // 357 (row 393) reasoning
    "权力",  // 358 (row 394) power
    "矛盾",  // 359 (row 395) contradiction
    "虐待",  // 360 (row 396) abuse
    "健康",  // 361 (row 397) health
    "多样性",  // 362 (row 398) diversity
    "关爱",  // 363 (row 399) affection
    "团结",  // 364 (row 400) solidarity
    "生物多样性",  // 365 (row 401) biodiversity
    "喜悦",  // 366 (row 402) joy
    "怨恨",  // 367 (row 403) rancor
    "动作",  // 368 (row 404) movement
    "野心",  // 369 (row 405) ambition
    "节制",  // 370 (row 406) temperance
    "接纳",  // 371 (row 407) acceptance
    "爱情",  // 372 (row 408) love
    "表现",  // 373 (row 410) performance
    "友谊",  // 374 (row 411) friendship
    "焦虑",  // 375 (row 413) anxiety
    "仇恨",  // 376 (row 414) hate
    "时间",  // 377 (row 415) time
    "高贵",  // 378 (row 416) nobility
    "疼痛",  // 379 (row 417) pain
    "戏剧",  // 380 (row 418) drama
    "智慧",  // 381 (row 419) wisdom
    "平静",  // 382 (row 422) serenity
    "确定性",  // 383 (row 423) certainty
    "运气",  // 384 (row 424) luck
    "复仇",  // 385 (row 425) revenge
    "魅力",  // 386 (row 426) charism
    "温柔",  // 387 (row 428) tenderness
    "快乐",  // 388 (row 429) happy
    "勇气",  // 389 (row 430) bravery
    "责任",  // 390 (row 431) responsibility
    "愚蠢",  // 391 (row 433) idiocy
    "信念",  // 392 (row 435) belief
    "童年",  // 393 (row 436) childhood
    "祖国",  // 394 (row 437) homeland
    "欲望",  // 395 (row 438) desire
    "谎言",  // 396 (row 439) lie
    "典礼",  // 397 (row 440) ceremony
    "教条",  // 398 (row 441) dogma
    "科学",  // 399 (row 442) science
    "仪式",  // 400 (row 443) ritual
    "贪婪",  // 401 (row 444) greed
    "灵魂",  // 402 (row 445) soul
    "草木",  // 403 (row 446) greenery
    "同理心",  // 404 (row 447) empathy
    "质量",  // 405 (row 448) quality
    "肥胖",  // 406 (row 449) fatness
    "自我",  // 407 (row 450) ego
    "高度",  // 408 (row 452) height
};

static_assert(std::size(kTexts) == 409);
constexpr auto kJoined = join_lines<joined_size(kTexts)>(kTexts);
constexpr std::size_t kCount = std::size(kTexts);

}  // namespace

JoinedList chinese_simplified_texts() { return {std::string_view(kJoined.data(), kJoined.size()), kCount}; }

}  // namespace vantrel::words
