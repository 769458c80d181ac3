// The two ways the window draws: SDL's software renderer and its accelerated one (a GPU's, or
// Mesa's OpenGL on the processor, which a large window takes on a machine without a GPU). The same
// screens, the card at rest and in the middle of its turn, come out the same through both, to
// the small differences of their filtering.

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "window_fixture.h"

namespace vantrel::desktop {
namespace {

namespace fs = testing::fs;
using testing::Outcome;
using testing::WindowTest;

struct Image {
  int w = 0, h = 0;
  std::vector<Uint32> pixels;  // ARGB
};

Image load(const fs::path& png) {
  Image out;
  SDL_Surface* loaded = IMG_Load(png.c_str());
  if (!loaded) return out;
  SDL_Surface* image = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(loaded);
  if (!image) return out;
  out.w = image->w;
  out.h = image->h;
  for (int y = 0; y < image->h; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(image->pixels) +
                                                      static_cast<std::ptrdiff_t>(y) * image->pitch);
    out.pixels.insert(out.pixels.end(), row, row + image->w);
  }
  SDL_FreeSurface(image);
  return out;
}

// The share of pixels whose colour differs by more than `tolerance` in any channel.
double differing_share(const Image& a, const Image& b, int tolerance) {
  long differ = 0;
  for (std::size_t i = 0; i < a.pixels.size(); ++i) {
    for (int shift : {0, 8, 16}) {
      const int d = static_cast<int>((a.pixels[i] >> shift) & 0xFF) - static_cast<int>((b.pixels[i] >> shift) & 0xFF);
      if (d > tolerance || d < -tolerance) {
        ++differ;
        break;
      }
    }
  }
  return a.pixels.empty() ? 1.0 : static_cast<double>(differ) / static_cast<double>(a.pixels.size());
}

TEST_F(WindowTest, TheAcceleratedRendererDrawsWhatTheSoftwareOneDraws) {
  const std::string to_card =
      "wait 0.5\ntap NextScene_Play\nwait 1\nslide OnValueChanged 3\ntap NextScene_word\nwait 2\n";
  const struct {
    const char* what;
    std::string script;
  } cases[] = {
      {"the card at rest", to_card},
      {"the card turning", to_card + "tap button_flip_card\nwait 0.15\n"},
      {"the face up", to_card + "tap button_flip_card\nwait 1\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const fs::path soft = dir_ / "software.png", accelerated = dir_ / "accelerated.png";
    const Outcome s = run(c.script, {"--size", "1080x1920", "--timing", "--screenshot", soft.string()},
                          {{"SDL_RENDER_DRIVER", "software"}});
    ASSERT_EQ(s.status, 0) << s.err;
    ASSERT_NE(s.out.find("renderer software\n"), std::string::npos) << s.out;
    const Outcome a = run(c.script, {"--size", "1080x1920", "--timing", "--screenshot", accelerated.string()});
    ASSERT_EQ(a.status, 0) << a.err;
    if (a.out.find("renderer software\n") != std::string::npos) {
      GTEST_SKIP() << "no accelerated renderer on this machine (Mesa's libgl1-mesa-dri gives one)";
    }
    const Image one = load(soft), other = load(accelerated);
    ASSERT_EQ(one.w, 1080);
    ASSERT_EQ(one.h, 1920);
    ASSERT_EQ(other.w, one.w);
    ASSERT_EQ(other.h, one.h);
    // Edges and the turning card's strips are filtered a little differently (here 0.8% of the
    // pixels by more than 40 levels mid-turn, 0.05% at rest); the rest is the same.
    EXPECT_LT(differing_share(one, other, 40), 0.012);
    EXPECT_LT(differing_share(one, other, 8), 0.035);
  }
}

}  // namespace
}  // namespace vantrel::desktop
