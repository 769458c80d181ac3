/*
 * Deals one game: picks a word list, draws the secret word and the Vantrels' turns, then leads
 * from player to player until the last card. awake builds the lists and start settles what is
 * drawn once per game. For each card, disappear_button_flip, click_view and
 * appear_button_animation_left set the flags and controls, and update counts the card when its
 * timer runs out. secure_next must be cleared before that timer runs, or the card is not counted.
 */
#include "game/Off_word.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "game/My_Slider.h"
#include "game/language_words.h"
#include "game/own_word_list.h"
#include "game/player_count.h"
#include "game/player_names.h"
#include "game/word_deck.h"
#include "i18n/language_rows.h"
#include "i18n/text_catalogue.h"
#include "platform/debug_log.h"
#include "platform/setting_keys.h"

namespace vantrel::game {
namespace {

using platform::format_number;

// The last two delays share the card timer. kRearmDelay has to stay the larger: its branch zeroes
// and stops that timer, so a smaller value would end the wait before the card is counted. As set,
// the flip control returns 1.4 seconds after the next player is named.
constexpr float kEntryDelay = 1.8f;
constexpr float kAnnounceDelay = 2.6f;
constexpr float kRearmDelay = 4.0f;

// The replay count as the stored integer: truncated, and kept inside the integer range.
int truncate_players(float n) {
  if (std::isnan(n)) return 0;
  // The largest int has no exact float and rounds up to 2147483648, so >= also stops the first
  // value the cast could not hold.
  if (n >= static_cast<float>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
  if (n <= static_cast<float>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
  return static_cast<int>(n);
}

}  // namespace

// words begins as an empty list, not null; select_language then points it at one of the lists
// built here, so they must exist before start.
void Off_word::awake() {
  using words::ListLanguage;
  words = std::make_shared<const words::WordList>();
  words_english = words::build_list(ListLanguage::English);
  words_spanish = words::build_list(ListLanguage::Spanish);
  words_german = words::build_list(ListLanguage::German);
  words_italian = words::build_list(ListLanguage::Italian);
  words_french = words::build_list(ListLanguage::French);
  words_russian = words::build_list(ListLanguage::Russian);
  words_romanian = words::build_list(ListLanguage::Romanian);
  words_turkish = words::build_list(ListLanguage::Turkish);
  words_ukranian = words::build_list(ListLanguage::Ukrainian);
  words_portuguese = words::build_list(ListLanguage::Portuguese);
  words_catalan = words::build_list(ListLanguage::Catalan);
  words_chinese_traditional = words::build_list(ListLanguage::ChineseTraditional);
  words_chinese_simplified = words::build_list(ListLanguage::ChineseSimplified);
}

void Off_word::start() {
  platform::Services& s = services();
  if (platform::Object* music = s.scenes.find_with_tag(platform::kMusicObject)) {
    if (platform::SoundSource* source = music->sound()) source->stop();
  }
  button_flip_card->set_active(false);
  total_players = 0;
  vantrel_icon->set_active(false);
  // The order matters: own words, when in use, replace the list and deck name the language set,
  // and deal_word draws from whatever stands after both.
  select_language();
  use_own_words();
  named_players = names_in_play(s.settings, s.log);
  for (platform::Object* o : {reset, home, replay, glass, note}) o->set_active(false);
  for (platform::Object* o : more_end_controls) o->set_active(false);

  Random_Number = deal_word();
  s.log.log(format_number(Random_Number));
  texto_palabra->set_text((*words)[static_cast<std::size_t>(Random_Number)]);
  s.log.log(texto_palabra->text());
  number_player->set_text(card_label(1));
  variable = My_Slider::entrado;
  s.log.log("VARIABLE: " + format_number(variable));
  next_sound->play();
  s.log.log(std::string(platform::kNumberPlayersKey) + ": " +
            format_number(s.settings.get_int(platform::kNumberPlayersKey)));
  settle_players_and_turn();
  count_players = 1;
  finish = 0;
  count = 1;
  s.log.log("variable: " + format_number(variable));
  s.log.log("total_players: " + format_number(total_players));
  if (vantrel_turns.size() <= 1) {
    s.log.log("Random_vantrel" + format_number(Random_vantrel));
  } else {
    for (const int turn : vantrel_turns) s.log.log("Random_vantrel" + format_number(static_cast<float>(turn)));
  }
  // Cleared only after variable has copied it, so that a later start without a new slider report
  // does not take the old slider value.
  My_Slider::entrado = 0;
}

void Off_word::select_language() {
  const int matched = i18n::apply_language_rows(services().device, [this](std::size_t row) {
    words = this->*kLanguageWords[row].field;
    player_name = i18n::text(i18n::TextId::PlayerWord, row);
    deck_name_ = game::deck_name(kLanguageWords[row].list);
  });
  // A language outside the table has no list: deal the English words rather than draw from an
  // empty list.
  if (matched == 0) {
    words = words_english;
    player_name = i18n::text(i18n::TextId::PlayerWord, *i18n::row_of(platform::DeviceLanguage::English));
    deck_name_ = game::deck_name(words::ListLanguage::English);
    services().log.log("device language has no word list: dealing the English words");
  }
  language_list = words;
}

// With the switch of the own-words screen on and at least one own word, the game deals from the
// own words instead of the language's list, by the same draw.
void Off_word::use_own_words() {
  platform::Services& s = services();
  if (!own_words_in_use(s.settings)) return;
  // The stored list is checked once for each text stored, not at every deal.
  auto owner = std::make_shared<std::pair<std::shared_ptr<const std::vector<std::string>>, words::WordList>>();
  owner->first = read_own_words(s.settings, s.log, s.folding)->words;
  if (owner->first->empty()) return;
  owner->second.assign(owner->first->begin(), owner->first->end());
  // Points at the list but shares ownership of the whole pair, so the strings it was built from
  // live as long as words does.
  words = std::shared_ptr<const words::WordList>(owner, &owner->second);
  deck_name_ = kOwnWordsDeck;
  s.log.log("own words: " + format_number(static_cast<int>(words->size())));
}

// Each distinct word of the list once before any comes back, across games and restarts: the
// list's deck, kept in the settings, deals the index.
int Off_word::deal_word() {
  platform::Services& s = services();
  const std::string key = word_deck_key(deck_name_);
  WordDeck deck = WordDeck::load(s.settings, key, *words, s.log);
  const int index = deck.deal(s.random);
  // Stored at once, so that the next load carries on after this word; the key comes from the deck
  // name, which keeps each deck's progress apart.
  deck.store(s.settings, key);
  return index;
}

// The count comes from the stored number, else the slider, else the remembered count; names in
// play override all three. With nothing stored and a slider value of 7, n is 7, but four names
// make it 4.
void Off_word::settle_players_and_turn() {
  platform::Services& s = services();
  const int stored = s.settings.get_int(platform::kNumberPlayersKey);
  float n = 5;
  if (stored != 0) {
    s.log.log("REEEEEEEEEESTART");
    n = static_cast<float>(stored);
  } else if (variable != 0) {
    n = My_Slider::players;
  } else {
    // The player-count screen shows the last game's count until the slider moves: deal it.
    n = static_cast<float>(remembered_player_count(s.settings));
  }
  // Dealing by name, every name gets one card, whatever count was chosen or stored.
  if (!named_players.empty()) n = static_cast<float>(named_players.size());
  total_players = n;
  const int top = truncate_players(n);
  remember_player_count(s.settings, top);
  // One Vantrel unless the players chose more; the first turn drawn is the single Vantrel's draw.
  vantrel_turns = draw_vantrel_turns(s.random, top, vantrels_for(s.settings, top));
  // Taken before the sort, which would put the lowest turn in front: turns drawn as 4, 2 give 4
  // here and 2, 4 in the list.
  Random_vantrel = static_cast<float>(vantrel_turns.front());
  std::sort(vantrel_turns.begin(), vantrel_turns.end());
}

// Anew each round, among every player dealt a card, so that no seat always starts.
void Off_word::choose_first_speaker_of_deal() {
  // finish is the number of cards dealt by now, so 4 gives players 1 to 4; the lower bound of 1
  // keeps the list from being empty.
  std::vector<int> players(static_cast<std::size_t>(std::max(finish, 1)));
  for (std::size_t i = 0; i < players.size(); ++i) players[i] = static_cast<int>(i) + 1;
  first_speaker_choice = choose_first_speaker(services().random, players);
}

std::string Off_word::card_label(int player) const {
  if (player >= 1 && static_cast<std::size_t>(player) <= named_players.size()) {
    return named_players[static_cast<std::size_t>(player - 1)];
  }
  return player_name + "  " + format_number(player);
}

bool Off_word::is_vantrel_turn(int player) const {
  if (vantrel_turns.size() <= 1) return Random_vantrel == static_cast<float>(player);
  return std::find(vantrel_turns.begin(), vantrel_turns.end(), player) != vantrel_turns.end();
}

void Off_word::update(float dt) {
  if (services().input.back_key_down()) {
    // A first press makes click 1 and starts a one-second wait; a second press before ClickTime
    // zeroes it makes 2 and loads "Main".
    ++click;
    services().tasks.start(ClickTime());
    if (click >= 2) services().scenes.load("Main");
  }

  if (VBLE_ENTRAR_START == 0) {
    time_animation_card_START += dt;
    if (time_animation_card_START > kEntryDelay) {
      button_flip_card->set_active(true);
      VBLE_ENTRAR_START = 1;
    }
  }

  if (time_animation_the_end != 1) return;
  time_animation_card += dt;
  // The timer stays past this delay until kRearmDelay; secure_next lets only the first of those
  // frames count the card.
  if (time_animation_card > kAnnounceDelay && secure_next == 0) {
    secure_next = 1;
    ++count_players;
    ++finish;
    if (total_players > static_cast<float>(finish)) next_sound->play();
    vantrel_icon->set_active(false);
    // With 3 players the third card makes finish 3, and 3 > 3 fails, so the game ends here.
    if (!(total_players > static_cast<float>(finish))) {
      lock_sound->play();
      for (platform::Object* o : {replay, glass, note, reset, home}) o->set_active(true);
      for (platform::Object* o : more_end_controls) o->set_active(true);
      reset_anim->set_enabled(true);
      home_anim->set_enabled(true);
      for (platform::Object* o : {black_background, card, button_left_card}) o->set_active(false);
      for (platform::Object* o : hidden_at_end) o->set_active(false);
      // Stopping the timer and returning keeps the branch below from bringing the flip control
      // back after the last card.
      time_animation_card = 0;
      time_animation_the_end = 0;
      choose_first_speaker_of_deal();
      return;
    }
    ++count;
    number_player->set_text(card_label(count));
    services().log.log("number_player: " + number_player->text());
  }
  // Tested after the count, so one long frame that passes both delays still names the next player
  // before the flip control returns.
  if (time_animation_card > kRearmDelay) {
    button_flip_card->set_active(true);
    button_left_card->set_active(false);
    time_animation_card = 0;
    time_animation_the_end = 0;
  }
}

// The back key is input; otherwise the step waits for the next delay it counts towards.
double Off_word::frame_step_due_in() const {
  double due = kOnInputOnly;
  if (VBLE_ENTRAR_START == 0) due = std::min(due, static_cast<double>(kEntryDelay - time_animation_card_START));
  // With the card timer at 1.0 and the card not yet counted, the waits are 1.6 and 3.0 seconds and
  // the shorter one wins; once it is counted only the second remains.
  if (time_animation_the_end == 1) {
    if (secure_next == 0) due = std::min(due, static_cast<double>(kAnnounceDelay - time_animation_card));
    due = std::min(due, static_cast<double>(kRearmDelay - time_animation_card));
  }
  return std::max(due, 0.0);
}

void Off_word::disappear_button_flip() {
  button_flip_card->set_active(false);
  button_left_card->set_active(true);
  // Allows one advance for this card; left at 1 by the card before, it would keep update from
  // counting this one.
  secure_next = 0;
}

void Off_word::click_view() {
  flip_sound->play();
  if (!is_vantrel_turn(count_players)) {
    texto_palabra->set_drawing_enabled(true);
    texto_palabra->set_text((*words)[static_cast<std::size_t>(Random_Number)]);
  } else {
    services().log.log("count_players" + format_number(count_players));
    texto_palabra->set_drawing_enabled(false);
    vantrel_icon->set_active(true);
  }
}

// The card timer starts from 0 here, since both places where update stops it also reset it.
void Off_word::appear_button_animation_left() { time_animation_the_end = 1; }

void Off_word::Restart_Word() {
  // Stored before the reload, so that the new start finds a nonzero count and deals to as many
  // players, unless names in play override it.
  services().settings.set_int(platform::kNumberPlayersKey, truncate_players(total_players));
  services().scenes.load(services().scenes.current_name());
}

platform::Task Off_word::ClickTime() {
  text_back_button->set_active(true);
  co_await platform::WaitSeconds{1.0f};
  click = 0;
  text_back_button->set_active(false);
}

}  // namespace vantrel::game
