/*
 * Picks fixed texts by language for the page. Everything rests on one index: row_of turns a device
 * language into a row number, and the tags, the control names and the upright notice are parallel
 * tables read at that position, so the document's tag agrees with the language of the texts. A
 * control name also needs a search by scene and object name, from the top of the table down. The
 * texts are string literals, so the returned views stay valid for the life of the program.
 */
#include "frontends/web/accessible_names.h"

#include <array>
#include <cstddef>

#include "i18n/language_rows.h"

namespace vantrel::web {
namespace {

using platform::DeviceLanguage;

// One text per language, in the order of DeviceLanguage: English, Spanish, German, Italian,
// French, Russian, Romanian, Turkish, Ukrainian, Portuguese, Chinese, Catalan.
using Texts = std::array<std::string_view, 12>;

// One control's names, found by scene and object name. The compiler refuses a row with more than
// twelve texts but accepts a shorter one, leaving the last languages with an empty name, which
// looks just like a control that has none. The texts must also keep the shared language order,
// since nothing but position says which language a text is in: the third is German, the last
// Catalan.
struct NameRow {
  std::string_view scene;   // empty: any scene
  std::string_view object;  // a trailing '_' matches every name with that prefix
  Texts names;
};

// Where one name serves two purposes, the scene tells them apart (the row with a scene first).
constexpr NameRow kNames[] = {
    {"Words", "NextScene_Play", {"Back to the number of players", "Volver al número de jugadores", "Zurück zur Spielerzahl", "Torna al numero di giocatori", "Retour au nombre de joueurs", "Назад к количеству игроков", "Înapoi la numărul de jucători", "Oyuncu sayısına dön", "Назад до кількості гравців", "Voltar ao número de jogadores", "返回玩家人數", "Torna al nombre de jugadors"}},
    {"", "NextScene_Play", {"Play", "Jugar", "Spielen", "Gioca", "Jouer", "Играть", "Joacă", "Oyna", "Грати", "Jogar", "進入遊戲", "Juga"}},
    {"", "NextScene_info", {"How to play", "Cómo se juega", "Spielanleitung", "Come si gioca", "Comment jouer", "Как играть", "Cum se joacă", "Nasıl oynanır", "Як грати", "Como jogar", "遊戲說明", "Com es juga"}},
    {"", "NextScene_credits", {"Credits", "Créditos", "Mitwirkende", "Riconoscimenti", "Crédits", "Авторы", "Credite", "Emeği geçenler", "Автори", "Créditos", "製作人員", "Crèdits"}},
    {"", "shareText", {"Share an invitation", "Compartir una invitación", "Einladung teilen", "Condividi un invito", "Partager une invitation", "Поделиться приглашением", "Trimite o invitație", "Davet paylaş", "Поділитися запрошенням", "Compartilhar um convite", "分享邀請", "Comparteix una invitació"}},
    {"Update_App", "PuntuarApp", {"Download the update", "Descargar la actualización", "Update herunterladen", "Scarica l'aggiornamento", "Télécharger la mise à jour", "Загрузить обновление", "Descarcă actualizarea", "Güncellemeyi indir", "Завантажити оновлення", "Baixar a atualização", "下載更新", "Baixa l'actualització"}},
    {"", "PuntuarApp", {"Rate the app", "Valorar la aplicación", "App bewerten", "Valuta l'app", "Noter l'application", "Оценить приложение", "Evaluează aplicația", "Uygulamayı değerlendir", "Оцінити застосунок", "Avaliar o aplicativo", "為應用程式評分", "Valora l'aplicació"}},
    {"", "button_audio_on", {"Music is on: turn it off", "Música activada: desactivarla", "Musik an: ausschalten", "Musica attiva: disattivala", "Musique activée : la couper", "Музыка включена: выключить", "Muzica este pornită: oprește-o", "Müzik açık: kapat", "Музику ввімкнено: вимкнути", "Música ligada: desligar", "音樂已開啟：關閉", "Música activada: desactiva-la"}},
    {"", "button_audio_off", {"Music is off: turn it on", "Música desactivada: activarla", "Musik aus: einschalten", "Musica disattivata: attivala", "Musique coupée : la remettre", "Музыка выключена: включить", "Muzica este oprită: pornește-o", "Müzik kapalı: aç", "Музику вимкнено: увімкнути", "Música desligada: ligar", "音樂已關閉：開啟", "Música desactivada: activa-la"}},
    {"", "Boton_Sound_Play", {"Sound is on: mute", "Sonido activado: silenciar", "Ton an: stummschalten", "Audio attivo: disattivalo", "Son activé : le couper", "Звук включён: выключить", "Sunetul este pornit: oprește-l", "Ses açık: sesi kapat", "Звук увімкнено: вимкнути", "Som ligado: silenciar", "聲音已開啟：靜音", "So activat: silencia'l"}},
    {"", "Boton_Sound_Mute", {"Sound is muted: unmute", "Sonido silenciado: activarlo", "Ton stumm: einschalten", "Audio disattivato: riattivalo", "Son coupé : le remettre", "Звук выключен: включить", "Sunetul este oprit: pornește-l", "Ses kapalı: sesi aç", "Звук вимкнено: увімкнути", "Som silenciado: ligar", "已靜音：開啟聲音", "So silenciat: activa'l"}},
    {"", "OnValueChanged", {"Number of players", "Número de jugadores", "Anzahl der Spieler", "Numero di giocatori", "Nombre de joueurs", "Количество игроков", "Numărul de jucători", "Oyuncu sayısı", "Кількість гравців", "Número de jogadores", "玩家人數", "Nombre de jugadors"}},
    {"", "NextScene_word", {"Start the game", "Empezar la partida", "Spiel starten", "Inizia la partita", "Commencer la partie", "Начать игру", "Începe jocul", "Oyunu başlat", "Почати гру", "Começar o jogo", "開始遊戲", "Comença la partida"}},
    {"", "NextScene_Home", {"Home", "Inicio", "Startseite", "Schermata iniziale", "Accueil", "На главный экран", "Acasă", "Ana ekran", "На головний екран", "Início", "主畫面", "Inici"}},
    {"", "home", {"Home", "Inicio", "Startseite", "Schermata iniziale", "Accueil", "На главный экран", "Acasă", "Ana ekran", "На головний екран", "Início", "主畫面", "Inici"}},
    {"", "button_flip_card", {"Flip the card", "Dar la vuelta a la carta", "Karte umdrehen", "Gira la carta", "Retourner la carte", "Перевернуть карту", "Întoarce cartea", "Kartı çevir", "Перевернути карту", "Virar a carta", "翻開卡片", "Gira la carta"}},
    {"", "button_left_card", {"Done", "Hecho", "Fertig", "Fatto", "Terminé", "Готово", "Gata", "Tamam", "Готово", "Pronto", "完成", "Fet"}},
    {"", "replay", {"Replay", "Jugar otra vez", "Noch einmal spielen", "Gioca ancora", "Rejouer", "Сыграть ещё раз", "Joacă din nou", "Tekrar oyna", "Зіграти ще раз", "Jogar de novo", "再玩一次", "Torna a jugar"}},
    {"", "reset", {"Change the number of players", "Cambiar el número de jugadores", "Spielerzahl ändern", "Cambia il numero di giocatori", "Changer le nombre de joueurs", "Изменить количество игроков", "Schimbă numărul de jucători", "Oyuncu sayısını değiştir", "Змінити кількість гравців", "Mudar o número de jogadores", "更改玩家人數", "Canvia el nombre de jugadors"}},
    {"", "Language", {"Language", "Idioma", "Sprache", "Lingua", "Langue", "Язык", "Limba", "Dil", "Мова", "Idioma", "語言", "Idioma"}},
    {"", "TimerMinus", {"Shorter discussion", "Debate más corto", "Kürzere Diskussion", "Discussione più breve", "Discussion plus courte", "Сократить обсуждение", "Discuție mai scurtă", "Daha kısa tartışma", "Скоротити обговорення", "Discussão mais curta", "縮短討論時間", "Debat més curt"}},
    {"", "TimerPlus", {"Longer discussion", "Debate más largo", "Längere Diskussion", "Discussione più lunga", "Discussion plus longue", "Продлить обсуждение", "Discuție mai lungă", "Daha uzun tartışma", "Подовжити обговорення", "Discussão mais longa", "延長討論時間", "Debat més llarg"}},
    {"", "Reveal", {"Reveal the Vantrel and the word", "Revelar al Vantrel y la palabra", "Vantrel und Wort aufdecken", "Svela il Vantrel e la parola", "Révéler le Vantrel et le mot", "Раскрыть Vantrel и слово", "Dezvăluie Vantrel și cuvântul", "Vantrel'i ve kelimeyi göster", "Розкрити Vantrel і слово", "Revelar o Vantrel e a palavra", "揭曉Vantrel和詞語", "Revela el Vantrel i la paraula"}},
    {"", "OpenWords", {"Own words", "Palabras propias", "Eigene Wörter", "Parole proprie", "Vos propres mots", "Свои слова", "Cuvinte proprii", "Kendi kelimeleriniz", "Власні слова", "Palavras próprias", "自訂詞語", "Paraules pròpies"}},
    {"", "AddWord", {"Add the word", "Añadir la palabra", "Wort hinzufügen", "Aggiungi la parola", "Ajouter le mot", "Добавить слово", "Adaugă cuvântul", "Kelimeyi ekle", "Додати слово", "Adicionar a palavra", "加入這個詞", "Afegeix la paraula"}},
    {"", "RemoveWord_", {"Remove this word", "Quitar esta palabra", "Dieses Wort entfernen", "Rimuovi questa parola", "Retirer ce mot", "Удалить это слово", "Șterge acest cuvânt", "Bu kelimeyi sil", "Видалити це слово", "Remover esta palavra", "刪除這個詞", "Treu aquesta paraula"}},
    {"", "WordsNext", {"Next page of words", "Página siguiente de palabras", "Nächste Seite mit Wörtern", "Pagina successiva di parole", "Page de mots suivante", "Следующая страница слов", "Pagina următoare de cuvinte", "Sonraki kelime sayfası", "Наступна сторінка слів", "Próxima página de palavras", "下一頁詞語", "Pàgina següent de paraules"}},
    {"", "WordsPrevious", {"Previous page of words", "Página anterior de palabras", "Vorherige Seite mit Wörtern", "Pagina precedente di parole", "Page de mots précédente", "Предыдущая страница слов", "Pagina anterioară de cuvinte", "Önceki kelime sayfası", "Попередня сторінка слів", "Página anterior de palavras", "上一頁詞語", "Pàgina anterior de paraules"}},
    {"", "Retry", {"Retry", "Reintentar", "Erneut versuchen", "Riprova", "Réessayer", "Повторить", "Reîncearcă", "Tekrar dene", "Повторити", "Tentar novamente", "重試", "Torna-ho a provar"}},
    {"", "word_entry", {"New word", "Palabra nueva", "Neues Wort", "Nuova parola", "Nouveau mot", "Новое слово", "Cuvânt nou", "Yeni kelime", "Нове слово", "Nova palavra", "新詞語", "Paraula nova"}},
    {"", "UseOwnWords", {"Play with own words", "Jugar con palabras propias", "Mit eigenen Wörtern spielen", "Gioca con parole proprie", "Jouer avec vos propres mots", "Играть со своими словами", "Joacă cu cuvinte proprii", "Kendi kelimelerinizle oynayın", "Грати з власними словами", "Jogar com palavras próprias", "使用自訂詞語遊玩", "Juga amb paraules pròpies"}},
    {"", "Timer", {"Start or stop the discussion timer", "Iniciar o detener el temporizador del debate", "Diskussions-Timer starten oder anhalten", "Avvia o ferma il timer della discussione", "Lancer ou arrêter le minuteur de discussion", "Запустить или остановить таймер обсуждения", "Pornește sau oprește cronometrul discuției", "Tartışma sayacını başlat veya durdur", "Запустити або зупинити таймер обговорення", "Iniciar ou parar o cronômetro da discussão", "開始或停止討論計時", "Inicia o atura el temporitzador del debat"}},
};

// Read at the same position as the texts in kNames. The commas matter: two neighbouring literals
// without one are joined by the compiler into a single text, which would move each later language
// up one place and leave Catalan empty.
constexpr Texts kTurnUpright = {
    "Turn the phone upright to play", "Pon el teléfono en vertical para jugar", "Halte das Handy hochkant, um zu spielen",
    "Ruota il telefono in verticale per giocare", "Tournez le téléphone à la verticale pour jouer",
    "Поверни телефон вертикально, чтобы играть", "Întoarce telefonul vertical ca să joci", "Oynamak için telefonu dik tut",
    "Поверни телефон вертикально, щоб грати", "Vire o celular na vertical para jogar", "請將手機直立後再玩",
    "Posa el telèfon en vertical per jugar"};

// Tag n names the language of text n in the other tables, so German, at 2, gives "de". A new
// language needs its entry at the same place here, in kTurnUpright and in each row of kNames, with
// both array sizes raised.
constexpr std::array<std::string_view, 12> kTags = {"en", "es", "de", "it", "fr", "ru", "ro", "tr", "uk", "pt", "zh-Hant", "ca"};

// The row of the twelve that the game's own rule picks; English (the scene's own texts) for a
// language without one.
std::size_t row_of(DeviceLanguage language) {
  // The position in kRowLanguages is used unchanged as the index into the tables above, which
  // operator[] does not check. That list must therefore have the same order as the texts and no
  // more than twelve entries. The first entry that selects() accepts wins, so its order also
  // decides when more than one would fit.
  for (std::size_t i = 0; i < i18n::kRowLanguages.size(); ++i) {
    if (i18n::selects(language, i18n::kRowLanguages[i])) return i;
  }
  // Position 0 is English in the tags, the notice and each row of names, so this fallback keeps
  // the three in agreement.
  return 0;
}

// Compares an object name with a row's pattern, letter case included. "RemoveWord_" is 11
// characters long, so for "RemoveWord_3" the first 11 are compared and it matches; "RemoveWord"
// has only 10 and does not. An underscore elsewhere, as in "word_entry", has no special meaning.
bool matches(std::string_view pattern, std::string_view name) {
  // back() needs a non-empty pattern, hence the order of the tests. substr stops at the end of a
  // name shorter than the pattern, so such a name simply compares unequal.
  if (!pattern.empty() && pattern.back() == '_') return name.substr(0, pattern.size()) == pattern;
  return pattern == name;
}

}  // namespace

// Goes through row_of as the texts do, so a language without a row gets "en" together with English
// texts.
std::string_view document_language(DeviceLanguage language) { return kTags[row_of(language)]; }

// Returns the first row that fits, so a row bound to a scene must stand above the general row for
// the same object. In Spanish, "NextScene_Play" in the scene "Words" stops at the first row and
// gives "Volver al número de jugadores"; in another scene that row is passed over and the next
// gives "Jugar". With the two rows swapped, the general one would answer for "Words" as well.
std::string_view picture_control_name(std::string_view scene, std::string_view object_name, DeviceLanguage language) {
  for (const NameRow& row : kNames) {
    // The object is tested before the scene, and the language is looked up only once a row has
    // matched. An empty scene in the row accepts whatever scene is passed, even an empty one.
    if (matches(row.object, object_name) && (row.scene.empty() || row.scene == scene)) return row.names[row_of(language)];
  }
  // An empty view, whose data() is null: test it with empty() before handing it to code that
  // expects a C string.
  return {};
}

// There is no miss to handle here, unlike a control name: a language without a row gets the
// English notice.
std::string_view turn_upright_text(DeviceLanguage language) { return kTurnUpright[row_of(language)]; }

}  // namespace vantrel::web
