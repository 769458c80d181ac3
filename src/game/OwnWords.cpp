#include "game/OwnWords.h"

#include <algorithm>
#include <string_view>

#include "i18n/language_rows.h"

namespace vantrel::game {
namespace {

struct Row {
  std::string_view title, use, hint;
  std::string_view empty, too_long, duplicate, control, full;  // why a word is refused
  std::string_view notice_on, empty_off, not_saved;
};

constexpr std::array<Row, 12> kRows = {{
    {"My words", "Play with my words", "New word", "Type a word first.", "That word is too long: 40 characters at most.", "That word is already in your list.", "That word contains characters that cannot be used.", "Your list is full: 500 words at most.", "You have no words yet: the game deals the built-in list.", "No words yet: type one and press +.", "Your words could not be saved."},  // English
    {"Mis palabras", "Jugar con mis palabras", "Palabra nueva", "Escribe una palabra primero.", "Esa palabra es demasiado larga: 40 caracteres como máximo.", "Esa palabra ya está en tu lista.", "Esa palabra tiene caracteres que no se pueden usar.", "Tu lista está llena: 500 palabras como máximo.", "Aún no tienes palabras: se juega con la lista incluida.", "Aún no hay palabras: escribe una y pulsa +.", "No se han podido guardar tus palabras."},  // Spanish
    {"Meine Wörter", "Mit meinen Wörtern spielen", "Neues Wort", "Gib zuerst ein Wort ein.", "Das Wort ist zu lang: höchstens 40 Zeichen.", "Das Wort steht schon in deiner Liste.", "Das Wort enthält Zeichen, die nicht erlaubt sind.", "Deine Liste ist voll: höchstens 500 Wörter.", "Du hast noch keine Wörter: Gespielt wird mit der eingebauten Liste.", "Noch keine Wörter: Gib eins ein und tippe auf +.", "Deine Wörter konnten nicht gespeichert werden."},  // German
    {"Le mie parole", "Gioca con le mie parole", "Nuova parola", "Scrivi prima una parola.", "La parola è troppo lunga: al massimo 40 caratteri.", "La parola è già nella tua lista.", "La parola contiene caratteri non ammessi.", "La tua lista è piena: al massimo 500 parole.", "Non hai ancora parole: si gioca con la lista integrata.", "Ancora nessuna parola: scrivine una e premi +.", "Impossibile salvare le tue parole."},  // Italian
    {"Mes mots", "Jouer avec mes mots", "Nouveau mot", "Écrivez d’abord un mot.", "Ce mot est trop long : 40 caractères au maximum.", "Ce mot est déjà dans votre liste.", "Ce mot contient des caractères interdits.", "Votre liste est pleine : 500 mots au maximum.", "Vous n’avez pas encore de mots : la partie utilise la liste intégrée.", "Pas encore de mots : écrivez-en un et touchez +.", "Impossible d’enregistrer vos mots."},  // French
    {"Мои слова", "Играть с моими словами", "Новое слово", "Сначала введите слово.", "Слово слишком длинное: не больше 40 символов.", "Это слово уже есть в вашем списке.", "В слове есть недопустимые символы.", "Список заполнен: не больше 500 слов.", "У вас пока нет слов: игра идёт по встроенному списку.", "Слов пока нет: введите слово и нажмите +.", "Не удалось сохранить ваши слова."},  // Russian
    {"Cuvintele mele", "Joacă cu cuvintele mele", "Cuvânt nou", "Scrie mai întâi un cuvânt.", "Cuvântul este prea lung: cel mult 40 de caractere.", "Cuvântul este deja în lista ta.", "Cuvântul conține caractere nepermise.", "Lista ta este plină: cel mult 500 de cuvinte.", "Nu ai încă niciun cuvânt: se joacă cu lista inclusă.", "Niciun cuvânt încă: scrie unul și apasă +.", "Cuvintele tale nu au putut fi salvate."},  // Romanian
    {"Kelimelerim", "Kendi kelimelerimle oyna", "Yeni kelime", "Önce bir kelime yazın.", "Bu kelime çok uzun: en fazla 40 karakter.", "Bu kelime listenizde zaten var.", "Bu kelimede kullanılamayan karakterler var.", "Listeniz dolu: en fazla 500 kelime.", "Henüz kelimeniz yok: oyun yerleşik listeyle oynanıyor.", "Henüz kelime yok: bir kelime yazıp + düğmesine basın.", "Kelimeleriniz kaydedilemedi."},  // Turkish
    {"Мої слова", "Грати з моїми словами", "Нове слово", "Спершу введіть слово.", "Слово задовге: не більше 40 символів.", "Це слово вже є у вашому списку.", "У слові є недопустимі символи.", "Список заповнений: не більше 500 слів.", "У вас ще немає слів: гра йде за вбудованим списком.", "Слів ще немає: введіть слово й натисніть +.", "Не вдалося зберегти ваші слова."},  // Ukrainian
    {"Minhas palavras", "Jogar com minhas palavras", "Nova palavra", "Digite uma palavra primeiro.", "Essa palavra é longa demais: no máximo 40 caracteres.", "Essa palavra já está na sua lista.", "Essa palavra tem caracteres que não podem ser usados.", "Sua lista está cheia: no máximo 500 palavras.", "Você ainda não tem palavras: o jogo usa a lista embutida.", "Ainda não há palavras: digite uma e toque em +.", "Não foi possível salvar suas palavras."},  // Portuguese
    {"我的詞語", "用我的詞語玩", "新詞語", "請先輸入一個詞。", "這個詞太長了：最多 40 個字元。", "這個詞已經在你的清單裡了。", "這個詞含有不能使用的字元。", "你的清單已滿：最多 500 個詞。", "你還沒有自己的詞：遊戲使用內建詞庫。", "還沒有詞：輸入一個詞，再按 +。", "無法儲存你的詞語。"},  // Chinese
    {"Les meves paraules", "Jugar amb les meves paraules", "Paraula nova", "Escriu primer una paraula.", "Aquesta paraula és massa llarga: com a màxim 40 caràcters.", "Aquesta paraula ja és a la teva llista.", "Aquesta paraula té caràcters que no es poden fer servir.", "La teva llista és plena: com a màxim 500 paraules.", "Encara no tens paraules: es juga amb la llista inclosa.", "Encara no hi ha paraules: escriu-ne una i prem +.", "No s'han pogut desar les teves paraules."},  // Catalan
}};

// The texts of the scene's own language, used when the language has no row.
constexpr std::size_t kSceneRow = 0;

std::string_view refusal_text(const Row& row, WordRefusal refusal) {
  switch (refusal) {
    case WordRefusal::Empty: return row.empty;
    case WordRefusal::TooLong: return row.too_long;
    case WordRefusal::Duplicate: return row.duplicate;
    case WordRefusal::ControlCharacter: return row.control;
    case WordRefusal::ListFull: return row.full;
    case WordRefusal::None: break;
  }
  return {};
}

}  // namespace

void OwnWords::start() {
  platform::Services& s = services();
  std::size_t matched = 0;
  int row = -1;
  i18n::apply_language_rows(s.device, kRows, [&](const Row& r) {
    row = static_cast<int>(&r - kRows.data());
    ++matched;
  });
  row_ = matched ? row : -1;
  const Row& texts = kRows[row_ < 0 ? kSceneRow : static_cast<std::size_t>(row_)];
  if (row_ >= 0) {
    text_translate_words->set_text(texts.title);
    text_use_own_words->set_text(texts.use);
    word_entry_hint->set_text(texts.hint);
  }
  reload();
  in_use_ = own_words_in_use(s.settings);
  use_on->set_active(in_use_);
  use_off->set_active(!in_use_);
  words_message->set_text("");
  // The reason of a refusal stays until the next word is being typed.
  word_entry->set_on_change([this] {
    if (!word_entry->text().empty()) words_message->set_text("");
  });
  show_page(0);
  word_entry->focus();
}

void OwnWords::AddWord() {
  platform::Services& s = services();
  const Row& texts = kRows[row_ < 0 ? kSceneRow : static_cast<std::size_t>(row_)];
  const std::string word = trim_word(word_entry->text());
  // Checked against the list as stored now: another copy of the game may have changed it.
  const bool changed = refresh();
  const WordRefusal refusal = check_new_word(list_, word);
  if (refusal != WordRefusal::None) {
    // The field is emptied for the next word: the message says what was wrong with this one.
    words_message->set_text(refusal_text(texts, refusal));
    word_entry->set_text("");
    if (changed) show_page(std::min(page_, pages() - 1));
    return;
  }
  // A store that cannot write keeps the list for this session; the player is told it is not kept.
  const bool saved = add_own_word(s.settings, word);
  reload();
  word_entry->set_text("");
  words_message->set_text(saved ? std::string_view() : texts.not_saved);
  show_page(pages() - 1);
}

// The row is one of the page as it is shown, so the word removed is the one the player saw there.
void OwnWords::RemoveWord(std::size_t row) {
  const std::size_t index = page_ * kPageSize + row;
  if (index >= list_.size()) return;
  const Row& texts = kRows[row_ < 0 ? kSceneRow : static_cast<std::size_t>(row_)];
  const bool saved = remove_own_word(services().settings, list_[index]);
  reload();
  words_message->set_text(saved ? std::string_view() : texts.not_saved);
  show_page(std::min(page_, pages() - 1));
}

// What another copy of the game stored shows here as soon as this store has seen it.
void OwnWords::update(float) {
  if (!refresh()) return;
  in_use_ = own_words_in_use(services().settings);
  use_on->set_active(in_use_);
  use_off->set_active(!in_use_);
  show_page(std::min(page_, pages() - 1));
}

bool OwnWords::refresh() {
  if (services().settings.outside_changes() == outside_changes_) return false;
  reload();
  return true;
}

void OwnWords::reload() {
  platform::Services& s = services();
  outside_changes_ = s.settings.outside_changes();
  list_ = load_own_words(s.settings, s.log);
}

void OwnWords::UseOwnWords() {
  in_use_ = !in_use_;
  services().settings.set_int(kUseOwnWordsKey, in_use_ ? 1 : 0);
  use_on->set_active(in_use_);
  use_off->set_active(!in_use_);
  show_notice();
}

void OwnWords::WordsPrevious() {
  if (page_ > 0) show_page(page_ - 1);
}

void OwnWords::WordsNext() {
  if (page_ + 1 < pages()) show_page(page_ + 1);
}

void OwnWords::show_page(std::size_t page) {
  page_ = page;
  for (std::size_t i = 0; i < kPageSize; ++i) {
    const std::size_t index = page_ * kPageSize + i;
    const bool used = index < list_.size();
    rows[i]->set_active(used);
    if (!used) continue;
    row_words[i]->set_text(list_[index]);
    if (number_row) number_row(i, index + 1);
  }
  words_page->set_text(std::to_string(page_ + 1) + " / " + std::to_string(pages()));
  pager->set_active(pages() > 1);
  show_notice();
}

void OwnWords::show_notice() {
  const Row& texts = kRows[row_ < 0 ? kSceneRow : static_cast<std::size_t>(row_)];
  words_notice->set_text(list_.empty() ? (in_use_ ? texts.notice_on : texts.empty_off) : std::string_view());
}

}  // namespace vantrel::game
