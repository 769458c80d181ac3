// Turkish secret words, one entry a line with its index and the English master row it
// translates. Entries are shown exactly as written here: leading and trailing spaces are part of
// the word.
// Entry 14 ends in two zero-width spaces after its trailing space.
#include "game/words/lists.h"

namespace vantrel::words {
namespace {

constexpr std::string_view kTexts[] = {
    "Bilgisayar",  // 0 Computer
    "Banka",  // 1 Bank
    "Kırmızı",  // 2 Red
    "Barbekü",  // 3 Barbecue
    "Ateşböceği",  // 4 Firefly
    "Monitör",  // 5 Monitor
    "Filozof",  // 6 Philosopher
    "Çelik",  // 7 Steel
    "Transistör",  // 8 Transistor
    "Sünger",  // 9 Sponge
    "Capicua",  // 10 Capicua
    "Tür",  // 11 Genre
    "Ass ",  // 12 Ass
    " İspanya ",  // 13 Spain
    " krem \u200B\u200B",  // 14 cream
    "kahve",  // 15 coffee
    "yıldız",  // 16 star
    "patlama",  // 17 explosion
    "gitar",  // 18 guitar
    "plastik",  // 19 plastic
    "jilet",  // 20 razor
    "çekiç",  // 21 hammer
    "kitaplar",  // 22 books
    "kurşun kalem",  // 23 pencil
    "alüminyum",  // 24 aluminum
    "tekne",  // 25 boat
    "mektup",  // 26 letter
    "ayakkabı bağı",  // 27 lace
    "pencere",  // 28 window
    "kitapçı",  // 29 bookstore
    "ses",  // 30 sound
    "üniversite",  // 31 university
    "tekerlek",  // 32 wheel
    "köpek",  // 33 dog
    "anahtarlar",  // 34 keys
    "gömlek",  // 35 shirt
    "saç",  // 36 hair
    "baba",  // 37 dad
    "berjer",  // 38 armchair
    "mutluluk",  // 39 happiness
    "beşik",  // 40 cot
    "klavye",  // 41 keyboard
    "peçete",  // 42 napkin
    "okul",  // 43 school
    "ekran",  // 44 screen
    "güneş",  // 45 sun
    "dirsek",  // 46 elbow
    "çatal",  // 47 fork
    "istatistik",  // 48 statistics
    "harita",  // 49 map
    "su",  // 50 water
    "mesaj",  // 51 message
    "misket limonu",  // 52 lime
    "roket",  // 53 rocket
    "kral",  // 54 king
    "bina",  // 55 building
    "çimenlik",  // 56 lawn
    "başkanlık",  // 57 presidency
    "yapraklar",  // 58 leaves
    "hoparlör",  // 59 speaker
    "okul",  // 60 school
    "dolu",  // 61 hail
    "sekme",  // 62 tab
    "lamba",  // 63 lamp
    "el",  // 64 hand
    "monitör",  // 65 monitor
    "çiçek",  // 66 flower
    "müzik",  // 67 music
    "adam",  // 68 man
    "vida",  // 69 screw
    "oda",  // 70 room
    "yelkenli",  // 71 sailboat
    "büyükanne",  // 72 grandmother
    "büyükbaba",  // 73 grandfather
    "sopa",  // 74 stick
    "uydu",  // 75 satellite
    "tapınak",  // 76 temple
    "lensler",  // 77 lenses
    "tükenmez kalem",  // 78 pen
    "tabak",  // 79 plate
    "bulut",  // 80 cloud
    "hükümet",  // 81 government
    "şişe",  // 82 bottle
    "kale",  // 83 castle
    "cüce",  // 84 dwarf
    "ev",  // 85 house
    "kitap",  // 86 book
    "kişi",  // 87 person
    "gezegen",  // 88 planet
    "televizyon",  // 89 television
    "eldiven",  // 90 gloves
    "metal",  // 91 metal
    "telefon",  // 92 phone
    "projektör",  // 93 projector
    "maymun",  // 94 mono
    "Tişört",  // 95 T-shirt
    "Taşlama taşı",  // 96 Grinding wheel
    "Yağ",  // 97 Oil
    "Askı",  // 98 Hanger
    "açık artırma",  // 99 auction
    "tartışma",  // 100 debate
    "yüzük",  // 101 ring
    "gürültü",  // 102 noise
    "duvar",  // 103 wall
    "matkap",  // 104 drill
    "alet",  // 105 tool
    "harfler",  // 106 letters
    "çikolata",  // 107 chocolate
    "gözlük",  // 108 glasses
    "yazıcı",  // 109 printer
    "şeker",  // 110 candy
    "ışıklar",  // 111 lights
    "ıstırap",  // 112 anguish
    "ayakkabı",  // 113 shoe
    "bomba",  // 114 bomb
    "yağmur",  // 115 rain
    "göz",  // 116 eye
    "kravat",  // 117 tie
    "gazete",  // 118 newspaper
    "diş",  // 119 tooth
    "hickey",  // 120 hickey
    "dalgıç",  // 121 diver
    "ofis",  // 122 office
    "panjur",  // 123 shutter
    "kapı",  // 124 door
    "amca",  // 125 uncle
    "sandalye",  // 126 chair
    "salata",  // 127 salad
    "çayır",  // 128 prairie
    "hayvanat bahçesi",  // 129 zoo
    "aday",  // 130 candidate
    "spor",  // 131 sport
    "konteyner",  // 132 container
    "günlükler",  // 133 diaries
    "fotoğrafçılık",  // 134 photography
    "kuş",  // 135 bird
    "demir",  // 136 iron
    "sığınak",  // 137 refuge
    "pantolon",  // 138 pants
    "tekne",  // 139 boat
    "et",  // 140 meat
    "kar",  // 141 snow
    "anahtar",  // 142 key
    "nem",  // 143 humidity
    "tabanca",  // 144 pistol
    "departman",  // 145 department
    "üzüntü",  // 146 sadness
    "su aygırı",  // 147 hippopotamus
    "kanepe",  // 148 sofa
    "yatak",  // 149 bed
    "ağaç",  // 150 tree
    "harçlık",  // 151 allowance
    "ceket",  // 152 jacket
    "konuşma",  // 153 speech
    "araba",  // 154 car
    "kemer",  // 155 belt
    "roka",  // 156 arugula
    "ünlü",  // 157 famous
    "tahta",  // 158 wood
    "mercimek",  // 159 lentils
    "daire",  // 160 flat
    "evrak çantası",  // 161 briefcase
    "kol saati",  // 162 watch
    "milletvekili",  // 163 deputy
    "bıçak",  // 164 knife
    "deodorant",  // 165 deodorant
    "asma kilit",  // 166 padlock
    "ışık",  // 167 light
    "dağlar",  // 168 mountains
    "bilgisayar",  // 169 computer
    "radyo",  // 170 radio
    "yay",  // 171 bow
    "kutu",  // 172 box
    "sıcaklık",  // 173 heat
    "parti",  // 174 party
    "tiyatro",  // 175 theater
    "biftek",  // 176 steak
    "parti",  // 177 party
    "mermi",  // 178 bullet
    "kulaklık",  // 179 headphones
    "konserve açacağı",  // 180 can opener
    "düzenleme",  // 181 arrangement
    "hoparlör",  // 182 speaker
    "hava",  // 183 air
    "masa",  // 184 table
    "PC",  // 185 PC
    "kitaplar",  // 186 books
    "okul",  // 187 school
    "tüy",  // 188 fluff
    "Andrés",  // 189 Andrés
    "küre",  // 190 sphere
    "çevre birimi",  // 191 peripheral
    "hayvan",  // 192 animal
    "köşe",  // 193 corner
    "köpek",  // 194 dog
    "kask",  // 195 helmet
    "havuzlar",  // 196 pools
    "ot",  // 197 grass
    "defter",  // 198 notebook
    "bitki",  // 199 plant
    "Arjantin",  // 200 Argentina
    "Polonya ",  // 201 Poland
    " atom ",  // 202 atom
    " bardak altlıkları ",  // 203 coasters
    " Bethlehem ",  // 204 Bethlehem
    " çerez ",  // 205 cookie
    " program ",  // 206 program
    " Beto ",  // 207 Beto
    " Guadalupe ",  // 208 Guadalupe
    " kapı ",  // 209 door
    "düğme",  // 210 button
    "gitar",  // 211 guitar
    "kimya",  // 212 chemistry
    "Brezilya",  // 213 Brazil
    "kâğıt",  // 214 sheet
    "dikdörtgen",  // 215 rectangle
    "Brüksel",  // 216 Brussels
    "fikir",  // 217 idea
    "giysi",  // 218 clothing
    "kablo",  // 219 cable
    "sandalye",  // 220 chair
    "hesap makinesi",  // 221 calculator
    "oyuncak",  // 222 toy
    "ses",  // 223 sound
    "klasör",  // 224 folder
    "Julio",  // 225 Julio
    "Spotify",  // 226 Spotify
    "cüzdan",  // 227 wallet
    "Coruña",  // 228 Coruña
    "kir",  // 229 dirt
    "cep telefonu",  // 230 cell phone
    "papağanlar",  // 231 parrots
    "madde",  // 232 substance
    "kilit",  // 233 lock
    "Louisiana",  // 234 Louisiana
    "izleyici",  // 235 viewer
    "çimenlik",  // 236 lawn
    "ilkbahar",  // 237 spring
    "televizyon",  // 238 television
    "Şili",  // 239 Chile
    "arazi",  // 240 land
    "defter",  // 241 notebook
    "türbe",  // 242 mausoleum
    "kaplan",  // 243 tiger
    "çember",  // 244 circle
    "masa",  // 245 table
    "Tomás",  // 246 Tomás
    "şehir",  // 247 city
    "Meksika",  // 248 Mexico
    "işçi",  // 249 worker
    "erik",  // 250 plum
    "molekül",  // 251 molecule
    "iş",  // 252 work
    "netlik",  // 253 clarity
    "üçgen",  // 254 triangle
    "karanfil",  // 255 carnation
    "mobilya",  // 256 piece of furniture
    "lale",  // 257 tulip
    "yarışma",  // 258 competition
    "gereç",  // 259 utensil
    "bilgisayar",  // 260 computer
    "notlar",  // 261 notes
    "cam",  // 262 glass
    "dize ",  // 263 string
    " Yeni ",  // 264 New
    " York ",  // 265 York
    " pencere ",  // 266 window
    " Danimarka ",  // 267 Denmark
    "telefon",  // 268 telephone
    "bardak",  // 269 glass
    "koltuk",  // 270 seat
    "keman",  // 271 violin
    "bateri",  // 272 drums
    "Paris",  // 273 Paris
    "ziyaret",  // 274 visit
    "baykuş",  // 275 owl
    "sırtlan",  // 276 hyena
    "kertenkele",  // 277 lizard
    "vaşak",  // 278 lynx
    "kunduz",  // 279 beaver
    "engerek",  // 280 viper
    "boa yılanı",  // 281 boa
    "köpek",  // 282 dog
    "tilki",  // 283 fox
    "fil",  // 284 elephant
    "sıçan",  // 285 rat
    "fare",  // 286 mouse
    "dağ sıçanı",  // 287 marmot
    "panter",  // 288 panther
    "geyik",  // 289 deer
    "sığın",  // 290 moose
    "goril",  // 291 gorilla
    "bukalemun",  // 292 chameleon
    "eşek",  // 293 donkey
    "tavuk",  // 294 chicken
    "iguana",  // 295 iguana
    "şahin",  // 296 falcon
    "kurbağa",  // 297 frog
    "vikunya",  // 298 vicuña
    "penguen",  // 299 penguin
    "kaplan",  // 300 tiger
    "ördek",  // 301 duck
    "keçi",  // 302 goat
    "karga",  // 303 crow
    "guanako",  // 304 guanaco
    "toucan",  // 305 toucan
    "yaban tavşanı",  // 306 hare
    "akbaba",  // 307 vulture
    "tapir",  // 308 tapir
    "keseli sıçan",  // 309 opossum
    "zürafa",  // 310 giraffe
    "muhabbet kuşu",  // 311 parakeet
    "yengeç",  // 312 crab
    "domuz",  // 313 pig
    "timsah",  // 314 alligator
    "karınca",  // 315 ant
    "zebra",  // 316 zebra
    "kanguru",  // 317 kangaroo
    "solucan",  // 318 worm
    "tarantula",  // 319 tarantula
    "güvercin",  // 320 pigeon
    "su samuru",  // 321 otter
    "orangutan",  // 322 orangutan
    "puma",  // 323 puma
    "tembel hayvan",  // 324 lazy
    "yaban domuzu",  // 325 boar
    "bizon",  // 326 bison
    "sinek",  // 327 fly
    "geyik",  // 328 deer
    "oklu kirpi",  // 329 porcupine
    "sinek kuşu",  // 330 hummingbird
    "leopar",  // 331 leopard
    "kaplumbağa",  // 332 turtle
    "fok",  // 333 seal
    "tombala",  // 334 bingo
    "oselo",  // 335 ocelot
    "güzellik",  // 336 beauty
    "şüphecilik",  // 337 skepticism
    "nostalji",  // 338 nostalgia
    "ayartma",  // 339 temptation
    "ulus",  // 340 nation
    "maneviyat",  // 341 spirituality
    "sonsuzluk",  // 342 infinity
    "yoksulluk",  // 343 poverty
    "açlık",  // 344 hunger
    "kibir",  // 345 arrogance
    "oburluk",  // 346 gluttony
    "arkadaşlık",  // 347 companionship
    "dehşet",  // 348 terror
    "hayal gücü",  // 349 imagination
    "iman",  // 350 faith
    "saplantı",  // 351 obsession
    "tatlılık",  // 352 sweetness
    "acılık",  // 353 bitterness
    "gerçek",  // 354 truth
    "barış",  // 355 peace
    "savaş",  // 356 war
    "tembellik",  // 357 laziness
    "hiddet",  // 358 rage
    "yaratıcılık",  // 359 creativity
    "ses",  // 360 sound
    "umut",  // 361 hope
    "saflık",  // 362 purity
    "hobi",  // 363 hobby
    "canlılık",  // 364 vitality
    "saygı",  // 365 respect
    "şehvet",  // 366 lust
    "din",  // 367 religion
    "zenginlik",  // 368 wealth
    "tutku",  // 369 passion
    "yalnızlık",  // 370 loneliness
    "sertlik",  // 371 harshness
    "kurnazlık",  // 372 cunning
    "merhamet",  // 373 mercy
    "pürüzlülük",  // 374 roughness
    "mutluluk",  // 375 happiness
    "kötülük",  // 376 evil
    "yaz",  // 377 summer
    "çirkinlik",  // 378 ugliness
    "korku",  // 379 fear
    "sonbahar",  // 380 autumn
    "erdem",  // 381 virtue
    "adalet",  // 382 justice
    "kış",  // 383 winter
    "dürüstlük",  // 384 honesty
    "adaletsizlik",  // 385 injustice
    "ilkbahar",  // 386 spring
    "zekâ",  // 387 intelligence
    "beceriklilik",  // 388 ingenuity
    "bolluk",  // 389 abundance
    "düşünce",  // 390 thought
    "öfke",  // 391 anger
    "kıtlık",  // 392 scarcity
    "akıl yürütme",  // 393 reasoning
    "güç",  // 394 power
    "çelişki",  // 395 contradiction
    "istismar",  // 396 abuse
    "sağlık",  // 397 health
    "çeşitlilik",  // 398 diversity
    "sevgi",  // 399 affection
    "dayanışma",  // 400 solidarity
    "biyoçeşitlilik",  // 401 biodiversity
    "neşe",  // 402 joy
    "rancor",  // 403 rancor
    "hareket",  // 404 movement
    "hırs",  // 405 ambition
    "temperance",  // 406 temperance
    "kabul",  // 407 acceptance
    "aşk",  // 408 love
    "korku",  // 409 fear
    "performans",  // 410 performance
    "dostluk",  // 411 friendship
    "dehşet",  // 412 terror
    "kaygı",  // 413 anxiety
    "nefret",  // 414 hate
    "zaman",  // 415 time
    "asalet",  // 416 nobility
    "acı",  // 417 pain
    "dram",  // 418 drama
    "bilgelik",  // 419 wisdom
    "sevgi",  // 420 affection
    "hakikat",  // 421 truth
    "dinginlik",  // 422 serenity
    "kesinlik",  // 423 certainty
    "şans",  // 424 luck
    "intikam",  // 425 revenge
    "karizma",  // 426 charism
    "erdem",  // 427 virtue
    "şefkat",  // 428 tenderness
    "mutlu",  // 429 happy
    "cesaret",  // 430 bravery
    "sorumluluk",  // 431 responsibility
    "mutluluk",  // 432 happiness
    "aptallık",  // 433 idiocy
    "ulus",  // 434 nation
    "inanç",  // 435 belief
    "çocukluk",  // 436 childhood
    "vatan",  // 437 homeland
    "arzu",  // 438 desire
    "yalan",  // 439 lie
    "tören",  // 440 ceremony
    "dogma",  // 441 dogma
    "bilim",  // 442 science
    "ritüel",  // 443 ritual
    "açgözlülük",  // 444 greed
    "ruh",  // 445 soul
    "yeşillik",  // 446 greenery
    "empati",  // 447 empathy
    "kalite",  // 448 quality
    "şişmanlık",  // 449 fatness
    "ego",  // 450 ego
    "açgözlülük",  // 451 greed
    "yükseklik",  // 452 height
};

static_assert(std::size(kTexts) == 453);
constexpr auto kJoined = join_lines<joined_size(kTexts)>(kTexts);
constexpr std::size_t kCount = std::size(kTexts);

}  // namespace

JoinedList turkish_texts() { return {std::string_view(kJoined.data(), kJoined.size()), kCount}; }

}  // namespace vantrel::words
