// Portuguese secret words, one entry a line with its index and the English master row it
// translates. Entries are shown exactly as written here: leading and trailing spaces are part of
// the word.
// The list has no entry for the master row 202 (atom), so from index 202 on an entry sits one
// below its row.
#include "game/words/lists.h"

namespace vantrel::words {
namespace {

constexpr std::string_view kTexts[] = {
    "Computador",  // 0 Computer
    "Banco",  // 1 Bank
    "Vermelho",  // 2 Red
    "Churrasco",  // 3 Barbecue
    "Vaga-lume",  // 4 Firefly
    "Monitor",  // 5 Monitor
    "Filósofo",  // 6 Philosopher
    "Aço",  // 7 Steel
    "Transistor",  // 8 Transistor
    "Esponja",  // 9 Sponge
    "Capicua",  // 10 Capicua
    "Gênero",  // 11 Genre
    "Bunda",  // 12 Ass
    "Espanha",  // 13 Spain
    "creme",  // 14 cream
    "café",  // 15 coffee
    "estrela",  // 16 star
    "explosão",  // 17 explosion
    "violão",  // 18 guitar
    "plástico",  // 19 plastic
    "navalha",  // 20 razor
    "martelo",  // 21 hammer
    "livros",  // 22 books
    "lápis",  // 23 pencil
    "alumínio",  // 24 aluminum
    "barco",  // 25 boat
    "carta",  // 26 letter
    "cadarço",  // 27 lace
    "janela",  // 28 window
    "livraria",  // 29 bookstore
    "som",  // 30 sound
    "universidade",  // 31 university
    "roda",  // 32 wheel
    "cachorro",  // 33 dog
    "chaves",  // 34 keys
    "camisa",  // 35 shirt
    "cabelo",  // 36 hair
    "pai",  // 37 dad
    "poltrona",  // 38 armchair
    "felicidade",  // 39 happiness
    "berço",  // 40 cot
    "teclado",  // 41 keyboard
    "guardanapo",  // 42 napkin
    "escola",  // 43 school
    "tela",  // 44 screen
    "sol",  // 45 sun
    "cotovelo",  // 46 elbow
    "garfo",  // 47 fork
    "statistics",  // 48 statistics
    "map",  // 49 map
    "water",  // 50 water
    "message",  // 51 message
    "lime",  // 52 lime
    "foguete",  // 53 rocket
    "rei",  // 54 king
    "prédio",  // 55 building
    "gramado",  // 56 lawn
    "presidência",  // 57 presidency
    "folhas",  // 58 leaves
    "alto-falante",  // 59 speaker
    "escola",  // 60 school
    "granizo",  // 61 hail
    "aba",  // 62 tab
    "luminária",  // 63 lamp
    "mão",  // 64 hand
    "monitor",  // 65 monitor
    "flor",  // 66 flower
    "música",  // 67 music
    "homem",  // 68 man
    "parafuso",  // 69 screw
    "quarto",  // 70 room
    "veleiro",  // 71 sailboat
    "avó",  // 72 grandmother
    "avô",  // 73 grandfather
    "graveto",  // 74 stick
    "satélite",  // 75 satellite
    "templo",  // 76 temple
    "lentes",  // 77 lenses
    "caneta",  // 78 pen
    "prato",  // 79 plate
    "nuvem",  // 80 cloud
    "governo",  // 81 government
    "garrafa",  // 82 bottle
    "castelo",  // 83 castle
    "anão",  // 84 dwarf
    "casa",  // 85 house
    "livro",  // 86 book
    "pessoa",  // 87 person
    "planeta",  // 88 planet
    "televisão",  // 89 television
    "luvas",  // 90 gloves
    "metal",  // 91 metal
    "telefone",  // 92 phone
    "projetor",  // 93 projector
    "macaco",  // 94 mono
    "Camiseta",  // 95 T-shirt
    "Esmeril",  // 96 Grinding wheel
    "Óleo",  // 97 Oil
    "Cabide",  // 98 Hanger
    "leilão",  // 99 auction
    "debate",  // 100 debate
    "anel",  // 101 ring
    "barulho",  // 102 noise
    "parede",  // 103 wall
    "drill",  // 104 drill
    "tool",  // 105 tool
    "letters",  // 106 letters
    "chocolate",  // 107 chocolate
    "óculos",  // 108 glasses
    "impressora",  // 109 printer
    "doce",  // 110 candy
    "luzes",  // 111 lights
    "angústia",  // 112 anguish
    "sapato",  // 113 shoe
    "bomba",  // 114 bomb
    "chuva",  // 115 rain
    "olho",  // 116 eye
    "gravata",  // 117 tie
    "jornal",  // 118 newspaper
    "dente",  // 119 tooth
    "chupão",  // 120 hickey
    "mergulhador",  // 121 diver
    "escritório",  // 122 office
    "persiana",  // 123 shutter
    "porta",  // 124 door
    "tio",  // 125 uncle
    "cadeira",  // 126 chair
    "salada",  // 127 salad
    "pradaria",  // 128 prairie
    "zoológico",  // 129 zoo
    "candidato",  // 130 candidate
    "esporte",  // 131 sport
    "contêiner",  // 132 container
    "diários",  // 133 diaries
    "fotografia",  // 134 photography
    "pássaro",  // 135 bird
    "ferro",  // 136 iron
    "refúgio",  // 137 refuge
    "calça",  // 138 pants
    "barco",  // 139 boat
    "carne",  // 140 meat
    "neve",  // 141 snow
    "chave",  // 142 key
    "umidade",  // 143 humidity
    "pistola",  // 144 pistol
    "departamento",  // 145 department
    "tristeza",  // 146 sadness
    "hipopótamo",  // 147 hippopotamus
    "sofá",  // 148 sofa
    "cama",  // 149 bed
    "árvore",  // 150 tree
    "mesada",  // 151 allowance
    "jaqueta",  // 152 jacket
    "discurso",  // 153 speech
    "carro",  // 154 car
    "cinto",  // 155 belt
    "rúcula",  // 156 arugula
    "famoso",  // 157 famous
    "madeira",  // 158 wood
    "lentilhas",  // 159 lentils
    "apartamento",  // 160 flat
    "maleta",  // 161 briefcase
    "relógio",  // 162 watch
    "deputado",  // 163 deputy
    "faca",  // 164 knife
    "desodorante",  // 165 deodorant
    "cadeado",  // 166 padlock
    "luz",  // 167 light
    "montanhas",  // 168 mountains
    "computador",  // 169 computer
    "rádio",  // 170 radio
    "arco",  // 171 bow
    "caixa",  // 172 box
    "calor",  // 173 heat
    "festa",  // 174 party
    "teatro",  // 175 theater
    "bife",  // 176 steak
    "festa",  // 177 party
    "bala",  // 178 bullet
    "fones de ouvido",  // 179 headphones
    "abridor de latas",  // 180 can opener
    "arranjo",  // 181 arrangement
    "caixa de som",  // 182 speaker
    "ar",  // 183 air
    "mesa",  // 184 table
    "PC",  // 185 PC
    "livros",  // 186 books
    "escola",  // 187 school
    "penugem",  // 188 fluff
    "André",  // 189 Andrés
    "esfera",  // 190 sphere
    "periférico",  // 191 peripheral
    "animal",  // 192 animal
    "esquina",  // 193 corner
    "cachorro",  // 194 dog
    "capacete",  // 195 helmet
    "piscinas",  // 196 pools
    "grama",  // 197 grass
    "caderno",  // 198 notebook
    "planta",  // 199 plant
    "Argentina",  // 200 Argentina
    "Polônia",  // 201 Poland
    "montanhas-russas",  // 202 (row 203) coasters
    "Belém",  // 203 (row 204) Bethlehem
    "cookie",  // 204 (row 205) cookie
    "programa",  // 205 (row 206) program
    "Beto",  // 206 (row 207) Beto
    "Guadalupe",  // 207 (row 208) Guadalupe
    " porta ",  // 208 (row 209) door
    "botão",  // 209 (row 210) button
    "violão",  // 210 (row 211) guitar
    "química",  // 211 (row 212) chemistry
    "Brasil",  // 212 (row 213) Brazil
    "folha",  // 213 (row 214) sheet
    "retângulo",  // 214 (row 215) rectangle
    "Bruxelas",  // 215 (row 216) Brussels
    "ideia",  // 216 (row 217) idea
    "roupa",  // 217 (row 218) clothing
    "cable",  // 218 (row 219) cable
    "chair",  // 219 (row 220) chair
    "calculator",  // 220 (row 221) calculator
    "toy",  // 221 (row 222) toy
    "sound",  // 222 (row 223) sound
    "folder",  // 223 (row 224) folder
    "Júlio",  // 224 (row 225) Julio
    "Spotify",  // 225 (row 226) Spotify
    "carteira",  // 226 (row 227) wallet
    "Corunha",  // 227 (row 228) Coruña
    "sujeira",  // 228 (row 229) dirt
    "celular",  // 229 (row 230) cell phone
    "papagaios",  // 230 (row 231) parrots
    "substância",  // 231 (row 232) substance
    "fechadura",  // 232 (row 233) lock
    "Luisiana",  // 233 (row 234) Louisiana
    "espectador",  // 234 (row 235) viewer
    "gramado",  // 235 (row 236) lawn
    "primavera",  // 236 (row 237) spring
    "televisão",  // 237 (row 238) television
    "Chile",  // 238 (row 239) Chile
    "terra",  // 239 (row 240) land
    "caderno",  // 240 (row 241) notebook
    "mausoléu",  // 241 (row 242) mausoleum
    "tigre",  // 242 (row 243) tiger
    "círculo",  // 243 (row 244) circle
    "mesa",  // 244 (row 245) table
    "Tomás",  // 245 (row 246) Tomás
    "cidade",  // 246 (row 247) city
    "México",  // 247 (row 248) Mexico
    "trabalhador",  // 248 (row 249) worker
    "ameixa",  // 249 (row 250) plum
    "molécula",  // 250 (row 251) molecule
    "trabalho",  // 251 (row 252) work
    "clareza",  // 252 (row 253) clarity
    "triângulo",  // 253 (row 254) triangle
    "cravo",  // 254 (row 255) carnation
    "móvel",  // 255 (row 256) piece of furniture
    "tulipa",  // 256 (row 257) tulip
    "competição",  // 257 (row 258) competition
    "utensílio",  // 258 (row 259) utensil
    "computador",  // 259 (row 260) computer
    "notas",  // 260 (row 261) notes
    "vidro",  // 261 (row 262) glass
    "corda ",  // 262 (row 263) string
    " Novo ",  // 263 (row 264) New
    " York ",  // 264 (row 265) York
    " janela ",  // 265 (row 266) window
    " Dinamarca ",  // 266 (row 267) Denmark
    "telefone",  // 267 (row 268) telephone
    "copo",  // 268 (row 269) glass
    "assento",  // 269 (row 270) seat
    "violino",  // 270 (row 271) violin
    "bateria",  // 271 (row 272) drums
    "Paris",  // 272 (row 273) Paris
    "visita",  // 273 (row 274) visit
    "coruja",  // 274 (row 275) owl
    "hiena",  // 275 (row 276) hyena
    "lagarto",  // 276 (row 277) lizard
    "lince",  // 277 (row 278) lynx
    "castor",  // 278 (row 279) beaver
    "víbora",  // 279 (row 280) viper
    "jiboia",  // 280 (row 281) boa
    "cachorro",  // 281 (row 282) dog
    "raposa",  // 282 (row 283) fox
    "elefante",  // 283 (row 284) elephant
    "rato",  // 284 (row 285) rat
    "camundongo",  // 285 (row 286) mouse
    "marmota",  // 286 (row 287) marmot
    "pantera",  // 287 (row 288) panther
    "cervo",  // 288 (row 289) deer
    "alce",  // 289 (row 290) moose
    "gorila",  // 290 (row 291) gorilla
    "camaleão",  // 291 (row 292) chameleon
    "burro",  // 292 (row 293) donkey
    "galinha",  // 293 (row 294) chicken
    "iguana",  // 294 (row 295) iguana
    "falcão",  // 295 (row 296) falcon
    "sapo",  // 296 (row 297) frog
    "vicunha",  // 297 (row 298) vicuña
    "pinguim",  // 298 (row 299) penguin
    "tigre",  // 299 (row 300) tiger
    "pato",  // 300 (row 301) duck
    "cabra",  // 301 (row 302) goat
    "corvo",  // 302 (row 303) crow
    "guanaco",  // 303 (row 304) guanaco
    "tucano",  // 304 (row 305) toucan
    "lebre",  // 305 (row 306) hare
    "urubu",  // 306 (row 307) vulture
    "anta",  // 307 (row 308) tapir
    "gambá",  // 308 (row 309) opossum
    "girafa",  // 309 (row 310) giraffe
    "periquito",  // 310 (row 311) parakeet
    "caranguejo",  // 311 (row 312) crab
    "porco",  // 312 (row 313) pig
    "jacaré",  // 313 (row 314) alligator
    "formiga",  // 314 (row 315) ant
    "zebra",  // 315 (row 316) zebra
    "canguru",  // 316 (row 317) kangaroo
    "minhoca",  // 317 (row 318) worm
    "tarântula",  // 318 (row 319) tarantula
    "pombo",  // 319 (row 320) pigeon
    "lontra",  // 320 (row 321) otter
    "orangotango",  // 321 (row 322) orangutan
    "puma",  // 322 (row 323) puma
    "bicho-preguiça",  // 323 (row 324) lazy
    "javali",  // 324 (row 325) boar
    "bisão",  // 325 (row 326) bison
    "mosca",  // 326 (row 327) fly
    "cervo",  // 327 (row 328) deer
    "porco-espinho",  // 328 (row 329) porcupine
    "beija-flor",  // 329 (row 330) hummingbird
    "leopardo",  // 330 (row 331) leopard
    "tartaruga",  // 331 (row 332) turtle
    "foca",  // 332 (row 333) seal
    "bingo",  // 333 (row 334) bingo
    "jaguatirica",  // 334 (row 335) ocelot
    "beleza",  // 335 (row 336) beauty
    "ceticismo",  // 336 (row 337) skepticism
    "nostalgia",  // 337 (row 338) nostalgia
    "tentação",  // 338 (row 339) temptation
    "nação",  // 339 (row 340) nation
    "espiritualidade",  // 340 (row 341) spirituality
    "infinito",  // 341 (row 342) infinity
    "pobreza",  // 342 (row 343) poverty
    "fome",  // 343 (row 344) hunger
    "arrogância",  // 344 (row 345) arrogance
    "gula",  // 345 (row 346) gluttony
    "companheirismo",  // 346 (row 347) companionship
    "terror",  // 347 (row 348) terror
    "imaginação",  // 348 (row 349) imagination
    "fé",  // 349 (row 350) faith
    "obsessão",  // 350 (row 351) obsession
    "doçura",  // 351 (row 352) sweetness
    "amargura",  // 352 (row 353) bitterness
    "verdade",  // 353 (row 354) truth
    "paz",  // 354 (row 355) peace
    "guerra",  // 355 (row 356) war
    "preguiça",  // 356 (row 357) laziness
    "fúria",  // 357 (row 358) rage
    "criatividade",  // 358 (row 359) creativity
    "som",  // 359 (row 360) sound
    "esperança",  // 360 (row 361) hope
    "pureza",  // 361 (row 362) purity
    "passatempo",  // 362 (row 363) hobby
    "vitalidade",  // 363 (row 364) vitality
    "respeito",  // 364 (row 365) respect
    "luxúria",  // 365 (row 366) lust
    "religião",  // 366 (row 367) religion
    "riqueza",  // 367 (row 368) wealth
    "paixão",  // 368 (row 369) passion
    "solidão",  // 369 (row 370) loneliness
    "dureza",  // 370 (row 371) harshness
    "astúcia",  // 371 (row 372) cunning
    "misericórdia",  // 372 (row 373) mercy
    "aspereza",  // 373 (row 374) roughness
    "felicidade",  // 374 (row 375) happiness
    "maldade",  // 375 (row 376) evil
    "verão",  // 376 (row 377) summer
    "feiura",  // 377 (row 378) ugliness
    "medo",  // 378 (row 379) fear
    "outono",  // 379 (row 380) autumn
    "virtude",  // 380 (row 381) virtue
    "justiça",  // 381 (row 382) justice
    "inverno",  // 382 (row 383) winter
    "honestidade",  // 383 (row 384) honesty
    "injustiça",  // 384 (row 385) injustice
    "primavera",  // 385 (row 386) spring
    "inteligência",  // 386 (row 387) intelligence
    "engenhosidade",  // 387 (row 388) ingenuity
    "abundância",  // 388 (row 389) abundance
    "pensamento",  // 389 (row 390) thought
    "raiva",  // 390 (row 391) anger
    "escassez",  // 391 (row 392) scarcity
    "raciocínio",  // 392 (row 393) reasoning
    "poder",  // 393 (row 394) power
    "contradição",  // 394 (row 395) contradiction
    "abuso",  // 395 (row 396) abuse
    "saúde",  // 396 (row 397) health
    "diversidade",  // 397 (row 398) diversity
    "afeto",  // 398 (row 399) affection
    "solidariedade",  // 399 (row 400) solidarity
    "biodiversidade",  // 400 (row 401) biodiversity
    "alegria",  // 401 (row 402) joy
    "rancor",  // 402 (row 403) rancor
    "movimento",  // 403 (row 404) movement
    "ambição",  // 404 (row 405) ambition
    "temperança",  // 405 (row 406) temperance
    "aceitação",  // 406 (row 407) acceptance
    "amor",  // 407 (row 408) love
    "medo",  // 408 (row 409) fear
    "desempenho",  // 409 (row 410) performance
    "amizade",  // 410 (row 411) friendship
    "terror",  // 411 (row 412) terror
    "ansiedade",  // 412 (row 413) anxiety
    "ódio",  // 413 (row 414) hate
    "tempo",  // 414 (row 415) time
    "nobreza",  // 415 (row 416) nobility
    "dor",  // 416 (row 417) pain
    "drama",  // 417 (row 418) drama
    "sabedoria",  // 418 (row 419) wisdom
    "afeto",  // 419 (row 420) affection
    "verdade",  // 420 (row 421) truth
    "serenidade",  // 421 (row 422) serenity
    "certeza",  // 422 (row 423) certainty
    "sorte",  // 423 (row 424) luck
    "vingança",  // 424 (row 425) revenge
    "carisma",  // 425 (row 426) charism
    "virtude",  // 426 (row 427) virtue
    "ternura",  // 427 (row 428) tenderness
    "feliz",  // 428 (row 429) happy
    "coragem",  // 429 (row 430) bravery
    "responsabilidade",  // 430 (row 431) responsibility
    "felicidade",  // 431 (row 432) happiness
    "idiotice",  // 432 (row 433) idiocy
    "nação",  // 433 (row 434) nation
    "crença",  // 434 (row 435) belief
    "infância",  // 435 (row 436) childhood
    "pátria",  // 436 (row 437) homeland
    "desejo",  // 437 (row 438) desire
    "mentira",  // 438 (row 439) lie
    "cerimônia",  // 439 (row 440) ceremony
    "dogma",  // 440 (row 441) dogma
    "ciência",  // 441 (row 442) science
    "ritual",  // 442 (row 443) ritual
    "cobiça",  // 443 (row 444) greed
    "alma",  // 444 (row 445) soul
    "vegetação",  // 445 (row 446) greenery
    "empatia",  // 446 (row 447) empathy
    "qualidade",  // 447 (row 448) quality
    "gordura",  // 448 (row 449) fatness
    "ego",  // 449 (row 450) ego
    "ganância",  // 450 (row 451) greed
    "altura",  // 451 (row 452) height
};

static_assert(std::size(kTexts) == 452);
constexpr auto kJoined = join_lines<joined_size(kTexts)>(kTexts);
constexpr std::size_t kCount = std::size(kTexts);

}  // namespace

JoinedList portuguese_texts() { return {std::string_view(kJoined.data(), kJoined.size()), kCount}; }

}  // namespace vantrel::words
