/*
 * Holds compile-time expected texts that catalogue_test.cpp compares with the lists a
 * game::Off_word builds. A table is made of master rows, and a cell pairs a text with the place
 * where that column's list keeps it, or says that the list has no such row. check_rows takes a
 * table together with the languages of its columns, works out the index a second time with
 * index_of_row, and reads the list only once cell and rule agree. The flat English array needs no
 * such step, since its positions are the indices themselves.
 */
#pragma once

// The entries of the word lists as the game's design quotes them: the whole English list, and
// the other lists at the rows that show their spaces, their gaps and their ends.

#include <array>
#include <string_view>

namespace vantrel::game_tests {

// The list's own index of the row when it differs from the row number; kSameIndex otherwise.
inline constexpr int kSameIndex = -1;

// One cell of a quoted row, an aggregate with defaults, so a cell gives only what its case needs.
// {"Computer"} sets the text alone and leaves the index at the row number, while
// {"montanhas-russas", 202} in row 203 names the Portuguese list's own index. Members are filled
// by position, so their order is part of the table format: moving present before index would
// change what the second value of a cell means.
struct Quote {
  // Compared whole, so spaces at the ends count: " New " for English and "New " for German in row
  // 264 are different expectations. The view does not own its characters; the tables fill it from
  // string literals, which last for the whole program, and anything else put here must outlive the
  // table. For a missing row the text is not read, because check_rows moves on before comparing.
  std::string_view text;
  // Position in this column's list, counted without the rows that list lacks. Russian lacks the
  // eight rows 202 to 209, so its cell in row 210 says 202; Portuguese lacks only row 202, so its
  // cell in the same row says 209. A cell that leaves the default claims the row number itself:
  // without the 202, the Russian cell would claim 210 and check_rows would stop at the mismatch
  // with index_of_row.
  int index = kSameIndex;
  // Kept apart from index because -1 there already means that the index equals the row number,
  // whereas index_of_row returns -1 for an absent row. check_rows demands that this flag is true
  // exactly when that function gives 0 or more, so a gap has to be changed in both places. Row 383
  // shows it for Italian: the rule gives -1 and the cell is kMissing.
  bool present = true;  // false: the list lacks this row
};
// The cell for a list without the row. It has to stand in its column so that the cells after it
// keep their languages: in row 202 it fills the sixth and the tenth place, Russian and Portuguese,
// and Catalan still lands in the eleventh. An empty text alone would not do, since present would
// stay true against the -1 of index_of_row.
inline constexpr Quote kMissing{"", kSameIndex, false};

// N is the number of columns, and it ties a table to its languages: check_rows takes an array of N
// languages and a span of rows with the same N, so a table of eleven columns cannot be read with a
// three-column instance. The full table uses 11. The table around the Italian gaps uses 3, with
// English and Spanish beside Italian as lists that keep all their rows there.
template <std::size_t N>
struct QuotedRow {
  // Master row number, counted from 0 as in kEnglish, and equal to the index in a list that lacks
  // no row. It is written out because the tables skip rows: 14 is followed by 199 and 211 by 262,
  // so a row's place in the table does not tell its number. check_rows hands it to index_of_row
  // for each column.
  int row;
  // Cell c belongs to the language at position c of the array handed to check_rows, and nothing in
  // the row names it, so a swap of two cells can show up only when the test runs. A row with too
  // many cells does not compile. One with too few does: the cells left over get an empty text with
  // present true, and the test then fails on them, either at the text or, where the list lacks the
  // row, at the flag.
  Quote cells[N];
};

// The tables keep the layout of the lists: ten entries a line, one master row a line.
// clang-format off

// All 453 English entries by index, exactly as stored.
inline constexpr std::array<std::string_view, 453> kEnglish = {
    "Computer", "Bank", "Red", "Barbecue", "Firefly", "Monitor", "Philosopher", "Steel", "Transistor", "Sponge",  // 0
    "Capicua", "Genre", "Ass ", " Spain ", " cream ", "coffee", "star", "explosion", "guitar", "plastic",  // 10
    "razor", "hammer", "books", "pencil", "aluminum", "boat", "letter", "lace", "window", "bookstore",  // 20
    "sound", "university", "wheel", "dog", "keys", "shirt", "hair", "dad", "armchair", "happiness",  // 30
    "cot", "keyboard", "napkin", "school", "screen", "sun", "elbow", "fork", "statistics", "map",  // 40
    "water", "message", "lime", "rocket", "king", "building", "lawn", "presidency", "leaves", "speaker",  // 50
    "school", "hail", "tab", "lamp", "hand", "monitor", "flower", "music", "man", "screw",  // 60
    "room", "sailboat", "grandmother", "grandfather", "stick", "satellite", "temple", "lenses", "pen", "plate",  // 70
    "cloud", "government", "bottle", "castle", "dwarf", "house", "book", "person", "planet", "television",  // 80
    "gloves", "metal", "phone", "projector", "mono", "T-shirt", "Grinding wheel", "Oil", "Hanger", "auction",  // 90
    "debate", "ring", "noise", "wall", "drill", "tool", "letters", "chocolate", "glasses", "printer",  // 100
    "candy", "lights", "anguish", "shoe", "bomb", "rain", "eye", "tie", "newspaper", "tooth",  // 110
    "hickey", "diver", "office", "shutter", "door", "uncle", "chair", "salad", "prairie", "zoo",  // 120
    "candidate", "sport", "container", "diaries", "photography", "bird", "iron", "refuge", "pants", "boat",  // 130
    "meat", "snow", "key", "humidity", "pistol", "department", "sadness", "hippopotamus", "sofa", "bed",  // 140
    "tree", "allowance", "jacket", "speech", "car", "belt", "arugula", "famous", "wood", "lentils",  // 150
    "flat", "briefcase", "watch", "deputy", "knife", "deodorant", "padlock", "light", "mountains", "computer",  // 160
    "radio", "bow", "box", "heat", "party", "theater", "steak", "party", "bullet", "headphones",  // 170
    "can opener", "arrangement", "speaker", "air", "table", "PC", "books", "school", "fluff", "Andrés",  // 180
    "sphere", "peripheral", "animal", "corner", "dog", "helmet", "pools", "grass", "notebook", "plant",  // 190
    "Argentina", "Poland ", " atom ", " coasters ", " Bethlehem ", " cookie ", " program ", " Beto ", " Guadalupe ", " door ",  // 200
    "button", "guitar", "chemistry", "Brazil", "sheet", "rectangle", "Brussels", "idea", "clothing", "cable",  // 210
    "chair", "calculator", "toy", "sound", "folder", "Julio", "Spotify", "wallet", "Coruña", "dirt",  // 220
    "cell phone", "parrots", "substance", "lock", "Louisiana", "viewer", "lawn", "spring", "television", "Chile",  // 230
    "land", "notebook", "mausoleum", "tiger", "circle", "table", "Tomás", "city", "Mexico", "worker",  // 240
    "plum", "molecule", "work", "clarity", "triangle", "carnation", "piece of furniture", "tulip", "competition", "utensil",  // 250
    "computer", "notes", "glass", "string ", " New ", " York ", " window ", " Denmark ", "telephone", "glass",  // 260
    "seat", "violin", "drums", "Paris", "visit", "owl", "hyena", "lizard", "lynx", "beaver",  // 270
    "viper", "boa", "dog", "fox", "elephant", "rat", "mouse", "marmot", "panther", "deer",  // 280
    "moose", "gorilla", "chameleon", "donkey", "chicken", "iguana", "falcon", "frog", "vicuña", "penguin",  // 290
    "tiger", "duck", "goat", "crow", "guanaco", "toucan", "hare", "vulture", "tapir", "opossum",  // 300
    "giraffe", "parakeet", "crab", "pig", "alligator", "ant", "zebra", "kangaroo", "worm", "tarantula",  // 310
    "pigeon", "otter", "orangutan", "puma", "lazy", "boar", "bison", "fly", "deer", "porcupine",  // 320
    "hummingbird", "leopard", "turtle", "seal", "bingo", "ocelot", "beauty", "skepticism", "nostalgia", "temptation",  // 330
    "nation", "spirituality", "infinity", "poverty", "hunger", "arrogance", "gluttony", "companionship", "terror", "imagination",  // 340
    "faith", "obsession", "sweetness", "bitterness", "truth", "peace", "war", "laziness", "rage", "creativity",  // 350
    "sound", "hope", "purity", "hobby", "vitality", "respect", "lust", "religion", "wealth", "passion",  // 360
    "loneliness", "harshness", "cunning", "mercy", "roughness", "happiness", "evil", "summer", "ugliness", "fear",  // 370
    "autumn", "virtue", "justice", "winter", "honesty", "injustice", "spring", "intelligence", "ingenuity", "abundance",  // 380
    "thought", "anger", "scarcity", "reasoning", "power", "contradiction", "abuse", "health", "diversity", "affection",  // 390
    "solidarity", "biodiversity", "joy", "rancor", "movement", "ambition", "temperance", "acceptance", "love", "fear",  // 400
    "performance", "friendship", "terror", "anxiety", "hate", "time", "nobility", "pain", "drama", "wisdom",  // 410
    "affection", "truth", "serenity", "certainty", "luck", "revenge", "charism", "virtue", "tenderness", "happy",  // 420
    "bravery", "responsibility", "happiness", "idiocy", "nation", "belief", "childhood", "homeland", "desire", "lie",  // 430
    "ceremony", "dogma", "science", "ritual", "greed", "soul", "greenery", "empathy", "quality", "fatness",  // 440
    "ego", "greed", "height",  // 450
};

// Master rows in the columns English, Spanish, German, Italian, French, Russian, Romanian, Turkish,
// Ukrainian, Portuguese, Catalan.
inline constexpr QuotedRow<11> kRowsOfEveryList[] = {
    {0, {{"Computer"}, {"Ordenador"}, {"Computer"}, {"Computer"}, {"Computer"}, {"Компьютер"}, {"Computer"}, {"Bilgisayar"}, {"Комп'ютер"}, {"Computador"}, {"Ordinador"}}},
    {1, {{"Bank"}, {"Banco"}, {"Bank"}, {"Banca"}, {"Bank"}, {"Банк"}, {"Bank"}, {"Banka"}, {"Банк"}, {"Banco"}, {"Banc"}}},
    {2, {{"Red"}, {"Rojo"}, {"Rot"}, {"Rosso"}, {"Red"}, {"Красный"}, {"Red"}, {"Kırmızı"}, {"Червоний"}, {"Vermelho"}, {"Vermell"}}},
    {3, {{"Barbecue"}, {"Barbacoa"}, {"Barbecue"}, {"Barbecue"}, {"Barbecue"}, {"Барбекю"}, {"Barbecue"}, {"Barbekü"}, {"Шашлик"}, {"Churrasco"}, {"Barbacoa"}}},
    {4, {{"Firefly"}, {"Luciérnaga"}, {"Firefly"}, {"Lucciola"}, {"Firefly"}, {"Светлячок"}, {"Firefly"}, {"Ateşböceği"}, {"Світлячок"}, {"Vaga-lume"}, {"Cuca de llum"}}},
    {5, {{"Monitor"}, {"Monitor"}, {"Monitor"}, {"Monitor"}, {"Monitor"}, {"Монитор"}, {"Monitor"}, {"Monitör"}, {"Монітор"}, {"Monitor"}, {"Monitor"}}},
    {6, {{"Philosopher"}, {"Filósofo"}, {"Philosoph"}, {"Filosofo"}, {"Philosopher"}, {"Философ"}, {"Philosopher"}, {"Filozof"}, {"Філософ"}, {"Filósofo"}, {"Filòsof"}}},
    {7, {{"Steel"}, {"Acero"}, {"Stahl"}, {"Acciaio"}, {"Steel"}, {"Сталь"}, {"Steel"}, {"Çelik"}, {"Сталь"}, {"Aço"}, {"Acer"}}},
    {8, {{"Transistor"}, {"Transistor"}, {"Transistor"}, {"Transistor"}, {"Transistor"}, {"Транзистор"}, {"Transistor"}, {"Transistör"}, {"Транзистор"}, {"Transistor"}, {"Transistor"}}},
    {9, {{"Sponge"}, {"Esponja"}, {"Schwamm"}, {"Spugna"}, {"Sponge"}, {"Губка"}, {"Sponge"}, {"Sünger"}, {"Губка"}, {"Esponja"}, {"Esponja"}}},
    {10, {{"Capicua"}, {"Capicua"}, {"Capicua"}, {"Capicua"}, {"Capicua"}, {"Капикуа"}, {"Capicua"}, {"Capicua"}, {"Капікуа"}, {"Capicua"}, {"Capicua"}}},
    {11, {{"Genre"}, {"Género"}, {"Genre"}, {"Genere"}, {"Genre"}, {"Жанр"}, {"Gen"}, {"Tür"}, {"Жанр"}, {"Gênero"}, {"Gènere"}}},
    {12, {{"Ass "}, {"Culo"}, {"Ass "}, {"Culo "}, {"Ass "}, {"Задница"}, {"Ass "}, {"Ass "}, {"Асс "}, {"Bunda"}, {"Cul "}}},
    {13, {{" Spain "}, {"España"}, {" Spanien "}, {" Spagna "}, {" Espagne "}, {"Испания"}, {" Spania "}, {" İspanya "}, {" Іспанія "}, {"Espanha"}, {" Espanya "}}},
    {14, {{" cream "}, {"crema"}, {" Sahne "}, {" crema "}, {" crème "}, {"крем"}, {" cremă "}, {" krem \u200B\u200B"}, {" крем "}, {"creme"}, {" crema "}}},
    {199, {{"plant"}, {"planta"}, {"Pflanze"}, {"pianta"}, {"plante"}, {"растение"}, {"plantă"}, {"bitki"}, {"рослина"}, {"planta"}, {"planta"}}},
    {200, {{"Argentina"}, {"Argentina"}, {"Argentinien"}, {"Argentina"}, {"Argentine"}, {"Аргентина"}, {"Argentina"}, {"Arjantin"}, {"Аргентина"}, {"Argentina"}, {"Argentina"}}},
    {201, {{"Poland "}, {"Polonia"}, {"Polen"}, {"Polonia "}, {"Pologne "}, {"Польша"}, {"Polonia "}, {"Polonya "}, {"Польща "}, {"Polônia"}, {"Polònia "}}},
    {202, {{" atom "}, {"átomo"}, {" Atom "}, {" atom "}, {" atome "}, kMissing, {" atom "}, {" atom "}, {" атом "}, kMissing, {" àtom "}}},
    {203, {{" coasters "}, {"posavasos"}, {" Untersetzer "}, {" sottobicchieri "}, {" sous-verres "}, kMissing, {" coaster "}, {" bardak altlıkları "}, {" прибережні "}, {"montanhas-russas", 202}, {" posagots "}}},
    {204, {{" Bethlehem "}, {"Belén"}, {" Bethlehem "}, {" Betlemme "}, {" Bethléem "}, kMissing, {" Betleem "}, {" Bethlehem "}, {" Віфлеєм "}, {"Belém", 203}, {" Betlem "}}},
    {205, {{" cookie "}, {"galleta"}, {" Keks "}, {" biscotto "}, {" cookie "}, kMissing, {" cookie "}, {" çerez "}, {" печиво "}, {"cookie", 204}, {" galeta "}}},
    {206, {{" program "}, {"programa"}, {" Programm "}, {" programma "}, {" programme "}, kMissing, {" program "}, {" program "}, {" програма "}, {"programa", 205}, {" programa "}}},
    {207, {{" Beto "}, {"Beto"}, {" Beto "}, {" Beto "}, {" Beto "}, kMissing, {" Beto "}, {" Beto "}, {" Бето "}, {"Beto", 206}, {" Beto "}}},
    {208, {{" Guadalupe "}, {"Guadalupe"}, {" Guadalupe "}, {" Guadalupe "}, {" Guadalupe "}, kMissing, {" Guadalupe "}, {" Guadalupe "}, {" Гвадалупе "}, {"Guadalupe", 207}, {" Guadalupe "}}},
    {209, {{" door "}, {"puerta"}, {" Tür "}, {" porta "}, {" porte "}, kMissing, {" ușă "}, {" kapı "}, {" двері "}, {" porta ", 208}, {" porta "}}},
    {210, {{"button"}, {"botón"}, {"Knopf"}, {"pulsante"}, {"bouton"}, {"кнопка", 202}, {"buton"}, {"düğme"}, {"кнопка"}, {"botão", 209}, {"Botó"}}},
    {211, {{"guitar"}, {"guitarra"}, {"Gitarre"}, {"chitarra"}, {"guitare"}, {"гитара", 203}, {"chitară"}, {"gitar"}, {"гітара"}, {"violão", 210}, {"guitarra"}}},
    {262, {{"glass"}, {"vaso"}, {"Glas"}, {"bicchiere"}, {"verre"}, {"стекло", 254}, {"sticlă"}, {"cam"}, {"скло"}, {"vidro", 261}, {"got"}}},
    {263, {{"string "}, {"cuerda"}, {"Schnur"}, {"corda "}, {"chaîne"}, {"строка", 255}, {"șir "}, {"dize "}, {"рядок"}, {"corda ", 262}, {"corda "}}},
    {264, {{" New "}, {"Nueva"}, {"New "}, {" Nuovo "}, {" New "}, {"Новый", 256}, {" Nou "}, {" Yeni "}, {"Нове"}, {" Novo ", 263}, {" Nova "}}},
    {265, {{" York "}, {"York"}, {"York"}, {" York "}, {" York "}, {"Йорк", 257}, {" York "}, {" York "}, {"Йорк"}, {" York ", 264}, {" York "}}},
    {266, {{" window "}, {"ventana"}, {" window "}, {" finestra "}, {" window "}, {"Окно", 258}, {" fereastră "}, {" pencere "}, {"Вікно"}, {" janela ", 265}, {" finestra "}}},
    {267, {{" Denmark "}, {"Dinamarca"}, {" Denmark "}, {" Danimarca "}, {" Denmark "}, {"Дания", 259}, {" Danemarca "}, {" Danimarka "}, {"Данія"}, {" Dinamarca ", 266}, {" Dinamarca "}}},
    {268, {{"telephone"}, {"teléfono"}, {"Telefon"}, {"telefono"}, {"téléphone"}, {"телефон", 260}, {"telefon"}, {"telefon"}, {"телефон"}, {"telefone", 267}, {"Telèfon"}}},
    {449, {{"fatness"}, {"gordura"}, {"Fett"}, {"grasso", 446}, {"gras"}, {"упитанность", 441}, {"grasime"}, {"şişmanlık"}, {"жирність"}, {"gordura", 448}, {"grassor"}}},
    {450, {{"ego"}, {"ego"}, {"Ego"}, {"ego", 447}, {"ego"}, {"эго", 442}, {"ego"}, {"ego"}, {"его"}, {"ego", 449}, {"ego"}}},
    {451, {{"greed"}, {"codicia"}, {"Gier"}, {"avidità", 448}, {"cupidité"}, {"жадность", 443}, {"lăcomie"}, {"açgözlülük"}, {"жадібність"}, {"ganância", 450}, {"cobdícia"}}},
    {452, {{"height"}, {"altura"}, {"Größe"}, {"altezza", 449}, {"hauteur"}, {"рост", 444}, {"înălțime"}, {"yükseklik"}, {"висота"}, {"altura", 451}, {"altura"}}},
};

// Where the Italian list loses rows: English, Spanish, Italian.
inline constexpr QuotedRow<3> kItalianGapRows[] = {
    {380, {{"autumn"}, {"otoño"}, {"autunno"}}},
    {381, {{"virtue"}, {"virtud"}, {"virtù"}}},
    {382, {{"justice"}, {"justicia"}, {"giustizia"}}},
    {383, {{"winter"}, {"invierno"}, kMissing}},
    {384, {{"honesty"}, {"honradez"}, {"onestà", 383}}},
    {385, {{"injustice"}, {"injusticia"}, {"ingiustizia", 384}}},
    {386, {{"spring"}, {"primavera"}, kMissing}},
    {387, {{"intelligence"}, {"inteligencia"}, kMissing}},
    {388, {{"ingenuity"}, {"ingenio"}, {"ingegno", 385}}},
    {389, {{"abundance"}, {"abundancia"}, {"abbondanza", 386}}},
    {390, {{"thought"}, {"pensamiento"}, {"pensiero", 387}}},
};

// clang-format on

}  // namespace vantrel::game_tests
