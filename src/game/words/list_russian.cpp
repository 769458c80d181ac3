// Russian secret words, one entry a line with its index and the English master row it
// translates. Entries are shown exactly as written here: leading and trailing spaces are part of
// the word.
// Master rows 202 to 209 have no entry here: from index 202 on, index i translates row i + 8.
#include "game/words/lists.h"

namespace vantrel::words {
namespace {

constexpr std::string_view kTexts[] = {
    "Компьютер",  // 0 Computer
    "Банк",  // 1 Bank
    "Красный",  // 2 Red
    "Барбекю",  // 3 Barbecue
    "Светлячок",  // 4 Firefly
    "Монитор",  // 5 Monitor
    "Философ",  // 6 Philosopher
    "Сталь",  // 7 Steel
    "Транзистор",  // 8 Transistor
    "Губка",  // 9 Sponge
    "Капикуа",  // 10 Capicua
    "Жанр",  // 11 Genre
    "Задница",  // 12 Ass
    "Испания",  // 13 Spain
    "крем",  // 14 cream
    "кофе",  // 15 coffee
    "звезда",  // 16 star
    "взрыв",  // 17 explosion
    "гитара",  // 18 guitar
    "пластик",  // 19 plastic
    "бритва",  // 20 razor
    "молоток",  // 21 hammer
    "книги",  // 22 books
    "карандаш",  // 23 pencil
    "алюминий",  // 24 aluminum
    "лодка",  // 25 boat
    "письмо",  // 26 letter
    "кружево",  // 27 lace
    "окно",  // 28 window
    "книжный магазин",  // 29 bookstore
    "звук",  // 30 sound
    "университет",  // 31 university
    "колесо",  // 32 wheel
    "собака",  // 33 dog
    "ключи",  // 34 keys
    "рубашка",  // 35 shirt
    "волосы",  // 36 hair
    "папа",  // 37 dad
    "кресло",  // 38 armchair
    "счастье",  // 39 happiness
    "кроватка",  // 40 cot
    "клавиатура",  // 41 keyboard
    "салфетка",  // 42 napkin
    "школа",  // 43 school
    "экран",  // 44 screen
    "солнце",  // 45 sun
    "локоть",  // 46 elbow
    "вилка",  // 47 fork
    "статистика",  // 48 statistics
    "карта",  // 49 map
    "вода",  // 50 water
    "сообщение",  // 51 message
    "лайм",  // 52 lime
    "ракета",  // 53 rocket
    "король",  // 54 king
    "здание",  // 55 building
    "газон",  // 56 lawn
    "президентство",  // 57 presidency
    "листья",  // 58 leaves
    "колонка",  // 59 speaker
    "школа",  // 60 school
    "град",  // 61 hail
    "вкладка",  // 62 tab
    "лампа",  // 63 lamp
    "рука",  // 64 hand
    "монитор",  // 65 monitor
    "цветок",  // 66 flower
    "музыка",  // 67 music
    "мужчина",  // 68 man
    "винт",  // 69 screw
    "комната",  // 70 room
    "парусник",  // 71 sailboat
    "бабушка",  // 72 grandmother
    "дедушка",  // 73 grandfather
    "палка",  // 74 stick
    "спутник",  // 75 satellite
    "храм",  // 76 temple
    "линзы",  // 77 lenses
    "ручка",  // 78 pen
    "тарелка",  // 79 plate
    "облако",  // 80 cloud
    "правительство",  // 81 government
    "бутылка",  // 82 bottle
    "замок",  // 83 castle
    "гном",  // 84 dwarf
    "дом",  // 85 house
    "книга",  // 86 book
    "человек",  // 87 person
    "планета",  // 88 planet
    "телевизор",  // 89 television
    "перчатки",  // 90 gloves
    "металл",  // 91 metal
    "телефон",  // 92 phone
    "проектор",  // 93 projector
    "обезьяна",  // 94 mono
    "Футболка",  // 95 T-shirt
    "Точильный круг",  // 96 Grinding wheel
    "Масло",  // 97 Oil
    "Вешалка",  // 98 Hanger
    "аукцион",  // 99 auction
    "дебаты",  // 100 debate
    "кольцо",  // 101 ring
    "шум",  // 102 noise
    "стена",  // 103 wall
    "дрель",  // 104 drill
    "инструмент",  // 105 tool
    "буквы",  // 106 letters
    "шоколад",  // 107 chocolate
    "очки",  // 108 glasses
    "принтер",  // 109 printer
    "конфета",  // 110 candy
    "огни",  // 111 lights
    "тоска",  // 112 anguish
    "ботинок",  // 113 shoe
    "бомба",  // 114 bomb
    "дождь",  // 115 rain
    "глаз",  // 116 eye
    "галстук",  // 117 tie
    "газета",  // 118 newspaper
    "зуб",  // 119 tooth
    "засос",  // 120 hickey
    "водолаз",  // 121 diver
    "офис",  // 122 office
    "ставня",  // 123 shutter
    "дверь",  // 124 door
    "дядя",  // 125 uncle
    "стул",  // 126 chair
    "салат",  // 127 salad
    "прерия",  // 128 prairie
    "зоопарк",  // 129 zoo
    "кандидат",  // 130 candidate
    "спорт",  // 131 sport
    "контейнер",  // 132 container
    "дневники",  // 133 diaries
    "фотография",  // 134 photography
    "птица",  // 135 bird
    "утюг",  // 136 iron
    "убежище",  // 137 refuge
    "брюки",  // 138 pants
    "лодка",  // 139 boat
    "мясо",  // 140 meat
    "снег",  // 141 snow
    "ключ",  // 142 key
    "влажность",  // 143 humidity
    "пистолет",  // 144 pistol
    "отдел",  // 145 department
    "грусть",  // 146 sadness
    "бегемот",  // 147 hippopotamus
    "диван",  // 148 sofa
    "кровать",  // 149 bed
    "дерево",  // 150 tree
    "карманные деньги",  // 151 allowance
    "куртка",  // 152 jacket
    "речь",  // 153 speech
    "машина",  // 154 car
    "ремень",  // 155 belt
    "руккола",  // 156 arugula
    "знаменитый",  // 157 famous
    "древесина",  // 158 wood
    "чечевица",  // 159 lentils
    "квартира",  // 160 flat
    "портфель",  // 161 briefcase
    "часы",  // 162 watch
    "депутат",  // 163 deputy
    "нож",  // 164 knife
    "дезодорант",  // 165 deodorant
    "навесной замок",  // 166 padlock
    "свет",  // 167 light
    "горы",  // 168 mountains
    "компьютер",  // 169 computer
    "радио",  // 170 radio
    "бант",  // 171 bow
    "коробка",  // 172 box
    "жара",  // 173 heat
    "вечеринка",  // 174 party
    "театр",  // 175 theater
    "стейк",  // 176 steak
    "праздник",  // 177 party
    "пуля",  // 178 bullet
    "наушники",  // 179 headphones
    "консервный нож",  // 180 can opener
    "аранжировка",  // 181 arrangement
    "динамик",  // 182 speaker
    "воздух",  // 183 air
    "стол",  // 184 table
    "ПК",  // 185 PC
    "книги",  // 186 books
    "школа",  // 187 school
    "пух",  // 188 fluff
    "Андрес",  // 189 Andrés
    "сфера",  // 190 sphere
    "периферийное устройство",  // 191 peripheral
    "животное",  // 192 animal
    "угол",  // 193 corner
    "собака",  // 194 dog
    "шлем",  // 195 helmet
    "бассейны",  // 196 pools
    "трава",  // 197 grass
    "тетрадь",  // 198 notebook
    "растение",  // 199 plant
    "Аргентина",  // 200 Argentina
    "Польша",  // 201 Poland
    "кнопка",  // 202 (row 210) button
    "гитара",  // 203 (row 211) guitar
    "химия",  // 204 (row 212) chemistry
    "Бразилия",  // 205 (row 213) Brazil
    "лист",  // 206 (row 214) sheet
    "прямоугольник",  // 207 (row 215) rectangle
    "Брюссель",  // 208 (row 216) Brussels
    "идея",  // 209 (row 217) idea
    "одежда",  // 210 (row 218) clothing
    "кабель",  // 211 (row 219) cable
    "стул",  // 212 (row 220) chair
    "калькулятор",  // 213 (row 221) calculator
    "игрушка",  // 214 (row 222) toy
    "звук",  // 215 (row 223) sound
    "папка",  // 216 (row 224) folder
    "Хулио",  // 217 (row 225) Julio
    "Spotify",  // 218 (row 226) Spotify
    "кошелёк",  // 219 (row 227) wallet
    "Coruña",  // 220 (row 228) Coruña
    "грязь",  // 221 (row 229) dirt
    "мобильник",  // 222 (row 230) cell phone
    "попугаи",  // 223 (row 231) parrots
    "вещество",  // 224 (row 232) substance
    "замок",  // 225 (row 233) lock
    "Луизиана",  // 226 (row 234) Louisiana
    "зритель",  // 227 (row 235) viewer
    "лужайка",  // 228 (row 236) lawn
    "весна",  // 229 (row 237) spring
    "телевидение",  // 230 (row 238) television
    "Чили",  // 231 (row 239) Chile
    "земля",  // 232 (row 240) land
    "блокнот",  // 233 (row 241) notebook
    "Мавзолей",  // 234 (row 242) mausoleum
    "Тигр",  // 235 (row 243) tiger
    "Круг",  // 236 (row 244) circle
    "Стол",  // 237 (row 245) table
    "Томас",  // 238 (row 246) Tomás
    "Город",  // 239 (row 247) city
    "Мексика",  // 240 (row 248) Mexico
    "Рабочий",  // 241 (row 249) worker
    "Слива",  // 242 (row 250) plum
    "молекула",  // 243 (row 251) molecule
    "работа",  // 244 (row 252) work
    "ясность",  // 245 (row 253) clarity
    "треугольник",  // 246 (row 254) triangle
    "гвоздика",  // 247 (row 255) carnation
    "мебель",  // 248 (row 256) piece of furniture
    "тюльпан",  // 249 (row 257) tulip
    "соревнование",  // 250 (row 258) competition
    "утварь",  // 251 (row 259) utensil
    "компьютер",  // 252 (row 260) computer
    "заметки",  // 253 (row 261) notes
    "стекло",  // 254 (row 262) glass
    "строка",  // 255 (row 263) string
    "Новый",  // 256 (row 264) New
    "Йорк",  // 257 (row 265) York
    "Окно",  // 258 (row 266) window
    "Дания",  // 259 (row 267) Denmark
    "телефон",  // 260 (row 268) telephone
    "стакан",  // 261 (row 269) glass
    "сиденье",  // 262 (row 270) seat
    "скрипка",  // 263 (row 271) violin
    "барабаны",  // 264 (row 272) drums
    "Париж",  // 265 (row 273) Paris
    "визит",  // 266 (row 274) visit
    "сова",  // 267 (row 275) owl
    "гиена",  // 268 (row 276) hyena
    "ящерица",  // 269 (row 277) lizard
    "рысь",  // 270 (row 278) lynx
    "бобр",  // 271 (row 279) beaver
    "гадюка",  // 272 (row 280) viper
    "удав",  // 273 (row 281) boa
    "собака",  // 274 (row 282) dog
    "лиса",  // 275 (row 283) fox
    "слон",  // 276 (row 284) elephant
    "крыса",  // 277 (row 285) rat
    "мышь",  // 278 (row 286) mouse
    "сурок",  // 279 (row 287) marmot
    "пантера",  // 280 (row 288) panther
    "олень",  // 281 (row 289) deer
    "лось",  // 282 (row 290) moose
    "горилла",  // 283 (row 291) gorilla
    "хамелеон",  // 284 (row 292) chameleon
    "осёл",  // 285 (row 293) donkey
    "курица",  // 286 (row 294) chicken
    "игуана",  // 287 (row 295) iguana
    "сокол",  // 288 (row 296) falcon
    "лягушка",  // 289 (row 297) frog
    "викунья",  // 290 (row 298) vicuña
    "пингвин",  // 291 (row 299) penguin
    "тигр",  // 292 (row 300) tiger
    "утка",  // 293 (row 301) duck
    "коза",  // 294 (row 302) goat
    "ворона",  // 295 (row 303) crow
    "гуанако",  // 296 (row 304) guanaco
    "тукан",  // 297 (row 305) toucan
    "заяц",  // 298 (row 306) hare
    "стервятник",  // 299 (row 307) vulture
    "тапир",  // 300 (row 308) tapir
    "опоссум",  // 301 (row 309) opossum
    "жираф",  // 302 (row 310) giraffe
    "попугайчик",  // 303 (row 311) parakeet
    "краб",  // 304 (row 312) crab
    "свинья",  // 305 (row 313) pig
    "аллигатор",  // 306 (row 314) alligator
    "муравей",  // 307 (row 315) ant
    "зебра",  // 308 (row 316) zebra
    "кенгуру",  // 309 (row 317) kangaroo
    "червяк",  // 310 (row 318) worm
    "тарантул",  // 311 (row 319) tarantula
    "голубь",  // 312 (row 320) pigeon
    "выдра",  // 313 (row 321) otter
    "орангутан",  // 314 (row 322) orangutan
    "пума",  // 315 (row 323) puma
    "ленивец",  // 316 (row 324) lazy
    "кабан",  // 317 (row 325) boar
    "бизон",  // 318 (row 326) bison
    "муха",  // 319 (row 327) fly
    "олень",  // 320 (row 328) deer
    "дикобраз",  // 321 (row 329) porcupine
    "колибри",  // 322 (row 330) hummingbird
    "леопард",  // 323 (row 331) leopard
    "черепаха",  // 324 (row 332) turtle
    "тюлень",  // 325 (row 333) seal
    "бинго",  // 326 (row 334) bingo
    "оцелот",  // 327 (row 335) ocelot
    "красота",  // 328 (row 336) beauty
    "скептицизм",  // 329 (row 337) skepticism
    "ностальгия",  // 330 (row 338) nostalgia
    "искушение",  // 331 (row 339) temptation
    "нация",  // 332 (row 340) nation
    "духовность",  // 333 (row 341) spirituality
    "бесконечность",  // 334 (row 342) infinity
    "бедность",  // 335 (row 343) poverty
    "голод",  // 336 (row 344) hunger
    "высокомерие",  // 337 (row 345) arrogance
    "обжорство",  // 338 (row 346) gluttony
    "товарищество",  // 339 (row 347) companionship
    "ужас",  // 340 (row 348) terror
    "воображение",  // 341 (row 349) imagination
    "вера",  // 342 (row 350) faith
    "одержимость",  // 343 (row 351) obsession
    "сладость",  // 344 (row 352) sweetness
    "горечь",  // 345 (row 353) bitterness
    "правда",  // 346 (row 354) truth
    "мир",  // 347 (row 355) peace
    "война",  // 348 (row 356) war
    "лень",  // 349 (row 357) laziness
    "ярость",  // 350 (row 358) rage
    "творчество",  // 351 (row 359) creativity
    "звук",  // 352 (row 360) sound
    "надежда",  // 353 (row 361) hope
    "чистота",  // 354 (row 362) purity
    "хобби",  // 355 (row 363) hobby
    "бодрость",  // 356 (row 364) vitality
    "уважение",  // 357 (row 365) respect
    "похоть",  // 358 (row 366) lust
    "религия",  // 359 (row 367) religion
    "богатство",  // 360 (row 368) wealth
    "страсть",  // 361 (row 369) passion
    "одиночество",  // 362 (row 370) loneliness
    "суровость",  // 363 (row 371) harshness
    "хитрость",  // 364 (row 372) cunning
    "милосердие",  // 365 (row 373) mercy
    "грубость",  // 366 (row 374) roughness
    "счастье",  // 367 (row 375) happiness
    "зло",  // 368 (row 376) evil
    "лето",  // 369 (row 377) summer
    "уродство",  // 370 (row 378) ugliness
    "страх",  // 371 (row 379) fear
    "осень",  // 372 (row 380) autumn
    "добродетель",  // 373 (row 381) virtue
    "справедливость",  // 374 (row 382) justice
    "зима",  // 375 (row 383) winter
    "честность",  // 376 (row 384) honesty
    "несправедливость",  // 377 (row 385) injustice
    "весна",  // 378 (row 386) spring
    "интеллект",  // 379 (row 387) intelligence
    "изобретательность",  // 380 (row 388) ingenuity
    "изобилие",  // 381 (row 389) abundance
    "мысль",  // 382 (row 390) thought
    "гнев",  // 383 (row 391) anger
    "нехватка",  // 384 (row 392) scarcity
    "рассуждение",  // 385 (row 393) reasoning
    "власть",  // 386 (row 394) power
    "противоречие",  // 387 (row 395) contradiction
    "злоупотребление",  // 388 (row 396) abuse
    "здоровье",  // 389 (row 397) health
    "разнообразие",  // 390 (row 398) diversity
    "привязанность",  // 391 (row 399) affection
    "солидарность",  // 392 (row 400) solidarity
    "биоразнообразие",  // 393 (row 401) biodiversity
    "радость",  // 394 (row 402) joy
    "злопамятность",  // 395 (row 403) rancor
    "движение",  // 396 (row 404) movement
    "честолюбие",  // 397 (row 405) ambition
    "умеренность",  // 398 (row 406) temperance
    "принятие",  // 399 (row 407) acceptance
    "любовь",  // 400 (row 408) love
    "боязнь",  // 401 (row 409) fear
    "выступление",  // 402 (row 410) performance
    "дружба",  // 403 (row 411) friendship
    "ужас",  // 404 (row 412) terror
    "тревога",  // 405 (row 413) anxiety
    "ненависть",  // 406 (row 414) hate
    "время",  // 407 (row 415) time
    "благородство",  // 408 (row 416) nobility
    "боль",  // 409 (row 417) pain
    "драма",  // 410 (row 418) drama
    "мудрость",  // 411 (row 419) wisdom
    "привязанность",  // 412 (row 420) affection
    "истина",  // 413 (row 421) truth
    "безмятежность",  // 414 (row 422) serenity
    "уверенность",  // 415 (row 423) certainty
    "удача",  // 416 (row 424) luck
    "месть",  // 417 (row 425) revenge
    "харизма",  // 418 (row 426) charism
    "добродетель",  // 419 (row 427) virtue
    "нежность",  // 420 (row 428) tenderness
    "счастливый",  // 421 (row 429) happy
    "храбрость",  // 422 (row 430) bravery
    "ответственность",  // 423 (row 431) responsibility
    "счастье",  // 424 (row 432) happiness
    "идиотизм",  // 425 (row 433) idiocy
    "нация",  // 426 (row 434) nation
    "убеждение",  // 427 (row 435) belief
    "детство",  // 428 (row 436) childhood
    "родина",  // 429 (row 437) homeland
    "желание",  // 430 (row 438) desire
    "ложь",  // 431 (row 439) lie
    "церемония",  // 432 (row 440) ceremony
    "догма",  // 433 (row 441) dogma
    "наука",  // 434 (row 442) science
    "ритуал",  // 435 (row 443) ritual
    "алчность",  // 436 (row 444) greed
    "душа",  // 437 (row 445) soul
    "зелень",  // 438 (row 446) greenery
    "эмпатия",  // 439 (row 447) empathy
    "качество",  // 440 (row 448) quality
    "упитанность",  // 441 (row 449) fatness
    "эго",  // 442 (row 450) ego
    "жадность",  // 443 (row 451) greed
    "рост",  // 444 (row 452) height
};

static_assert(std::size(kTexts) == 445);
constexpr auto kJoined = join_lines<joined_size(kTexts)>(kTexts);
constexpr std::size_t kCount = std::size(kTexts);

}  // namespace

JoinedList russian_texts() { return {std::string_view(kJoined.data(), kJoined.size()), kCount}; }

}  // namespace vantrel::words
