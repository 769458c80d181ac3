// Everything on screen stands out from what it sits on, in every state of every scene, computed
// from the theme's colours and the colours of the pictures' own files: what a control shows (its
// pictures and texts) at least 3:1 against the control's fill, as shown and as held down, any
// text at least 4.5:1 against its backdrop, and a slider's knob, fill and track at least 3:1
// against what they meet.

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "app_fixture.h"
#include "engine/draw_list.h"
#include "game/Off_word.h"
#include "scenes/contrast.h"
#include "scenes/theme.h"

namespace vantrel::scenes {
namespace {

using engine::Color;
using engine::GameObject;

constexpr float kControlContrast = 3.0f;
constexpr float kTextContrast = 4.5f;

TEST(Contrast, RatioFollowsTheDefinition) {
  EXPECT_NEAR(contrast_ratio(engine::rgb(0x000000), engine::rgb(0xFFFFFF)), 21.0f, 0.01f);
  EXPECT_NEAR(contrast_ratio(engine::rgb(0x777777), engine::rgb(0x777777)), 1.0f, 1e-4f);
  // The pair that was on the amber buttons: cream on amber.
  EXPECT_NEAR(contrast_ratio(theme::kCream, theme::kAmber), 1.8f, 0.05f);
  EXPECT_NEAR(contrast_ratio(engine::rgb(0x767676), engine::rgb(0xFFFFFF)), 4.54f, 0.01f);
  EXPECT_EQ(over(engine::rgb(0xFFFFFF, 0), theme::kNight), theme::kNight);
  EXPECT_EQ(over(engine::rgb(0xFFFFFF), theme::kNight), engine::rgb(0xFFFFFF));
}

// The colours a picture file paints with (fills, strokes, gradient stops).
std::vector<Color> picture_colours(const std::string& name) {
  static std::map<std::string, std::vector<Color>> known;
  if (auto it = known.find(name); it != known.end()) return it->second;
  std::ifstream file(std::string(VANTREL_PICTURES_DIR) + "/" + name + ".svg");
  std::stringstream text;
  text << file.rdbuf();
  std::vector<Color> colours;
  static const std::regex paint(R"re((?:fill|stroke|stop-color)="#([0-9A-Fa-f]{6})")re");
  const std::string svg = text.str();
  for (auto it = std::sregex_iterator(svg.begin(), svg.end(), paint); it != std::sregex_iterator(); ++it) {
    colours.push_back(engine::rgb(static_cast<std::uint32_t>(std::stoul((*it)[1].str(), nullptr, 16))));
  }
  return known[name] = colours;
}

Color tinted(Color c, Color tint) {
  auto mul = [](std::uint8_t a, std::uint8_t b) { return static_cast<std::uint8_t>((a * b + 127) / 255); };
  return Color{mul(c.r, tint.r), mul(c.g, tint.g), mul(c.b, tint.b), 255};
}

// Pictures that other things are drawn on, by the lightest colour under their texts.
const std::map<std::string, Color> kPictureBackdrops = {{"card_face", theme::kCardFace}, {"banner", theme::kLightPlum}};

// Two colours of a control as it looks held down: through the engine's own pressed look.
std::pair<Color, Color> pressed(Color shown, Color fill) {
  engine::DrawList list(2);
  list[0].color = fill;
  list[1].color = shown;
  engine::apply_pressed_look(list, 0, engine::Rect{0, 0, 100, 100});
  return {list[1].color, list[0].color};
}

bool inside_control(GameObject& o) {
  for (GameObject* p = &o; p; p = p->parent()) {
    if (p->button()) return true;
  }
  return false;
}

std::string hex(Color c) {
  char out[8];
  std::snprintf(out, sizeof out, "#%02X%02X%02X", c.r, c.g, c.b);
  return out;
}

class SceneContrast : public ::testing::Test {
 protected:
  testing::App app;
  std::string state;
  std::set<std::string> checked_controls;
  std::set<std::string> checked_texts;

  void check_state(const std::string& name) {
    state = name;
    app.engine().for_each_object([&](GameObject& o) {
      if (!o.shown()) return;
      if (o.button() || o.slider()) check_control(o);
      if (const engine::LabelWidget* l = o.label_widget(); l && l->drawing_enabled() && !l->text().empty())
        check_text(o);
    });
  }

  // The opaque colour under an object: its own or its nearest ancestor's shape that it lies on (a
  // caption under its button lies on what is under the button), or a picture it sits on, or the
  // screen's background.
  Color backdrop_of(GameObject& o) {
    for (GameObject* p = &o; p; p = p->parent()) {
      const bool lies_on = p == &o || p->rect().contains(o.rect().center_x(), o.rect().center_y());
      if (const engine::ShapeWidget* s = p->shape(); s && s->fill.a > 0 && lies_on)
        return over(s->fill, backdrop_below(*p));
      if (const engine::PictureWidget* pic = p->picture(); pic && p != &o) {
        const auto it = kPictureBackdrops.find(pic->name);
        if (it != kPictureBackdrops.end()) return it->second;
      }
    }
    return screen_background();
  }
  // A shape on a control that does not cover the fill under it (a switch's knob) is something the
  // control shows; one that covers it (an idle look laid over a button) is a fill of its own.
  bool smaller_than_fill(GameObject& o) {
    for (GameObject* p = o.parent(); p; p = p->parent()) {
      if (!p->shape()) continue;
      const engine::Rect a = o.rect(), b = p->rect();
      return a.w < b.w - 0.5f || a.h < b.h - 0.5f;
    }
    return false;
  }
  // What lies under a translucent shape: its parent's backdrop, or the screen's background.
  Color backdrop_below(GameObject& o) { return o.parent() ? backdrop_of(*o.parent()) : screen_background(); }
  Color screen_background() {
    GameObject* background = app.engine().find_by_name("background");
    return background && background->shape() ? background->shape()->fill : theme::kNight;
  }

  void check_text(GameObject& o) {
    checked_texts.insert(o.name());
    const Color colour = o.label_widget()->style().color;
    const Color under = backdrop_of(o);
    EXPECT_GE(contrast_ratio(colour, under), kTextContrast)
        << state << ": the text of " << o.name() << " (" << hex(colour) << " on " << hex(under) << ")";
    if (!inside_control(o)) return;
    const auto [down, down_under] = pressed(colour, under);
    EXPECT_GE(contrast_ratio(down, down_under), kTextContrast)
        << state << ": the text of " << o.name() << " held down (" << hex(down) << " on " << hex(down_under) << ")";
  }

  void check_control(GameObject& control) {
    checked_controls.insert(control.name());
    if (engine::SliderWidget* s = control.slider()) return check_slider(control, *s);
    std::function<void(GameObject&)> visit = [&](GameObject& o) {
      for (const auto& child : o.children()) {
        if (!child->shown()) continue;
        if (const engine::ShapeWidget* mark = child->shape(); mark && mark->fill.a > 0 && smaller_than_fill(*child)) {
          const Color fill = backdrop_below(*child);
          const Color drawn = over(mark->fill, fill);
          EXPECT_GE(contrast_ratio(drawn, fill), kControlContrast)
              << state << ": the mark " << child->name() << " (" << hex(drawn) << ") on the fill " << hex(fill)
              << " of " << control.name();
        }
        if (const engine::PictureWidget* p = child->picture()) {
          const Color fill = backdrop_of(*child);
          for (Color c : picture_colours(p->name)) {
            const Color drawn = tinted(c, p->tint);
            EXPECT_GE(contrast_ratio(drawn, fill), kControlContrast)
                << state << ": " << child->name() << " (" << p->name << ".svg, " << hex(drawn) << ") on the fill "
                << hex(fill) << " of " << control.name();
            const auto [down, down_fill] = pressed(drawn, fill);
            EXPECT_GE(contrast_ratio(down, down_fill), kControlContrast)
                << state << ": " << child->name() << " held down (" << hex(down) << " on " << hex(down_fill) << ")";
          }
        }
        visit(*child);
      }
    };
    visit(control);
  }

  void check_slider(GameObject& control, const engine::SliderWidget& slider) {
    const Color under = backdrop_below(control);
    const auto& st = slider.style;
    const struct {
      const char* what;
      Color a, b;
    } pairs[] = {
        {"the knob's ring against the track", st.knob_ring, st.track},
        {"the knob's ring against the filled track", st.knob_ring, st.fill},
        {"the knob against its ring", st.knob, st.knob_ring},
        {"the knob against the screen", st.knob, under},
        {"the track against the screen", st.track, under},
        {"the filled track against the screen", st.fill, under},
    };
    for (const auto& p : pairs) {
      EXPECT_GE(contrast_ratio(p.a, p.b), kControlContrast)
          << state << ": " << control.name() << ": " << p.what << " (" << hex(p.a) << ", " << hex(p.b) << ")";
    }
  }

  void settle() { app.frames(60); }
};

TEST_F(SceneContrast, EveryScreenInEveryState) {
  app.fake_http.probe_error = "no route to host";
  app.launch("Main");
  settle();
  ASSERT_TRUE(app.shown("message_internet"));
  check_state("Main: no connection");

  // The note while the check waits, on the home screen and over the overlay as a retry waits.
  app.fake_http.hold_downloads = true;
  ASSERT_TRUE(app.tap("Retry"));
  ASSERT_TRUE(app.shown("checking_version"));
  check_state("Main: no connection, checking again");
  app.fake_http.probe_error.clear();
  app.launch("Main");
  ASSERT_TRUE(app.shown("checking_version"));
  settle();
  check_state("Main: checking");
  app.fake_http.hold_downloads = false;

  app.launch("Main");
  settle();
  check_state("Main");

  app.launch("Play");
  settle();
  check_state("Play");
  ASSERT_TRUE(app.tap("NextScene_word"));
  app.frames(150);
  check_state("Word: ready");
  const int players = 5;
  for (int card = 1; card <= players; ++card) {
    ASSERT_TRUE(app.tap("button_flip_card")) << "card " << card;
    app.frames(15);
    check_state("Word: card " + std::to_string(card) + " turning");
    app.frames(30);
    check_state("Word: card " + std::to_string(card) + " face up");
    ASSERT_TRUE(app.tap("button_left_card"));
    app.frames(60);
    check_state("Word: after card " + std::to_string(card));
    app.frames(240);  // the card turns back (0.5 s), the flip control comes back 4 s later
  }
  ASSERT_TRUE(app.shown("replay"));
  check_state("Word: end of game");
  // The timer's looks: running (the minus and plus off), paused, and time up.
  ASSERT_TRUE(app.tap("Timer"));
  app.frames(30);
  check_state("Word: the timer runs");
  ASSERT_TRUE(app.tap("Timer"));
  app.frames(30);
  check_state("Word: the timer is paused");
  for (int i = 0; i < 6; ++i) ASSERT_TRUE(app.tap("TimerMinus"));
  ASSERT_TRUE(app.tap("Timer"));
  app.frames(60 * 31);
  ASSERT_TRUE(app.shown("Timer_alarm"));
  check_state("Word: time is up");
  ASSERT_TRUE(app.tap("Reveal"));
  ASSERT_TRUE(app.tap("RevealConfirm"));
  app.frames(60);
  check_state("Word: the reveal");

  for (const char* scene : {"Information", "Credits", "Update_App", "Language", "Words"}) {
    if (!app.engine().has_scene(scene)) continue;
    app.launch(scene);
    settle();
    check_state(scene);
  }
  // The own words with a word in the list and the switch on.
  if (app.engine().has_scene("Words")) {
    app.launch("Words");
    settle();
    if (app.engine().focused_field() || app.tap("word_entry")) {
      engine::FrameInput typed;
      typed.text.push_back({engine::TextInput::Kind::Insert, "lantern"});
      app.engine().frame(1.0f / 60, typed);
      EXPECT_TRUE(app.tap("AddWord"));
    }
    if (app.find("UseOwnWords")) {
      EXPECT_TRUE(app.tap("UseOwnWords"));
    }
    settle();
    check_state("Words: a word, the switch on");
  }

  // The walk reached the controls that had the faintest glyphs.
  EXPECT_TRUE(checked_texts.count("checking_version")) << "the note while the check waits was never checked";
  for (const char* name :
       {"NextScene_Play", "NextScene_word", "Retry", "PlayOffline", "replay", "button_left_card", "button_flip_card",
        "OnValueChanged", "RemoveWord_1", "UseOwnWords", "Timer", "TimerMinus", "TimerReset"}) {
    EXPECT_TRUE(checked_controls.count(name)) << name << " was never checked";
  }
}

// The screens of a hosted round: the names, the vote in each of its steps, the scores.
TEST_F(SceneContrast, TheRoundsScreensInEveryState) {
  app.launch("Players");
  settle();
  for (const char* name : {"Anna", "Ben", "Chen", "Anna"}) {
    engine::FrameInput typed;
    typed.text.push_back({engine::TextInput::Kind::Insert, name});
    app.engine().frame(1.0f / 60, typed);
    ASSERT_TRUE(app.tap("AddName"));
  }
  ASSERT_TRUE(app.tap("UseNames"));
  settle();
  check_state("Players: three names, one refused, the switch on");

  app.launch("Play");
  settle();
  check_state("Play: dealt by name");
  ASSERT_TRUE(app.tap("NextScene_word"));
  app.frames(150);
  for (int card = 1; card <= 3; ++card) {
    ASSERT_TRUE(app.tap("button_flip_card"));
    app.frames(45);
    ASSERT_TRUE(app.tap("button_left_card"));
    app.frames(300);
  }
  ASSERT_TRUE(app.shown("Vote"));
  settle();
  check_state("Word: end of a game by name");
  ASSERT_TRUE(app.tap("Vote"));
  settle();
  check_state("Word: the vote");
  const game::Off_word& g = *app.find("Off_word")->find_component<game::Off_word>();
  const int vantrel = static_cast<int>(g.Random_vantrel);
  ASSERT_TRUE(app.tap("VoteFor_" + std::to_string(vantrel)));
  settle();
  check_state("Word: the vote asks first");
  ASSERT_TRUE(app.tap("VoteConfirm"));
  settle();
  check_state("Word: the last guess");
  ASSERT_TRUE(app.tap("guess_option_1"));
  settle();
  check_state("Word: the round is over");
  ASSERT_TRUE(app.tap("VoteClose"));

  app.launch("Scores");
  settle();
  check_state("Scores");
  ASSERT_TRUE(app.tap("ResetScores"));
  settle();
  check_state("Scores: the reset asks first");

  for (const char* name : {"OpenPlayers", "Scores", "VantrelsPlus", "AddName", "UseNames", "NameDown_1", "RemoveName_1",
                           "Vote", "VoteFor_1", "VoteConfirm", "VoteCancel", "guess_option_1", "VoteClose",
                           "ResetScores", "ResetScoresConfirm", "ResetScoresCancel"}) {
    EXPECT_TRUE(checked_controls.count(name)) << name << " was never checked";
  }
}

}  // namespace
}  // namespace vantrel::scenes
