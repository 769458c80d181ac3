#pragma once

// What every screen label must read in each supported language, as data. Languages in the row
// order English, Spanish, German, Italian, French, Russian, Romanian, Turkish, Ukrainian,
// Portuguese, Chinese, Catalan, Simplified Chinese.

#include <array>
#include <string_view>

namespace vantrel::testing {

struct ExpectedLabel {
  std::string_view component;
  std::string_view scene;
  std::string_view label;  // the label object's name
  std::array<std::string_view, 13> texts;
};

// One label a row, its texts one language a line.
// clang-format off
inline constexpr ExpectedLabel kExpectedLabels[] = {
    {"TranslateMain", "Main", "text_above", {
        "THE",  // English
        "EL",  // Spanish
        "DER",  // German
        "LO",  // Italian
        "IL",  // French
        " ",  // Russian
        "EL",  // Romanian
        "HE",  // Turkish
        "ВІН",  // Ukrainian
        "O",  // Portuguese
        "他",  // Chinese
        "EL",  // Catalan
        "他",  // Simplified Chinese
    }},
    {"TranslateMain", "Main", "text_translate_main", {
        "Vantrel",  // English
        "Vantrel",  // Spanish
        "Vantrel",  // German
        "Vantrel",  // Italian
        "Vantrel",  // French
        "Vantrel",  // Russian
        "Vantrel",  // Romanian
        "Vantrel",  // Turkish
        "Vantrel",  // Ukrainian
        "Vantrel",  // Portuguese
        "Vantrel",  // Chinese
        "Vantrel",  // Catalan
        "Vantrel",  // Simplified Chinese
    }},
    {"TranslatePlay", "Play", "text_translate_play", {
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
        "玩家人数",  // Simplified Chinese
    }},
    {"TranslateWord", "Word", "text_translate_word", {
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
        "找出Vantrel！",  // Simplified Chinese
    }},
    {"TranslateBackText", "Word", "text_back", {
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
        "再按一次返回开始",  // Simplified Chinese
    }},
    {"TranslateInternet", "Main", "text_translate_internet", {
        "Please try again after finding an area with a better connection.",  // English
        "Vuelve a intentarlo después de encontrar un área con mejor conexión.",  // Spanish
        "Bitte versuchen Sie es erneut, nachdem Sie einen Bereich mit einer besseren Verbindung gefunden haben.",  // German
        "Riprova dopo aver trovato un'area con una connessione migliore.",  // Italian
        "Veuillez réessayer après avoir trouvé une zone avec une meilleure connexion.",  // French
        "Пожалуйста, попробуйте еще раз после нахождения области с лучшим соединением.",  // Russian
        "Încercați din nou după găsirea unei zone cu o conexiune mai bună.",  // Romanian
        "Lütfen daha iyi bağlantıya sahip bir alan bulduktan sonra tekrar deneyin.",  // Turkish
        "Повторіть спробу, знайшовши ділянку з кращим з'єднанням.",  // Ukrainian
        "Tente novamente depois de encontrar uma área com uma conexão melhor.",  // Portuguese
        "找到連接更好的區域後，請重試。",  // Chinese
        "Torna-ho a intentar després de trobar una àrea amb millor connexió.",  // Catalan
        "请到网络信号更好的地方后重试。",  // Simplified Chinese
    }},
    {"TranslateInternet", "Main", "but_retry", {
        "RETRY",  // English
        "REINTENTAR",  // Spanish
        "Wiederholen",  // German
        "Riprova",  // Italian
        "Recommencez",  // French
        "ПОВТОРИТЬ",  // Russian
        "Reîncercați",  // Romanian
        "Yeniden Dene",  // Turkish
        "Повторіть спробу",  // Ukrainian
        "Repetir",  // Portuguese
        "重試",  // Chinese
        "REINTENTAR",  // Catalan
        "重试",  // Simplified Chinese
    }},
    {"TranslateUpdate", "Update_App", "text_translate_update", {
        "UPDATE TO PLAY!",  // English
        "¡ACTUALIZA PARA JUGAR!",  // Spanish
        "UPDATE ZUM SPIELEN!",  // German
        "AGGIORNAMENTO PER GIOCARE!",  // Italian
        "MISE À JOUR POUR JOUER!",  // French
        "ОБНОВЛЕНИЕ ИГРАТЬ!",  // Russian
        "ACTUALIZARE LA JOC!",  // Romanian
        "OYNAMAK İÇİN GÜNCELLEME!",  // Turkish
        "ОНОВЛЕННЯ ГРАТИ!",  // Ukrainian
        "ATUALIZAÇÃO PARA JOGAR!",  // Portuguese
        "更新後才能玩！",  // Chinese
        "ACTUALITZA PER JUGAR!",  // Catalan
        "更新后才能玩！",  // Simplified Chinese
    }},
    {"TranslateUpdate", "Update_App", "player_name", {
        "Player ?",  // English
        "Jugador ?",  // Spanish
        "Spieler ?",  // German
        "Giocatore ?",  // Italian
        "Joueur ?",  // French
        "игрок ?",  // Russian
        "Jucător ?",  // Romanian
        "oyuncu ?",  // Turkish
        "Гравець ?",  // Ukrainian
        "Jogador ?",  // Portuguese
        "玩家 ?",  // Chinese
        "Jugador ?",  // Catalan
        "玩家 ?",  // Simplified Chinese
    }},
    {"Translate_explain_", "Information", "text_translate_explain", {
        "Take turns and individually, say a word similar to the one you will see. The Vantrel does not know it and will pretend to know her. In the end you will have to decide who is the Vantrel. If you eliminate the wrong person, he will win.",  // English
        "Por turnos y de manera individual, decid una palabra similar a la que tenéis en vuestra carta. El Vantrel no la conoce pero fingirá que sí. Al final de la ronda, decidid quién es el Vantrel. Si elimináis a la persona equivocada, vencerá.",  // Spanish
        "Wechseln Sie sich ab und sagen Sie einzeln ein Wort, das dem ähnelt, das Sie sehen werden. Der Vantrel kennt sie nicht und wird so tun, als würde er sie kennen. Am Ende müssen Sie entscheiden, wer der Vantrel ist. Wenn Sie die falsche Person eliminieren, wird sie gewinnen.",  // German
        "A turno e individualmente, dì una parola simile a quella che vedrai. L'Vantrel non la conosce e fingerà di conoscerla. Alla fine dovrai decidere chi è l'Vantrel. Se elimini la persona sbagliata, vincerà.",  // Italian
        "À tour de rôle et individuellement, dites un mot semblable à celui que vous verrez. L'Vantrel ne la connaît pas et prétendra la connaître. À la fin, vous devrez décider qui est l'Vantrel. Si vous éliminez la mauvaise personne, elle gagnera.",  // French
        "По очереди и по отдельности произнесите слово, похожее на то, которое вы увидите. Vantrel не знает ее и сделает вид, что знает ее. В конце концов, вам придется решить, кто является Vantrel. Если вы устраните не того человека, он победит.",  // Russian
        "Faceți viraje și individual, spuneți un cuvânt similar cu cel pe care îl veți vedea. Vantrel nu o cunoaște și se va preface că o cunoaște. La final, va trebui să decizi cine este Vantrel. Dacă elimini persoana greșită, va câștiga.",  // Romanian
        "Sırayla ve bireysel olarak, göreceğinize benzer bir kelime söyleyin. Vantrel onu tanımıyor ve onu tanıyormuş gibi yapacak. Sonunda Vantrel kim olduğuna karar vermeniz gerekecek. Eğer yanlış kişiyi ortadan kaldırırsan kazanır.",  // Turkish
        "По черзі та окремо вимовляйте слово, схоже на те, що ви побачите. Vantrel її не знає і зробить вигляд, що її знає. Зрештою, вам доведеться вирішити, хто є Vantrel. Якщо ви усунете неправильну людину, він переможе.",  // Ukrainian
        "Se revezam e, individualmente, diga uma palavra semelhante à que você verá. O Vantrel não a conhece e finge conhecê-la. No final, você terá que decidir quem é o Vantrel. Se você eliminar a pessoa errada, ela vencerá.",  // Portuguese
        "輪流各說一個與你將看到的詞相近的詞。Vantrel不知道這個詞，會假裝知道。最後，你們要找出誰是Vantrel。如果淘汰錯了人，Vantrel就贏了。",  // Chinese
        "Per torns i de manera individual, digueu una paraula similar a la que veureu. L'Vantrel no la coneix i fingirà que la coneix. A la fin haureu de decidir qui és l'Vantrel. Si elimineu la persona equivocada, vencerà.",  // Catalan
        "轮流各说一个与你将看到的词相近的词。Vantrel不知道这个词，会假装知道。最后，你们要找出谁是Vantrel。如果淘汰错了人，Vantrel就赢了。",  // Simplified Chinese
    }},
    {"Translate_explain_", "Information", "text_translate_explain2", {
        "He will trick you, make it difficult for him!",  // English
        "¡Os engañará, ponédselo difícil!",  // Spanish
        "Er wird dich austricksen, es ihm schwer machen!",  // German
        "Ti ingannerà, gli renderà difficile!",  // Italian
        "Il vous trompera, le rendra difficile pour lui!",  // French
        "Он обманет тебя, усложнит для него!",  // Russian
        "El te va păcăli, îl va îngreuna!",  // Romanian
        "Seni kandırır, zorlaştırır!",  // Turkish
        "Він обдурить вас, ускладнить його!",  // Ukrainian
        "Ele vai enganar você, dificultar para ele!",  // Portuguese
        "他會騙你們，別讓他輕易得逞！",  // Chinese
        "Us enganyarà, feu-ho difícil!",  // Catalan
        "他会骗你们，别让他轻易得逞！",  // Simplified Chinese
    }},
};
// clang-format on

// The invitation of each language: the text before the store address and the text after it.
struct ExpectedInvitation {
  std::string_view before;
  std::string_view after;
};

inline constexpr std::array<ExpectedInvitation, 13> kExpectedInvitations = {{
    {"Do you want to play the 'The Vantrel'? Download me at ", ""},  // English
    {"¿Te apetece jugar a 'El Vantrel'? Descárgame en ", ""},  // Spanish
    {"Willst du den Vantrel spielen? Laden Sie mich unter ", "/ herunter."},  // German
    {"Vuoi giocare all'Vantrel? Scaricalo da ", ""},  // Italian
    {"Voulez-vous jouer à l'Vantrel? Téléchargez-moi sur ", ""},  // French
    {"Хотите поиграть в Vantrel? Загрузите меня на ", ""},  // Russian
    {"Vrei să joci Vantrel? Descarcă-mă la ", ""},  // Romanian
    {"Vantrel oynamak ister misiniz? Beni ", " adresinden indirin"},  // Turkish
    {"Ви хочете грати в Vantrel? Завантажте мене на ", ""},  // Ukrainian
    {"Você quer jogar o Vantrel? Faça o download em ", ""},  // Portuguese
    {"想玩Vantrel嗎？從 ", " 下載吧"},  // Chinese
    {"Et ve de gust jugar a 'l'Vantrel'? Descarregam en ", ""},  // Catalan
    {"想玩Vantrel吗？从 ", " 下载吧"},  // Simplified Chinese
}};

}  // namespace vantrel::testing
