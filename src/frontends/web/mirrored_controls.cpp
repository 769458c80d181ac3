#include "frontends/web/mirrored_controls.h"

#include <algorithm>
#include <cmath>

#include "frontends/web/accessible_names.h"
#include "frontends/web/host.h"

namespace vantrel::web {
namespace {

// Texts that only the canvas may show: the card's face tells the word or the Vantrel apart, and
// the reveal names them. The player label goes to the live region instead.
constexpr std::string_view kNotMirrored[] = {"texto_palabra", "word_caption", "vantrel_caption", "reveal_word",
                                             "reveal_player", "number_player"};

bool mirrored_text(std::string_view name) {
  for (std::string_view secret : kNotMirrored) {
    if (secret == name) return false;
  }
  return true;
}

bool covers_screen(const engine::Rect& r) {
  return r.x <= 0 && r.y <= 0 && r.x + r.w >= engine::kReferenceWidth && r.y + r.h >= engine::kReferenceHeight;
}

// The caption of a control: the text of the first shown label on it.
std::string caption_of(engine::GameObject& o) {
  if (engine::LabelWidget* label = o.label_widget(); label && label->drawing_enabled() && !label->text().empty()) {
    return label->text();
  }
  for (const auto& child : o.children()) {
    if (!child->shown()) continue;
    if (std::string text = caption_of(*child); !text.empty()) return text;
  }
  return {};
}

// A label on a control (its caption, its name) or in a text field (the field shows it itself).
bool inside_control(engine::GameObject& o) {
  if (o.text_field()) return true;
  for (engine::GameObject* p = o.parent(); p; p = p->parent()) {
    if ((p->button() && p->button()->on_press) || p->text_field()) return true;
  }
  return false;
}

constexpr float kCardCorner = 40;

engine::Rect rounded(const engine::Rect& r) {
  return {std::round(r.x), std::round(r.y), std::round(r.w), std::round(r.h)};
}

}  // namespace

std::string accessible_name(std::string_view scene, std::string_view object_name, platform::DeviceLanguage language) {
  if (std::string_view name = picture_control_name(scene, object_name, language); !name.empty()) return std::string(name);
  std::string label(object_name);
  for (char& c : label) {
    if (c == '_') c = ' ';
  }
  return label;
}

std::vector<std::string> shown_texts(engine::Engine& engine) {
  std::vector<std::string> out;
  engine.for_each_object([&](engine::GameObject& o) {
    if (o.destroyed() || !o.shown() || o.screen_alpha() <= 0) return;
    // What lies below an overlay is hidden by it.
    if (o.button() && covers_screen(o.screen_rect())) out.clear();
    const engine::LabelWidget* label = o.label_widget();
    if (!label || !label->drawing_enabled() || label->text().empty() || !mirrored_text(o.name()) || inside_control(o)) return;
    out.push_back(label->text());
  });
  return out;
}

std::vector<MirroredControl> pressable_controls(engine::Engine& engine) {
  std::vector<MirroredControl> out;
  const platform::DeviceLanguage language = engine.services().device.language();
  engine.for_each_object([&](engine::GameObject& o) {
    const engine::ButtonWidget* button = o.button();
    const engine::SliderWidget* slider = o.slider();
    // A button without an operation (an overlay's backdrop, a picture on a button) is no control.
    const bool pressable = button && button->interactable && button->on_press;
    if ((!pressable && !slider) || o.destroyed() || !o.shown() || o.screen_alpha() <= 0) return;
    const engine::Rect r = o.screen_rect();
    if (r.w <= 0 || r.h <= 0 || engine.hit_test(r.center_x(), r.center_y()) != &o) return;
    MirroredControl control;
    control.name = o.name();
    // A name of its own in the current language, else its caption, else the object's name.
    const std::string_view own = picture_control_name(engine.current_name(), o.name(), language);
    control.label = own.empty() ? caption_of(o) : std::string(own);
    if (control.label.empty()) control.label = accessible_name(engine.current_name(), o.name(), language);
    control.rect = rounded(r);
    // The outline follows the control's own shape; a control without one (the card) is a card.
    const engine::ShapeWidget* shape = o.shape();
    control.radius = std::round(shape ? shape->radius * r.w / std::max(1.0f, o.rect().w) : kCardCorner);
    if (engine::TextFieldWidget* field = o.text_field()) {
      // The input element covers the field as drawn: its frame, in which the text keeps a margin.
      if (engine::GameObject* frame = o.parent(); frame && field->frame && frame->shape() == field->frame) {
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

void MirroredControls::update(engine::Engine& engine) {
  std::vector<MirroredControl> now = pressable_controls(engine);
  if (!sent_ || now != controls_) {
    controls_ = std::move(now);
    vantrel_host_controls_begin();
    for (const MirroredControl& c : controls_) {
      if (c.kind == MirroredControl::Kind::Text) {
        vantrel_host_text_control(c.name.c_str(), c.label.c_str(), c.rect.x, c.rect.y, c.rect.w, c.rect.h, c.radius,
                                  c.text.c_str(), c.focused ? 1 : 0);
        continue;
      }
      vantrel_host_control(static_cast<int>(c.kind), c.name.c_str(), c.label.c_str(), c.rect.x, c.rect.y, c.rect.w,
                           c.rect.h, c.radius, c.min, c.max, c.value);
    }
    vantrel_host_controls_end();
  }
  const platform::DeviceLanguage language = engine.services().device.language();
  const std::string tag(document_language(language));
  if (!sent_ || tag != language_) {
    language_ = tag;
    vantrel_host_document_language(language_.c_str(), std::string(turn_upright_text(language)).c_str());
  }
  // The back key quits where the scene's back-key handler does (an object named after it).
  const bool back_quits = engine.find_by_name("ExitApp") != nullptr;
  if (!sent_ || back_quits != back_quits_) {
    back_quits_ = back_quits;
    vantrel_host_back_quits(back_quits_ ? 1 : 0);
  }
  std::vector<std::string> texts = shown_texts(engine);
  if (!sent_ || texts != texts_) {
    texts_ = std::move(texts);
    std::string joined;
    for (const std::string& t : texts_) joined += t + '\x1f';
    vantrel_host_texts(joined.c_str());
  }
  std::string text;
  if (engine::GameObject* player = engine.find_by_name("number_player"); player && player->shown()) {
    if (const engine::LabelWidget* label = player->label_widget(); label && label->drawing_enabled()) text = label->text();
  }
  if (!sent_ || text != announced_) {
    announced_ = text;
    vantrel_host_announce(announced_.c_str());
  }
  sent_ = true;
}

}  // namespace vantrel::web
