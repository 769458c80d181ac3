#include "frontends/web/mirrored_controls.h"

#include <algorithm>
#include <cmath>

#include "frontends/web/host.h"

namespace vantrel::web {
namespace {

struct NameRow {
  std::string_view scene;  // empty: any scene
  std::string_view object;
  std::string_view label;
};

// Where one name serves two purposes, the scene tells them apart.
constexpr NameRow kNames[] = {
    {"Words", "NextScene_Play", "Back to the number of players"},
    {"", "NextScene_Play", "Play"},
    {"", "NextScene_info", "How to play"},
    {"", "NextScene_credits", "Credits"},
    {"", "shareText", "Share an invitation"},
    {"Update_App", "PuntuarApp", "Download the update"},
    {"", "PuntuarApp", "Rate the app"},
    {"", "button_audio_on", "Music is on: turn it off"},
    {"", "button_audio_off", "Music is off: turn it on"},
    {"", "Boton_Sound_Play", "Sound is on: mute"},
    {"", "Boton_Sound_Mute", "Sound is muted: unmute"},
    {"", "Retry", "Retry"},
    {"", "OnValueChanged", "Number of players"},
    {"", "NextScene_word", "Start the game"},
    {"", "NextScene_Home", "Home"},
    {"", "button_flip_card", "Flip the card"},
    {"", "button_left_card", "Done"},
    {"", "replay", "Replay"},
    {"", "reset", "Change the number of players"},
    {"", "home", "Home"},
    {"", "Link_brennavik", "Brennavik's page"},
    {"", "Link_ulmar", "Ulmar's profile"},
    {"", "Link_kesto", "Kesto's profile"},
    {"", "Link_flaticon", "Icon credit: Freepik"},
    {"", "Language", "Language"},
    {"", "Lang_device", "Follow the device's language"},
    {"", "Lang_en", "English"},
    {"", "Lang_es", "Español"},
    {"", "Lang_de", "Deutsch"},
    {"", "Lang_it", "Italiano"},
    {"", "Lang_fr", "Français"},
    {"", "Lang_ru", "Русский"},
    {"", "Lang_ro", "Română"},
    {"", "Lang_tr", "Türkçe"},
    {"", "Lang_uk", "Українська"},
    {"", "Lang_pt", "Português"},
    {"", "Lang_zh", "中文"},
    {"", "Lang_ca", "Català"},
    {"", "OpenWords", "Own words"},
    {"", "word_entry", "New word"},
    {"", "AddWord", "Add the word"},
    {"", "UseOwnWords", "Play with own words"},
    {"", "WordsPrevious", "Previous page of words"},
    {"", "WordsNext", "Next page of words"},
    {"", "Reveal", "Reveal the Vantrel and the word"},
    {"", "RevealConfirm", "Show"},
    {"", "RevealCancel", "Cancel"},
    {"", "Timer", "Start or stop the discussion timer"},
    {"", "TimerMinus", "Shorter discussion"},
    {"", "TimerPlus", "Longer discussion"},
};

constexpr float kCardCorner = 40;

engine::Rect rounded(const engine::Rect& r) {
  return {std::round(r.x), std::round(r.y), std::round(r.w), std::round(r.h)};
}

}  // namespace

std::string accessible_name(std::string_view scene, std::string_view object_name) {
  for (const NameRow& row : kNames) {
    if (row.object == object_name && (row.scene.empty() || row.scene == scene)) return std::string(row.label);
  }
  std::string label(object_name);
  for (char& c : label) {
    if (c == '_') c = ' ';
  }
  return label;
}

std::vector<MirroredControl> pressable_controls(engine::Engine& engine) {
  std::vector<MirroredControl> out;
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
    control.label = accessible_name(engine.current_name(), o.name());
    control.rect = rounded(r);
    // The outline follows the control's own shape; a control without one (the card) is a card.
    const engine::ShapeWidget* shape = o.shape();
    control.radius = std::round(shape ? shape->radius * r.w / std::max(1.0f, o.rect().w) : kCardCorner);
    if (engine::TextFieldWidget* field = o.text_field()) {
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
