// Italian secret words, one entry a line with its index and the English master row it
// translates. Entries are shown exactly as written here: leading and trailing spaces are part of
// the word.
// The list has no entry for the master rows 383 (winter), 386 (spring) and 387 (intelligence),
// so from index 383 on an entry sits below its row.
#include "game/words/lists.h"

namespace vantrel::words {
namespace {

constexpr std::string_view kTexts[] = {
    "Computer",  // 0 Computer
    "Banca",  // 1 Bank
    "Rosso",  // 2 Red
    "Barbecue",  // 3 Barbecue
    "Lucciola",  // 4 Firefly
    "Monitor",  // 5 Monitor
    "Filosofo",  // 6 Philosopher
    "Acciaio",  // 7 Steel
    "Transistor",  // 8 Transistor
    "Spugna",  // 9 Sponge
    "Capicua",  // 10 Capicua
    "Genere",  // 11 Genre
    "Culo ",  // 12 Ass
    " Spagna ",  // 13 Spain
    " crema ",  // 14 cream
    "caffè",  // 15 coffee
    "stella",  // 16 star
    "esplosione",  // 17 explosion
    "chitarra",  // 18 guitar
    "plastica",  // 19 plastic
    "rasoio",  // 20 razor
    "martello",  // 21 hammer
    "libri",  // 22 books
    "matita",  // 23 pencil
    "alluminio",  // 24 aluminum
    "barca",  // 25 boat
    "lettera",  // 26 letter
    "laccio",  // 27 lace
    "finestra",  // 28 window
    "libreria",  // 29 bookstore
    "suono",  // 30 sound
    "università",  // 31 university
    "ruota",  // 32 wheel
    "cane",  // 33 dog
    "chiavi",  // 34 keys
    "camicia",  // 35 shirt
    "capelli",  // 36 hair
    "papà",  // 37 dad
    "poltrona",  // 38 armchair
    "felicità",  // 39 happiness
    "culla",  // 40 cot
    "tastiera",  // 41 keyboard
    "tovagliolo",  // 42 napkin
    "scuola",  // 43 school
    "schermo",  // 44 screen
    "sole",  // 45 sun
    "gomito",  // 46 elbow
    "forchetta",  // 47 fork
    "statistica",  // 48 statistics
    "mappa",  // 49 map
    "acqua",  // 50 water
    "messaggio",  // 51 message
    "lime",  // 52 lime
    "razzo",  // 53 rocket
    "re",  // 54 king
    "edificio",  // 55 building
    "prato",  // 56 lawn
    "presidenza",  // 57 presidency
    "foglie",  // 58 leaves
    "altoparlante",  // 59 speaker
    "scuola",  // 60 school
    "grandine",  // 61 hail
    "tab",  // 62 tab
    "lamp",  // 63 lamp
    "hand",  // 64 hand
    "monitor",  // 65 monitor
    "fiore",  // 66 flower
    "musica",  // 67 music
    "uomo",  // 68 man
    "vite",  // 69 screw
    "stanza",  // 70 room
    "barca a vela",  // 71 sailboat
    "nonna",  // 72 grandmother
    "nonno",  // 73 grandfather
    "bastone",  // 74 stick
    "satellite",  // 75 satellite
    "tempio",  // 76 temple
    "lenti",  // 77 lenses
    "penna",  // 78 pen
    "piatto",  // 79 plate
    "nuvola",  // 80 cloud
    "governo",  // 81 government
    "bottiglia",  // 82 bottle
    "castello",  // 83 castle
    "nano",  // 84 dwarf
    "casa",  // 85 house
    "libro",  // 86 book
    "persona",  // 87 person
    "pianeta",  // 88 planet
    "televisione",  // 89 television
    "guanti",  // 90 gloves
    "metallo",  // 91 metal
    "telefono",  // 92 phone
    "proiettore",  // 93 projector
    "scimmia",  // 94 mono
    "Maglietta",  // 95 T-shirt
    "Mola",  // 96 Grinding wheel
    "Olio",  // 97 Oil
    "Gruccia",  // 98 Hanger
    "asta",  // 99 auction
    "dibattito",  // 100 debate
    "anello",  // 101 ring
    "rumore",  // 102 noise
    "muro",  // 103 wall
    "trapano",  // 104 drill
    "attrezzo",  // 105 tool
    "lettere",  // 106 letters
    "cioccolato",  // 107 chocolate
    "occhiali",  // 108 glasses
    "stampante",  // 109 printer
    "caramella",  // 110 candy
    "luci",  // 111 lights
    "angoscia",  // 112 anguish
    "scarpa",  // 113 shoe
    "bomba",  // 114 bomb
    "pioggia",  // 115 rain
    "occhio",  // 116 eye
    "cravatta",  // 117 tie
    "giornale",  // 118 newspaper
    "dente",  // 119 tooth
    "hickey",  // 120 hickey
    "diver",  // 121 diver
    "ufficio",  // 122 office
    "tapparella",  // 123 shutter
    "porta",  // 124 door
    "zio",  // 125 uncle
    "sedia",  // 126 chair
    "insalata",  // 127 salad
    "prateria",  // 128 prairie
    "zoo",  // 129 zoo
    "candidato",  // 130 candidate
    "sport",  // 131 sport
    "contenitore",  // 132 container
    "diari",  // 133 diaries
    "fotografia",  // 134 photography
    "uccello",  // 135 bird
    "ferro",  // 136 iron
    "rifugio",  // 137 refuge
    "pantaloni",  // 138 pants
    "barca",  // 139 boat
    "carne",  // 140 meat
    "neve",  // 141 snow
    "chiave",  // 142 key
    "umidità",  // 143 humidity
    "pistola",  // 144 pistol
    "dipartimento",  // 145 department
    "tristezza",  // 146 sadness
    "ippopotamo",  // 147 hippopotamus
    "divano",  // 148 sofa
    "letto",  // 149 bed
    "albero",  // 150 tree
    "paghetta",  // 151 allowance
    "giacca",  // 152 jacket
    "discorso",  // 153 speech
    "macchina",  // 154 car
    "cintura",  // 155 belt
    "rucola",  // 156 arugula
    "famoso",  // 157 famous
    "legno",  // 158 wood
    "lenticchie",  // 159 lentils
    "appartamento",  // 160 flat
    "valigetta",  // 161 briefcase
    "orologio",  // 162 watch
    "deputato",  // 163 deputy
    "coltello",  // 164 knife
    "deodorante",  // 165 deodorant
    "lucchetto",  // 166 padlock
    "luce",  // 167 light
    "montagne",  // 168 mountains
    "computer",  // 169 computer
    "radio",  // 170 radio
    "fiocco",  // 171 bow
    "scatola",  // 172 box
    "caldo",  // 173 heat
    "festa",  // 174 party
    "teatro",  // 175 theater
    "bistecca",  // 176 steak
    "festa",  // 177 party
    "proiettile",  // 178 bullet
    "cuffie",  // 179 headphones
    "apriscatole",  // 180 can opener
    "disposizione",  // 181 arrangement
    "altoparlante",  // 182 speaker
    "aria",  // 183 air
    "tavolo",  // 184 table
    "PC",  // 185 PC
    "libri",  // 186 books
    "scuola",  // 187 school
    "pelucchi",  // 188 fluff
    "Andrés",  // 189 Andrés
    "sfera",  // 190 sphere
    "periferica",  // 191 peripheral
    "animale",  // 192 animal
    "angolo",  // 193 corner
    "cane",  // 194 dog
    "casco",  // 195 helmet
    "piscine",  // 196 pools
    "erba",  // 197 grass
    "quaderno",  // 198 notebook
    "pianta",  // 199 plant
    "Argentina",  // 200 Argentina
    "Polonia ",  // 201 Poland
    " atom ",  // 202 atom
    " sottobicchieri ",  // 203 coasters
    " Betlemme ",  // 204 Bethlehem
    " biscotto ",  // 205 cookie
    " programma ",  // 206 program
    " Beto ",  // 207 Beto
    " Guadalupe ",  // 208 Guadalupe
    " porta ",  // 209 door
    "pulsante",  // 210 button
    "chitarra",  // 211 guitar
    "chimica",  // 212 chemistry
    "Brasile",  // 213 Brazil
    "foglio",  // 214 sheet
    "rettangolo",  // 215 rectangle
    "Bruxelles",  // 216 Brussels
    "idea",  // 217 idea
    "abbigliamento",  // 218 clothing
    "cavo",  // 219 cable
    "sedia",  // 220 chair
    "calcolatrice",  // 221 calculator
    "giocattolo",  // 222 toy
    "suono",  // 223 sound
    "cartella",  // 224 folder
    "Julio",  // 225 Julio
    "Spotify",  // 226 Spotify
    "portafoglio",  // 227 wallet
    "Coruña",  // 228 Coruña
    "sporcizia",  // 229 dirt
    "cellulare",  // 230 cell phone
    "pappagalli",  // 231 parrots
    "sostanza",  // 232 substance
    "serratura",  // 233 lock
    "Louisiana",  // 234 Louisiana
    "spettatore",  // 235 viewer
    "prato",  // 236 lawn
    "primavera",  // 237 spring
    "televisione",  // 238 television
    "Cile",  // 239 Chile
    "terra",  // 240 land
    "taccuino",  // 241 notebook
    "mausoleo",  // 242 mausoleum
    "tigre",  // 243 tiger
    "cerchio",  // 244 circle
    "tavolo",  // 245 table
    "Tomás",  // 246 Tomás
    "città",  // 247 city
    "Messico",  // 248 Mexico
    "operaio",  // 249 worker
    "prugna",  // 250 plum
    "molecola",  // 251 molecule
    "lavoro",  // 252 work
    "chiarezza",  // 253 clarity
    "triangolo",  // 254 triangle
    "garofano",  // 255 carnation
    "mobile",  // 256 piece of furniture
    "tulipano",  // 257 tulip
    "competizione",  // 258 competition
    "utensile",  // 259 utensil
    "computer",  // 260 computer
    "appunti",  // 261 notes
    "bicchiere",  // 262 glass
    "corda ",  // 263 string
    " Nuovo ",  // 264 New
    " York ",  // 265 York
    " finestra ",  // 266 window
    " Danimarca ",  // 267 Denmark
    "telefono",  // 268 telephone
    "vetro",  // 269 glass
    "sedile",  // 270 seat
    "violino",  // 271 violin
    "batteria",  // 272 drums
    "Parigi",  // 273 Paris
    "visita",  // 274 visit
    "gufo",  // 275 owl
    "iena",  // 276 hyena
    "lucertola",  // 277 lizard
    "lince",  // 278 lynx
    "castoro",  // 279 beaver
    "vipera",  // 280 viper
    "boa",  // 281 boa
    "cane",  // 282 dog
    "volpe",  // 283 fox
    "elefante",  // 284 elephant
    "ratto",  // 285 rat
    "topo",  // 286 mouse
    "marmotta",  // 287 marmot
    "pantera",  // 288 panther
    "cervo",  // 289 deer
    "alce",  // 290 moose
    "gorilla",  // 291 gorilla
    "camaleonte",  // 292 chameleon
    "asino",  // 293 donkey
    "gallina",  // 294 chicken
    "iguana",  // 295 iguana
    "falco",  // 296 falcon
    "rana",  // 297 frog
    "vigogna",  // 298 vicuña
    "pinguino",  // 299 penguin
    "tigre",  // 300 tiger
    "anatra",  // 301 duck
    "capra",  // 302 goat
    "corvo",  // 303 crow
    "guanaco",  // 304 guanaco
    "tucano",  // 305 toucan
    "lepre",  // 306 hare
    "avvoltoio",  // 307 vulture
    "tapiro",  // 308 tapir
    "opossum",  // 309 opossum
    "giraffa",  // 310 giraffe
    "parrocchetto",  // 311 parakeet
    "granchio",  // 312 crab
    "maiale",  // 313 pig
    "alligatore",  // 314 alligator
    "formica",  // 315 ant
    "zebra",  // 316 zebra
    "canguro",  // 317 kangaroo
    "verme",  // 318 worm
    "tarantola",  // 319 tarantula
    "piccione",  // 320 pigeon
    "lontra",  // 321 otter
    "orango",  // 322 orangutan
    "puma",  // 323 puma
    "bradipo",  // 324 lazy
    "cinghiale",  // 325 boar
    "bisonte",  // 326 bison
    "mosca",  // 327 fly
    "cervo",  // 328 deer
    "porcospino",  // 329 porcupine
    "colibrì",  // 330 hummingbird
    "leopardo",  // 331 leopard
    "tartaruga",  // 332 turtle
    "foca",  // 333 seal
    "bingo",  // 334 bingo
    "ocelot",  // 335 ocelot
    "bellezza",  // 336 beauty
    "scetticismo",  // 337 skepticism
    "nostalgia",  // 338 nostalgia
    "tentazione",  // 339 temptation
    "nazione",  // 340 nation
    "spiritualità",  // 341 spirituality
    "infinito",  // 342 infinity
    "povertà",  // 343 poverty
    "fame",  // 344 hunger
    "arroganza",  // 345 arrogance
    "ingordigia",  // 346 gluttony
    "cameratismo",  // 347 companionship
    "terrore",  // 348 terror
    "immaginazione",  // 349 imagination
    "fede",  // 350 faith
    "ossessione",  // 351 obsession
    "dolcezza",  // 352 sweetness
    "amarezza",  // 353 bitterness
    "verità",  // 354 truth
    "pace",  // 355 peace
    "guerra",  // 356 war
    "pigrizia",  // 357 laziness
    "rabbia",  // 358 rage
    "creatività",  // 359 creativity
    "suono",  // 360 sound
    "speranza",  // 361 hope
    "purezza",  // 362 purity
    "hobby",  // 363 hobby
    "vitalità",  // 364 vitality
    "rispetto",  // 365 respect
    "lussuria",  // 366 lust
    "religione",  // 367 religion
    "ricchezza",  // 368 wealth
    "passione",  // 369 passion
    "solitudine",  // 370 loneliness
    "durezza",  // 371 harshness
    "astuzia",  // 372 cunning
    "misericordia",  // 373 mercy
    "ruvidezza",  // 374 roughness
    "felicità",  // 375 happiness
    "male",  // 376 evil
    "estate",  // 377 summer
    "bruttezza",  // 378 ugliness
    "paura",  // 379 fear
    "autunno",  // 380 autumn
    "virtù",  // 381 virtue
    "giustizia",  // 382 justice
    "onestà",  // 383 (row 384) honesty
    "ingiustizia",  // 384 (row 385) injustice
    "ingegno",  // 385 (row 388) ingenuity
    "abbondanza",  // 386 (row 389) abundance
    "pensiero",  // 387 (row 390) thought
    "ira",  // 388 (row 391) anger
    "scarsità",  // 389 (row 392) scarcity
    "ragionamento",  // 390 (row 393) reasoning
    "potere",  // 391 (row 394) power
    "contraddizione",  // 392 (row 395) contradiction
    "abuso",  // 393 (row 396) abuse
    "salute",  // 394 (row 397) health
    "diversità",  // 395 (row 398) diversity
    "affetto",  // 396 (row 399) affection
    "solidarietà",  // 397 (row 400) solidarity
    "biodiversità",  // 398 (row 401) biodiversity
    "gioia",  // 399 (row 402) joy
    "rancore",  // 400 (row 403) rancor
    "movimento",  // 401 (row 404) movement
    "ambizione",  // 402 (row 405) ambition
    "temperanza",  // 403 (row 406) temperance
    "accettazione",  // 404 (row 407) acceptance
    "amore",  // 405 (row 408) love
    "paura",  // 406 (row 409) fear
    "rendimento",  // 407 (row 410) performance
    "amicizia",  // 408 (row 411) friendship
    "terrore",  // 409 (row 412) terror
    "ansia",  // 410 (row 413) anxiety
    "odio",  // 411 (row 414) hate
    "tempo",  // 412 (row 415) time
    "nobiltà",  // 413 (row 416) nobility
    "dolore",  // 414 (row 417) pain
    "dramma",  // 415 (row 418) drama
    "saggezza",  // 416 (row 419) wisdom
    "affetto",  // 417 (row 420) affection
    "verità",  // 418 (row 421) truth
    "serenità",  // 419 (row 422) serenity
    "certezza",  // 420 (row 423) certainty
    "fortuna",  // 421 (row 424) luck
    "vendetta",  // 422 (row 425) revenge
    "carisma",  // 423 (row 426) charism
    "virtù",  // 424 (row 427) virtue
    "tenerezza",  // 425 (row 428) tenderness
    "felice",  // 426 (row 429) happy
    "coraggio",  // 427 (row 430) bravery
    "responsabilità",  // 428 (row 431) responsibility
    "felicità",  // 429 (row 432) happiness
    "idiozia",  // 430 (row 433) idiocy
    "nazione",  // 431 (row 434) nation
    "credenza",  // 432 (row 435) belief
    "infanzia",  // 433 (row 436) childhood
    "patria",  // 434 (row 437) homeland
    "desiderio",  // 435 (row 438) desire
    "bugia",  // 436 (row 439) lie
    "cerimonia",  // 437 (row 440) ceremony
    "dogma",  // 438 (row 441) dogma
    "scienza",  // 439 (row 442) science
    "rituale",  // 440 (row 443) ritual
    "cupidigia",  // 441 (row 444) greed
    "anima",  // 442 (row 445) soul
    "verde",  // 443 (row 446) greenery
    "empatia",  // 444 (row 447) empathy
    "qualità",  // 445 (row 448) quality
    "grasso",  // 446 (row 449) fatness
    "ego",  // 447 (row 450) ego
    "avidità",  // 448 (row 451) greed
    "altezza",  // 449 (row 452) height
};

static_assert(std::size(kTexts) == 450);
constexpr auto kJoined = join_lines<joined_size(kTexts)>(kTexts);
constexpr std::size_t kCount = std::size(kTexts);

}  // namespace

JoinedList italian_texts() { return {std::string_view(kJoined.data(), kJoined.size()), kCount}; }

}  // namespace vantrel::words
