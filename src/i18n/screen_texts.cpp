/*
 * Fills the fixed labels of several screens from tables of twelve rows, one per language. Each
 * start passes its table and labels to a fill overload, which hands the table to
 * apply_language_rows; the callback writes the labels while that call runs. A row is found by
 * position alone, so the tables must keep the order of kRowLanguages. The update component does
 * more: it stops the music before filling its labels and opens the store address on request.
 */
#include "i18n/screen_texts.h"

#include <array>
#include <string_view>

#include "i18n/language_rows.h"

namespace vantrel::i18n {
namespace {

using Text = std::string_view;
// The fields carry no label names, so the pairing rests on the argument order in the start
// methods: first goes to the label passed first. Both labels have the same type, so a swap would
// compile and show each text in the other's place.
struct TwoTexts {
  Text first;
  Text second;
};

// Rows in the fixed language order; two-text rows in the order their labels are written.
constexpr std::array<TwoTexts, 12> kMain = {{  // text_above, text_translate_main
    {"THE", "Vantrel"},  // English
    {"EL", "Vantrel"},  // Spanish
    {"DER", "Vantrel"},  // German
    {"LO", "Vantrel"},  // Italian
    {"IL", "Vantrel"},  // French
    {" ", "Vantrel"},  // Russian
    {"EL", "Vantrel"},  // Romanian
    {"HE", "Vantrel"},  // Turkish
    {"BIH", "Vantrel"},  // Ukrainian
    {"O", "Vantrel"},  // Portuguese
    {"他", "Vantrel"},  // Chinese
    {"EL", "Vantrel"},  // Catalan
}};

// The array size does not catch a forgotten row: with eleven texts the last element becomes an
// empty view and the languages after the gap move up by one. Without the German line, a German
// device would get the Italian text and a Catalan device an empty one.
constexpr std::array<Text, 12> kPlay = {
    "Number of players",  // English
    "Número de jugadores",  // Spanish
    "Anzahl der Spieler",  // German
    "Numero di giocatori",  // Italian
    "Nombre de joueurs",  // French
    "Количество игроков",  // Russian
    "Numărul de jucători",  // Romanian
    "Oyuncu sayısı",  // Turkish
    "Кількість гравців",  // Ukrainian
    "Número de jogadores",  // Portuguese
    "玩家人數",  // Chinese
    "Nombre de jugadors",  // Catalan
};

// Has the same type as kPlay and kBack, so the compiler cannot tell them apart; only the name
// passed in TranslateWord::start ties this table to its label.
constexpr std::array<Text, 12> kWord = {
    "Find the Vantrel!",  // English
    "¡Encontrad al Vantrel!",  // Spanish
    "Finde den Vantrel!",  // German
    "Trova l'Vantrel!",  // Italian
    "Trouvez l'Vantrel!",  // French
    "Найди Vantrel!",  // Russian
    "Găsiți Vantrel!",  // Romanian
    "Vantrel bulun!",  // Turkish
    "Знайдіть Vantrel!",  // Ukrainian
    "Encontre o Vantrel!",  // Portuguese
    "找到Vantrel！",  // Chinese
    "Trobeu a l'Vantrel!",  // Catalan
};

// Both Chinese scripts are answered by the eleventh row, index 10, because selects accepts them
// there along with plain Chinese.
constexpr std::array<Text, 12> kBack = {
    "Press again to return to start",  // English
    "Presiona otra vez para volver a inicio",  // Spanish
    "Drücken Sie erneut, um zum Start zurückzukehren",  // German
    "Premere di nuovo per tornare all'inizio",  // Italian
    "Appuyez à nouveau pour revenir au début",  // French
    "Нажмите еще раз, чтобы вернуться к началу",  // Russian
    "Apăsați din nou pentru a reveni la pornire",  // Romanian
    "Başlamak için tekrar basın",  // Turkish
    "Натисніть ще раз, щоб повернутися до початку",  // Ukrainian
    "Pressione novamente para retornar ao início",  // Portuguese
    "再按一次返回開始",  // Chinese
    "Prem altra vegada per tornar a inici",  // Catalan
};

// Both texts of a row are written in one callback, so message and button change language together
// or, when no row matches, both stay as they were.
constexpr std::array<TwoTexts, 12> kInternet = {{  // text_translate_internet, but_retry
    {"Please try again after finding an area with a better connection.", "RETRY"},  // English
    {"Vuelve a intentarlo después de encontrar un área con mejor conexión.", "REINTENTAR"},  // Spanish
    {"Bitte versuchen Sie es erneut, nachdem Sie einen Bereich mit einer besseren Verbindung gefunden haben.", "Wiederholen"},  // German
    {"Riprova dopo aver trovato un'area con una connessione migliore.", "Riprova"},  // Italian
    {"Veuillez réessayer après avoir trouvé une zone avec une meilleure connexion.", "Recommencez"},  // French
    {"Пожалуйста, попробуйте еще раз после нахождения области с лучшим соединением.", "RETRY"},  // Russian
    {"Încercați din nou după găsirea unei zone cu o conexiune mai bună.", "Reîncercați"},  // Romanian
    {"Lütfen daha iyi bağlantıya sahip bir alan bulduktan sonra tekrar deneyin.", "Yeniden Dene"},  // Turkish
    {"Повторіть спробу, знайшовши ділянку з кращим з'єднанням.", "Повторіть спробу"},  // Ukrainian
    {"Tente novamente depois de encontrar uma área com uma conexão melhor.", "Repetir"},  // Portuguese
    {"找到連接更好的區域後，請重試。", "重試"},  // Chinese
    {"Torna-ho a intentar després de trobar una àrea amb millor connexió.", "REINTENTAR"},  // Catalan
}};

// The question mark in the second text reaches the label as written, because fill does no
// substitution.
constexpr std::array<TwoTexts, 12> kUpdate = {{  // text_translate_update, player_name
    {"UPDATE TO PLAY!", "Player ?"},  // English
    {"¡ACTUALIZA PARA JUGAR!", "Jugador ?"},  // Spanish
    {"UPDATE ZUM SPIELEN!", "Spieler ?"},  // German
    {"AGGIORNAMENTO PER GIOCARE!", "Giocatore ?"},  // Italian
    {"MISE À JOUR POUR JOUER!", "Joueur ?"},  // French
    {"ОБНОВЛЕНИЕ ИГРАТЬ!", "игрок ?"},  // Russian
    {"ACTUALIZARE LA JOC!", "Jucător ?"},  // Romanian
    {"OYNAMAK İÇİN GÜNCELLEME!", "oyuncu ?"},  // Turkish
    {"ОНОВЛЕННЯ ГРАТИ!", "Гравець ?"},  // Ukrainian
    {"ATUALIZAÇÃO PARA JOGAR!", "Jogador ?"},  // Portuguese
    {"更新播放！", "播放器 ?"},  // Chinese
    {"ACTUALITZA PER JUGAR!", "Jugador ?"},  // Catalan
}};

// The long rules text goes to the first label and the short hint to the second. The strings
// contain no line breaks, so wrapping is left to the label.
constexpr std::array<TwoTexts, 12> kExplain = {{  // text_translate_explain, text_translate_explain2
    {"Take turns and individually, say a word similar to the one you will see. The Vantrel does not know it and will pretend to know her. In the end you will have to decide who is the Vantrel. If you eliminate the wrong person, he will win.", "He will trick you, make it difficult for him!"},  // English
    {"Por turnos y de manera individual, decid una palabra similar a la que tenéis en vuestra carta. El Vantrel no la conoce pero fingirá que sí. Al final de la ronda, decidid quién es el Vantrel. Si elimináis a la persona equivocada, vencerá.", "¡Os engañará, ponédselo difícil!"},  // Spanish
    {"Wechseln Sie sich ab und sagen Sie einzeln ein Wort, das dem ähnelt, das Sie sehen werden. Der Vantrel kennt sie nicht und wird so tun, als würde er sie kennen. Am Ende müssen Sie entscheiden, wer der Vantrel ist. Wenn Sie die falsche Person eliminieren, wird sie gewinnen.", "Er wird dich austricksen, es ihm schwer machen!"},  // German
    {"A turno e individualmente, dì una parola simile a quella che vedrai. L'Vantrel non la conosce e fingerà di conoscerla. Alla fine dovrai decidere chi è l'Vantrel. Se elimini la persona sbagliata, vincerà.", "Ti ingannerà, gli renderà difficile!"},  // Italian
    {"À tour de rôle et individuellement, dites un mot semblable à celui que vous verrez. L'Vantrel ne la connaît pas et prétendra la connaître. À la fin, vous devrez décider qui est l'Vantrel. Si vous éliminez la mauvaise personne, elle gagnera.", "Il vous trompera, le rendra difficile pour lui!"},  // French
    {"По очереди и по отдельности произнесите слово, похожее на то, которое вы увидите. Vantrel не знает ее и сделает вид, что знает ее. В конце концов, вам придется решить, кто является Vantrel. Если вы устраните не того человека, он победит.", "Он обманет тебя, усложнит для него!"},  // Russian
    {"Faceți viraje și individual, spuneți un cuvânt similar cu cel pe care îl veți vedea. Vantrel nu o cunoaște și se va preface că o cunoaște. La final, va trebui să decizi cine este Vantrel. Dacă elimini persoana greșită, va câștiga.", "El te va păcăli, îl va îngreuna!"},  // Romanian
    {"Sırayla ve bireysel olarak, göreceğinize benzer bir kelime söyleyin. Vantrel onu tanımıyor ve onu tanıyormuş gibi yapacak. Sonunda Vantrel kim olduğuna karar vermeniz gerekecek. Eğer yanlış kişiyi ortadan kaldırırsan kazanır.", "Seni kandırır, zorlaştırır!"},  // Turkish
    {"По черзі та окремо вимовляйте слово, схоже на те, що ви побачите. Vantrel її не знає і зробить вигляд, що її знає. Зрештою, вам доведеться вирішити, хто є Vantrel. Якщо ви усунете неправильну людину, він переможе.", "Він обдурить вас, ускладнить його!"},  // Ukrainian
    {"Se revezam e, individualmente, diga uma palavra semelhante à que você verá. O Vantrel não a conhece e finge conhecê-la. No final, você terá que decidir quem é o Vantrel. Se você eliminar a pessoa errada, ela vencerá.", "Ele vai enganar você, dificultar para ele!"},  // Portuguese
    {"輪流單獨說一個類似您將看到的單詞。 Vantrel不認識她，會假裝認識她。 最後，您必須確定誰是Vantrel。 如果消除錯誤的人，他將獲勝。", "他會騙你，讓他很難！"},  // Chinese
    {"Per torns i de manera individual, digueu una paraula similar a la que veureu. L'Vantrel no la coneix i fingirà que la coneix. A la fin haureu de decidir qui és l'Vantrel. Si elimineu la persona equivocada, vencerà.", "Us enganyarà, feu-ho difícil!"},  // Catalan
}};

// The row languages are all different, so a device that keeps giving the same answer matches at
// most one row, and the label is written once or not at all. The label is used without a null test
// and must be set before a row can match.
void fill(platform::Device& device, const std::array<Text, 12>& table, platform::Label* label) {
  apply_language_rows(device, table, [&](Text text) { label->set_text(text); });
}

// Chosen by the table's element type and the extra label; both labels must be set. Capturing them
// by reference works because apply_language_rows runs the callback before it returns and keeps no
// copy.
void fill(platform::Device& device, const std::array<TwoTexts, 12>& table, platform::Label* first,
          platform::Label* second) {
  apply_language_rows(device, table, [&](const TwoTexts& row) {
    first->set_text(row.first);
    second->set_text(row.second);
  });
}

}  // namespace

// text_above is passed first although the class declares it second, because kMain holds the upper
// text first. The Russian row's single space is written like any other text, so it replaces what
// the scene put there, whereas an unsupported language leaves that in place.
void TranslateMain::start() { fill(services().device, kMain, text_above, text_translate_main); }

void TranslatePlay::start() { fill(services().device, kPlay, text_translate_play); }

void TranslateWord::start() { fill(services().device, kWord, text_translate_word); }

void TranslateBackText::start() { fill(services().device, kBack, text_back); }

void TranslateInternet::start() { fill(services().device, kInternet, text_translate_internet, but_retry); }

void TranslateUpdate::start() {
  // Runs outside the language rows, so the music stops even when no row matches. The tagged object
  // may be absent or have no sound source; in either case there is nothing to stop and the texts
  // are still filled.
  if (platform::Object* music = services().scenes.find_with_tag(platform::kMusicObject)) {
    if (platform::SoundSource* source = music->sound()) source->stop();
  }
  fill(services().device, kUpdate, text_translate_update, player_name);
}

// Reads store_url at the moment of the call, so the address has to be set by then; the device
// language plays no part in it.
void TranslateUpdate::PuntuarApp() { services().os.open_url(store_url); }

void Translate_explain_::start() {
  fill(services().device, kExplain, text_translate_explain, text_translate_explain2);
}

}  // namespace vantrel::i18n
