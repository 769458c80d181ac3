// Whoever watches the device learns nothing from a reveal but what is drawn on the card's face:
// a word card and the Vantrel's card flash, sound, move and time alike, frame by frame.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "game/My_Slider.h"
#include "game_fixture.h"

namespace vantrel::game_tests {
namespace {

// What the face shows (the word or the icon, each with its caption): the only objects whose
// frames may differ between the two kinds of card.
bool face_content(const engine::GameObject& o) {
  for (const engine::GameObject* p = &o; p; p = p->parent()) {
    if (p->name() == "texto_palabra" || p->name() == "vantrel_icon" || p->name() == "word_caption") return true;
  }
  return false;
}

class RevealFairness : public GameTest {
 protected:
  // One frame as a `dump` sees it, with places and fades, and the sounds it started or stopped.
  std::string snapshot() {
    std::ostringstream out;
    engine().for_each_object([&](engine::GameObject& o) {
      if (!o.shown() || face_content(o)) return;
      const engine::Rect r = o.screen_rect();
      out << o.name() << " " << r.x << "," << r.y << "," << r.w << "," << r.h << " a=" << o.screen_alpha();
      if (const engine::LabelWidget* l = o.label_widget())
        out << " text=" << l->text() << " drawn=" << l->drawing_enabled();
      out << "\n";
    });
    for (std::size_t i = sounds_seen_; i < audio.events.size(); ++i) {
      out << "sound " << audio.events[i].object << (audio.events[i].play ? " play" : " stop") << "\n";
    }
    sounds_seen_ = audio.events.size();
    return out.str();
  }

  // A two-player game in which the Vantrel has the given turn, dealt by the same presses at the
  // same frames: every frame's snapshot, from the first frame to the end of the game.
  std::vector<std::string> game_with_vantrel_at(float turn) {
    game::My_Slider::players = 2;
    game::My_Slider::entrado = 1;
    audio.events.clear();
    sounds_seen_ = 0;
    launch("Word");
    game().Random_vantrel = turn;
    snapshot();  // the start-up's sounds are the same for both: they come before the turn is set
    std::vector<std::string> frames_seen;
    auto run = [&](int count) {
      for (int i = 0; i < count; ++i) {
        frame();
        frames_seen.push_back(snapshot());
      }
    };
    run(120);  // past the entry delay
    for (int card = 0; card < 2; ++card) {
      tap("button_flip_card");
      frames_seen.push_back(snapshot());
      run(45);
      tap("button_left_card");
      frames_seen.push_back(snapshot());
      run(300);  // past the card timer's advance and re-arm (or the end of the game)
    }
    return frames_seen;
  }

  static int frames_with(const std::vector<std::string>& frames, const std::string& name, std::size_t from,
                         std::size_t to) {
    int count = 0;
    for (std::size_t i = from; i < to && i < frames.size(); ++i)
      count += ("\n" + frames[i]).find("\n" + name + " ") != std::string::npos;
    return count;
  }

 private:
  std::size_t sounds_seen_ = 0;
};

TEST_F(RevealFairness, WordCardAndVantrelCardLookAndSoundAlikeFrameByFrame) {
  const std::vector<std::string> vantrel_first = game_with_vantrel_at(1);
  ASSERT_EQ(game().count_players, 3) << "both cards were dealt";
  const std::vector<std::string> vantrel_second = game_with_vantrel_at(2);
  ASSERT_EQ(vantrel_first.size(), vantrel_second.size());
  for (std::size_t i = 0; i < vantrel_first.size(); ++i) {
    ASSERT_EQ(vantrel_first[i], vantrel_second[i]) << "frame " << i << " differs";
  }

  // Alike, and not alike in showing nothing: each reveal lights the flash for a quarter second.
  const std::size_t per_card = 1 + 45 + 1 + 300;
  for (std::size_t card = 0; card < 2; ++card) {
    const std::size_t from = 120 + card * per_card;
    const int flash = frames_with(vantrel_first, "vantrel_glass", from, from + per_card);
    EXPECT_GE(flash, 15) << "card " << card + 1;
    EXPECT_LE(flash, 16) << "card " << card + 1;
  }
}

}  // namespace
}  // namespace vantrel::game_tests
