#include "frontends/web/screen_reading.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "frontends/web/accessible_names.h"
#include "i18n/text_catalogue.h"

namespace vantrel::web {
namespace {

using engine::GameObject;

bool covers_screen(const engine::Rect& r) {
  return r.x <= 0 && r.y <= 0 && r.x + r.w >= engine::kReferenceWidth && r.y + r.h >= engine::kReferenceHeight;
}

bool visible(GameObject& o) { return !o.destroyed() && o.shown() && o.screen_alpha() > 0; }

bool is_control(GameObject& o) { return (o.button() && o.button()->on_press) || o.text_field() || o.slider(); }

// The text a label shows now; empty when it shows none.
std::string shown_text(GameObject& o) {
  const engine::LabelWidget* label = o.label_widget();
  if (!label || !label->drawing_enabled()) return {};
  return label->text();
}

// A label on a control (its caption, its name) or in a text field (the field shows it itself).
bool inside_control(GameObject& o) {
  if (o.text_field()) return true;
  for (GameObject* p = o.parent(); p; p = p->parent()) {
    if (is_control(*p)) return true;
  }
  return false;
}

// The caption of a control: the text of the first shown label on it.
std::string caption_of(GameObject& o) {
  if (std::string text = shown_text(o); !text.empty()) return text;
  for (const auto& child : o.children()) {
    if (!child->shown()) continue;
    if (std::string text = caption_of(*child); !text.empty()) return text;
  }
  return {};
}

// A text and where it stands on screen: texts are read from the top down, as the eye reads them
// (the card's face has its word before its caption in the tree).
struct Placed {
  float top;
  std::string text;
};

std::vector<std::string> top_down(std::vector<Placed> placed) {
  std::stable_sort(placed.begin(), placed.end(), [](const Placed& a, const Placed& b) { return a.top < b.top; });
  std::vector<std::string> out;
  out.reserve(out.size() + placed.size());
  for (Placed& p : placed) out.push_back(std::move(p.text));
  return out;
}

// What one object shows to read: its label's text, or the name of its picture.
void read_object(GameObject& o, platform::DeviceLanguage language, std::vector<Placed>& out) {
  const float top = o.screen_rect().y;
  if (std::string text = shown_text(o); !text.empty()) out.push_back({top, std::move(text)});
  if (o.picture()) {
    if (std::string_view name = picture_name(o.name(), language); !name.empty())
      out.push_back({top, std::string(name)});
  }
}

// What an object shows to read, itself and below it, but not what is on a control below it (the
// control's name says that), nor `skip` and what is on it.
void read_subtree(GameObject& o, platform::DeviceLanguage language, const GameObject* skip, std::vector<Placed>& out) {
  if (&o == skip || !visible(o)) return;
  read_object(o, language, out);
  for (const auto& child : o.children()) {
    if (!is_control(*child)) read_subtree(*child, language, skip, out);
  }
}

// The text beside a control in its row: the first text its parent shows apart from the control.
std::string row_text(GameObject& control, platform::DeviceLanguage language) {
  GameObject* row = control.parent();
  if (!row) return {};
  std::vector<Placed> texts;
  read_subtree(*row, language, &control, texts);
  const std::vector<std::string> read = top_down(std::move(texts));
  return read.empty() ? std::string() : read.front();
}

GameObject* child_named(GameObject& o, const std::string& name) {
  for (const auto& child : o.children()) {
    if (child->name() == name && !child->destroyed()) return child.get();
  }
  return nullptr;
}

constexpr float kCardCorner = 40;

engine::Rect rounded(const engine::Rect& r) {
  return {std::round(r.x), std::round(r.y), std::round(r.w), std::round(r.h)};
}

// What the live region tells when it appears, in the order in which, appearing together, the
// later one is told: the player's turn, the card's face, the request to pass the device, the end
// of the game, the reveal's question and the reveal, time up, the back-key hint, the own words' notice and refusals,
// the update screen's headline, the no-connection message, the share notice, the version check's note.
struct SpokenSource {
  std::string_view object;
  bool time_up_only = false;  // the timer's caption, which counts every second, only once it is up
};

constexpr SpokenSource kSpoken[] = {
    {"number_player"},   {"card_face"},        {"pass_device"},           {"note"},
    {"reveal_question"}, {"reveal_panel"},     {"timer_text", true},      {"text_back_button"},
    {"words_notice"},    {"words_message"},    {"text_translate_update"}, {"message_internet"},
    {"share_notice"},    {"checking_version"},
};

}  // namespace

std::vector<MirroredControl> pressable_controls(engine::Engine& engine) {
  std::vector<MirroredControl> out;
  const platform::DeviceLanguage language = engine.services().device.language();
  engine.for_each_object([&](GameObject& o) {
    const engine::ButtonWidget* button = o.button();
    const engine::SliderWidget* slider = o.slider();
    // A button without an operation (an overlay's backdrop, a picture on a button) is no control.
    const bool pressable = button && button->interactable && button->on_press;
    if ((!pressable && !slider) || !visible(o)) return;
    const engine::Rect r = o.screen_rect();
    if (r.w <= 0 || r.h <= 0 || engine.hit_test(r.center_x(), r.center_y()) != &o) return;
    MirroredControl control;
    control.name = o.name();
    engine::TextFieldWidget* field = o.text_field();
    // A field's own label shows what was typed: its name is what labels it, not that.
    const ShownWith shown = field ? ShownWith{} : ShownWith{caption_of(o), row_text(o, language)};
    control.label = control_name(engine.current_name(), o.name(), shown, language);
    control.language = std::string(control_language(o.name()));
    if (GameObject* on = child_named(o, o.name() + "_on")) control.pressed = on->shown() ? 1 : 0;
    if (GameObject* mark = child_named(o, o.name() + "_mark")) control.current = mark->shown();
    if (GameObject* off = child_named(o, o.name() + "_off")) control.dimmed = off->shown();
    control.rect = rounded(r);
    // The outline follows the control's own shape; a control without one (the card) is a card.
    const engine::ShapeWidget* shape = o.shape();
    control.radius = std::round(shape ? shape->radius * r.w / std::max(1.0f, o.rect().w) : kCardCorner);
    if (field) {
      // The input element covers the field as drawn: its frame, in which the text keeps a margin.
      if (GameObject* frame = o.parent(); frame && field->frame && frame->shape() == field->frame) {
        const engine::Rect drawn = frame->screen_rect();
        control.rect = rounded(drawn);
        control.radius = std::round(field->frame->radius * drawn.w / std::max(1.0f, frame->rect().w));
      }
      control.kind = MirroredControl::Kind::Text;
      control.text = field->text();
      control.focused = engine.focused_field() == &o;
    } else if (slider && !pressable) {
      control.kind = MirroredControl::Kind::Slider;
      control.min = slider->min();
      control.max = slider->max();
      control.value = slider->value();
    }
    out.push_back(std::move(control));
  });
  return out;
}

std::vector<std::string> shown_texts(engine::Engine& engine) {
  std::vector<Placed> out;
  const platform::DeviceLanguage language = engine.services().device.language();
  engine.for_each_object([&](GameObject& o) {
    if (!visible(o)) return;
    // What lies below an overlay is hidden by it.
    if (o.button() && covers_screen(o.screen_rect())) out.clear();
    if (!inside_control(o)) read_object(o, language, out);
  });
  return top_down(std::move(out));
}

std::vector<Spoken> spoken_texts(engine::Engine& engine) {
  const platform::DeviceLanguage language = engine.services().device.language();
  std::vector<GameObject*> found(std::size(kSpoken), nullptr);
  engine.for_each_object([&](GameObject& o) {
    for (std::size_t i = 0; i < std::size(kSpoken); ++i) {
      if (!found[i] && kSpoken[i].object == o.name() && visible(o)) found[i] = &o;
    }
  });
  const std::string_view time_up = i18n::text(i18n::TextId::TimeUp, text_row(language));
  std::vector<Spoken> out;
  for (std::size_t i = 0; i < std::size(kSpoken); ++i) {
    if (!found[i]) continue;
    std::vector<Placed> lines;
    read_subtree(*found[i], language, nullptr, lines);
    std::string text;
    for (const std::string& line : top_down(std::move(lines))) text += (text.empty() ? "" : "\n") + line;
    if (text.empty() || (kSpoken[i].time_up_only && text != time_up)) continue;
    out.push_back({std::string(kSpoken[i].object), std::move(text)});
  }
  return out;
}

const std::string& Announcer::follow(const std::vector<Spoken>& now) {
  const Spoken* latest = nullptr;
  std::map<std::string, std::string> next;
  for (const Spoken& spoken : now) {
    const auto it = last_.find(spoken.source);
    if (it == last_.end() || it->second != spoken.text) latest = &spoken;
    next[spoken.source] = spoken.text;
  }
  if (latest) {
    source_ = latest->source;
    text_ = latest->text;
  } else if (!source_.empty() && next.count(source_) == 0) {
    source_.clear();
    text_.clear();
  }
  last_ = std::move(next);
  return text_;
}

}  // namespace vantrel::web
