// A card's turn draws its face from what was made while the card lay still: once the window has
// prepared the scene's standby list, no picture is rasterized and no text made during a turn,
// whoever's card it is. Without the preparation the face is made at the half of the turn.

#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "frontends/desktop/draw_list_renderer.h"
#include "frontends/desktop/font_finder.h"
#include "frontends/desktop/ttf_fonts.h"
#include "frontends/headless/driver.h"
#include "scenes/app.h"
#include "support/fake_http.h"

namespace vantrel::desktop {
namespace {

const Viewport kView = Viewport::fit(540, 960);

// The window's software renderer, drawing into memory, with the real fonts and pictures.
class Canvas {
 public:
  explicit Canvas(TtfFonts& fonts) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, kView.pixel_width, kView.pixel_height, 32, SDL_PIXELFORMAT_ARGB8888);
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    drawer_ = std::make_unique<DrawListRenderer>(renderer_, fonts, VANTREL_PICTURES_DIR, [](const std::string&) {});
  }
  ~Canvas() {
    drawer_.reset();
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
  }
  DrawListRenderer& drawer() { return *drawer_; }
  std::size_t made() { return drawer_->pictures().made() + drawer_->texts().made(); }

 private:
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<DrawListRenderer> drawer_;
};

class Game {
 public:
  Game() {
    headless::DriverOptions options;
    options.seed = 3;
    options.version = "1.1";  // the version the fake network publishes
    frontends::App app{scenes::kLaunchScene, [](engine::Engine& e) { scenes::register_scenes(e, scenes::AppConfig{}); },
                       scenes::reset_process_state};
    driver_ = std::make_unique<headless::Driver>(options, app, http_, out_, err_);
  }
  bool run(const std::string& script) {
    std::istringstream in(script);
    return driver_->run(in) == 0;
  }
  engine::Engine& engine() { return driver_->engine(); }
  void frame() { driver_->run_frame(1.0 / 60); }
  std::string errors() const { return err_.str(); }

 private:
  vantrel::testing::FakeHttp http_;
  std::ostringstream out_, err_;
  std::unique_ptr<headless::Driver> driver_;
};

TEST(PreparedTurn, NothingIsMadeWhileTheCardTurns) {
  std::string problems;
  TtfFonts fonts(find_fonts(), problems);
  ASSERT_TRUE(fonts.usable()) << problems;
  for (const bool prepared : {true, false}) {
    SCOPED_TRACE(prepared ? "prepared" : "not prepared");
    Game game;
    Canvas canvas(fonts);
    ASSERT_TRUE(game.run("wait 0.5\ntap NextScene_Play\nwait 1\nslide OnValueChanged 3\ntap NextScene_word\nwait 2\n"))
        << game.errors();
    std::size_t made_in_turns = 0;
    for (int card = 0; card < 3; ++card) {
      canvas.drawer().render(game.engine().draw_list(), kView);
      if (prepared) canvas.drawer().prepare(game.engine().standby_list(), kView);
      const std::size_t before = canvas.made();
      ASSERT_TRUE(game.run("tap button_flip_card\n")) << game.errors();
      for (int f = 0; f < 40; ++f) {
        canvas.drawer().render(game.engine().draw_list(), kView);
        game.frame();
      }
      made_in_turns += canvas.made() - before;
      if (prepared) {
        EXPECT_EQ(canvas.made(), before) << "card " << card + 1;
      }
      ASSERT_TRUE(game.run("tap button_left_card\nwait 4.6\n")) << game.errors();
    }
    if (!prepared) {
      EXPECT_GT(made_in_turns, 0u) << "the face is made during the turn";
    }
  }
}

}  // namespace
}  // namespace vantrel::desktop
