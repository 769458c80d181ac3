#include "monkey/events.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "platform/debug_log.h"

namespace vantrel::monkey {
namespace {

using Kind = Event::Kind;

// The twelve languages, tags of other spellings, and languages the game does not know.
constexpr std::array<const char*, 19> kLanguageTags = {
    "en", "es", "de",      "it",      "fr",    "ru",          "ro",  "tr", "uk", "pt",
    "zh", "ca", "zh-Hant", "zh-Hans", "pt-BR", "de_DE.UTF-8", "und", "pl", "ja",
};

struct Weights {
  int frame, tap, touch, press, slide, back, lang, restart, type = 0, favourite = 0;
};

// The controls a group heads for on a screen, tapped more often than the others, so that long
// ways (three names typed and switched on, a vote to its end with its last guess) are walked
// often enough to be checked: the name starts with one of these.
std::vector<std::string_view> favourites(const std::string& scene) {
  if (scene == "Word") return {"Vote", "guess_option_", "button_flip_card", "button_left_card"};
  if (scene == "Players") return {"AddName"};
  if (scene == "Play") return {"OpenPlayers", "NextScene_word", "VantrelsPlus"};
  return {};
}

// What players type: ordinary words, words again in another case, spaces, long and odd ones.
constexpr std::array<const char*, 16> kTyped = {
    "apple",
    "Apple",
    "  ice cream ",
    "",
    "   ",
    "Überraschung",
    "駱駝",
    "дом",
    "ДОМ",
    "a\tb",
    "line\nbreak",
    "\x7f",
    "abcdefghijabcdefghijabcdefghijabcdefghijk",
    "C#",
    "\xff",
    "42",
};

// Per mille. A game of twenty players takes over a thousand events, so on the game screen the
// events that end it early are rare; elsewhere the monkey moves around more.
Weights weights_for(const std::string& scene) {
  if (scene == "Word") return {530, 300, 50, 30, 0, 6, 3, 1, 0, 80};
  // The back key quits the home screen, and the update screen is left only by a new launch.
  if (scene == "Main") return {380, 420, 120, 40, 0, 8, 20, 4};
  if (scene == "Play") return {260, 230, 100, 40, 300, 15, 10, 2, 0, 20};
  if (scene == "Update_App") return {460, 200, 100, 40, 0, 100, 20, 80};
  if (scene == "Words") return {300, 350, 100, 40, 0, 20, 10, 5, 175};
  if (scene == "Players") return {250, 250, 100, 40, 0, 20, 10, 5, 175, 150};
  return {380, 400, 120, 40, 0, 30, 15, 5};
}

// While the pointer is down, how often the next event is its release rather than anything else.
constexpr int kReleaseWeight = 350;

}  // namespace

std::string Event::script_line() const {
  using platform::format_number;
  switch (kind) {
    case Kind::Launch: return "# launch";
    case Kind::Frame: return "frame " + format_number(a);
    case Kind::Tap: return "tap " + name;
    case Kind::Slide: return "slide " + name + " " + format_number(a);
    case Kind::Touch: return "touch " + format_number(a) + " " + format_number(b);
    case Kind::Press: return "press " + format_number(a) + " " + format_number(b);
    case Kind::Release: return "release " + format_number(a) + " " + format_number(b);
    case Kind::Back: return "back";
    case Kind::Lang: return "lang " + name;
    case Kind::Restart: return "restart";
    case Kind::Type: return "type " + frontends::json_string(name);
  }
  return "#";
}

frontends::Command Event::command() const {
  using CK = frontends::Command::Kind;
  frontends::Command c;
  c.name = name;
  c.a = a;
  c.b = b;
  switch (kind) {
    case Kind::Launch:
    case Kind::Restart: c.kind = CK::Restart; break;
    case Kind::Frame: c.kind = CK::Frame; break;
    case Kind::Tap: c.kind = CK::Tap; break;
    case Kind::Slide: c.kind = CK::Slide; break;
    case Kind::Touch: c.kind = CK::Touch; break;
    case Kind::Press: c.kind = CK::Press; break;
    case Kind::Release: c.kind = CK::Release; break;
    case Kind::Back: c.kind = CK::Back; break;
    case Kind::Lang: c.kind = CK::Lang; break;
    case Kind::Type: c.kind = CK::Type; break;
  }
  return c;
}

float EventSource::uniform(float low, float high) { return std::uniform_real_distribution<float>(low, high)(random_); }

// From 1 ms to 1 s, evenly on a logarithmic scale: as many very short frames as long stalls.
float EventSource::frame_length() {
  const float exponent = uniform(std::log(0.001f), 0.0f);
  return std::clamp(std::exp(exponent), 0.001f, 1.0f);
}

// Mostly whole counts inside the slider's range, sometimes outside it or between two numbers.
float EventSource::slider_value() {
  const auto roll = random_() % 10;
  if (roll < 7) return static_cast<float>(3 + random_() % 18);
  if (roll < 9) return std::round(uniform(2.0f, 21.0f) * 10) / 10;
  constexpr std::array<float, 6> kOdd = {-1000, -3, 0, 1, 25, 1e9f};
  return kOdd[random_() % kOdd.size()];
}

void EventSource::place(Event& e, const std::vector<engine::GameObject*>& buttons) {
  if (!buttons.empty() && random_() % 2 == 0) {
    const engine::Rect r = buttons[random_() % buttons.size()]->screen_rect();
    e.a = std::round(uniform(r.x, r.x + r.w));
    e.b = std::round(uniform(r.y, r.y + r.h));
  } else {
    e.a = std::round(uniform(-20.0f, engine::kReferenceWidth + 20.0f));
    e.b = std::round(uniform(-20.0f, engine::kReferenceHeight + 20.0f));
  }
}

// A word of the list, or now and then a few of them run together.
std::string EventSource::typed_text() {
  std::string text = kTyped[random_() % kTyped.size()];
  if (random_() % 8 == 0) text += kTyped[random_() % kTyped.size()];
  return text + (random_() % 4 == 0 ? std::to_string(random_() % 1000) : std::string());
}

Event EventSource::next(engine::Engine& engine) {
  std::vector<engine::GameObject*> buttons, sliders, liked;
  const std::vector<std::string_view> prefixes = favourites(engine.current_name());
  engine.for_each_object([&](engine::GameObject& o) {
    if (!o.shown()) return;
    if (o.button()) buttons.push_back(&o);
    if (o.slider()) sliders.push_back(&o);
    for (const std::string_view p : prefixes) {
      if (o.button() && o.name().substr(0, p.size()) == p) liked.push_back(&o);
    }
  });
  Weights w = weights_for(engine.current_name());
  if (buttons.empty()) w.tap = 0;
  if (liked.empty()) w.favourite = 0;
  if (sliders.empty()) w.slide = 0;
  if (!engine.focused_field()) w.type = 0;
  const int release = pointer_down_ ? kReleaseWeight : 0;
  if (pointer_down_) w.touch = w.press = 0;
  const int total =
      w.frame + w.tap + w.touch + w.press + release + w.slide + w.back + w.lang + w.restart + w.type + w.favourite;
  int roll = static_cast<int>(random_() % static_cast<std::uint64_t>(total));

  Event e;
  auto take = [&roll](int weight) {
    roll -= weight;
    return roll < 0;
  };
  if (take(w.frame)) {
    e.kind = Kind::Frame;
    e.a = frame_length();
  } else if (take(w.tap)) {
    e.kind = Kind::Tap;
    e.name = buttons[random_() % buttons.size()]->name();
  } else if (take(w.favourite)) {
    e.kind = Kind::Tap;
    e.name = liked[random_() % liked.size()]->name();
  } else if (take(w.touch)) {
    e.kind = Kind::Touch;
    place(e, buttons);
  } else if (take(w.press)) {
    e.kind = Kind::Press;
    place(e, buttons);
    pointer_down_ = true;
    down_x_ = e.a;
    down_y_ = e.b;
  } else if (take(release)) {
    // Mostly let go where it went down (a press that acts), else dragged somewhere else.
    e.kind = Kind::Release;
    if (random_() % 2 == 0) {
      e.a = down_x_;
      e.b = down_y_;
    } else {
      place(e, buttons);
    }
    pointer_down_ = false;
  } else if (take(w.slide)) {
    e.kind = Kind::Slide;
    e.name = sliders[random_() % sliders.size()]->name();
    e.a = slider_value();
  } else if (take(w.back)) {
    e.kind = Kind::Back;
  } else if (take(w.type)) {
    e.kind = Kind::Type;
    e.name = typed_text();
  } else if (take(w.lang)) {
    e.kind = Kind::Lang;
    e.name = kLanguageTags[random_() % kLanguageTags.size()];
  } else {
    e.kind = Kind::Restart;
    pointer_down_ = false;
  }
  return e;
}

}  // namespace vantrel::monkey
