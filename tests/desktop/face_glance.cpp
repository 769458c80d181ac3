/*
 * Plays the game without a window up to a turned card, draws that screen in software at a small
 * size and returns it as grey pixels, so that two faces can be compared as seen at a glance. The
 * pixels hold linear light, which is what the blur averages; they become perceived lightness only
 * when two images are compared or one is saved. A caller gets a face, may blur it, then compares
 * or saves it. Trouble on the way is added to the caller's problems string, and a run that cannot
 * finish returns an image without pixels.
 */
#include "face_glance.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <sstream>

#include "frontends/common/no_network.h"
#include "frontends/desktop/draw_list_renderer.h"
#include "frontends/desktop/font_finder.h"
#include "frontends/desktop/ttf_fonts.h"
#include "frontends/headless/driver.h"
#include "game/Off_word.h"
#include "scenes/app.h"

namespace vantrel::desktop::testing {
namespace {

constexpr int kWidth = 270, kHeight = 480;

// Undoes the sRGB curve, which is a straight line near black and a power above it. The result runs
// from 0 to 1: 128 gives about 0.216, not 0.5.
float linear(Uint8 srgb) {
  const float c = static_cast<float>(srgb) / 255.0f;
  return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}

// CIE lightness from 0 to 100, with a straight line for very dark values where the cube root would
// be too steep. A luminance of 0.18 gives about 49.5. The clamp takes care of rounding that leaves
// the range.
double lightness(float y) {
  const double t = std::clamp(static_cast<double>(y), 0.0, 1.0);
  return t > 216.0 / 24389.0 ? 116.0 * std::cbrt(t) - 16.0 : t * 24389.0 / 27.0;
}

// Runs the script line by line and stops at the first command that fails, adding that line and the
// driver's error text to problems.
bool run_lines(headless::Driver& driver, const std::string& lines, std::ostringstream& err, std::string& problems) {
  std::istringstream in(lines);
  std::string line;
  while (std::getline(in, line)) {
    const frontends::ParsedLine parsed = frontends::parse_line(line);
    const auto* command = std::get_if<std::optional<frontends::Command>>(&parsed);
    if (!command || !*command) continue;
    if (!driver.execute(**command, 0)) {
      problems += "\"" + line + "\" failed: " + err.str();
      return false;
    }
  }
  return true;
}

// One pass of a running mean over 2r+1 pixels along rows (dx 1) or columns.
void box_pass(GreyImage& image, int r, bool rows) {
  const int outer = rows ? image.height : image.width, inner = rows ? image.width : image.height;
  std::vector<float> line(static_cast<std::size_t>(inner));
  for (int o = 0; o < outer; ++o) {
    auto at = [&](int i) -> float& {
      // Beyond either end the edge pixel is repeated, so the window keeps its 2r+1 values and the
      // borders do not darken.
      const int c = std::clamp(i, 0, inner - 1);
      return rows ? image.pixels[static_cast<std::size_t>(o) * image.width + c]
                  : image.pixels[static_cast<std::size_t>(c) * image.width + o];
    };
    double sum = 0;
    for (int i = -r; i <= r; ++i) sum += at(i);
    for (int i = 0; i < inner; ++i) {
      line[static_cast<std::size_t>(i)] = static_cast<float>(sum / (2 * r + 1));
      // Moves the window one pixel on: the value entering on the right is added and the one
      // leaving on the left is taken off. With r = 1 and i = 0, at(2) comes in and at(-1) goes
      // out.
      sum += at(i + r + 1) - at(i - r);
    }
    // The means are written back only after the whole line is done, because the running sum still
    // reads the old values.
    for (int i = 0; i < inner; ++i) at(i) = line[static_cast<std::size_t>(i)];
  }
}

}  // namespace

GreyImage glance_face(const std::string& tag, const std::string& word, std::string& problems) {
  GreyImage image;
  headless::DriverOptions options;
  options.lang = tag;
  // The seed is fixed so that calls for different words start from the same random state.
  options.seed = 7;
  options.version = "1.1";
  options.scene = "Play";
  frontends::App app{scenes::kLaunchScene, [](engine::Engine& e) { scenes::register_scenes(e, scenes::AppConfig{}); },
                     scenes::reset_process_state};
  frontends::NoNetwork http;
  std::ostringstream out, err;
  headless::Driver driver(options, app, http, out, err);
  if (!run_lines(driver, "wait 1\nslide OnValueChanged 3\ntap NextScene_word\nwait 2", err, problems)) return image;
  engine::GameObject* holder = driver.engine().find_by_name("Off_word");
  // The object is looked up only after the script has reached the game screen, and the result is
  // null if the object or its component is not there.
  game::Off_word* game = holder ? holder->find_component<game::Off_word>() : nullptr;
  if (!game) {
    problems += "no Off_word on the game screen\n";
    return image;
  }
  // Set before the tap that turns the card: 1 when no word is given and 2 when there is one.
  game->Random_vantrel = word.empty() ? 1.0f : 2.0f;
  if (!run_lines(driver, "tap button_flip_card\nwait 0.8", err, problems)) return image;
  if (!word.empty()) {
    game->texto_palabra->set_text(word);
    // One more frame runs so that the draw list is taken after the text has changed.
    driver.run_frame(1.0 / 60);
  }

  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
  if (!renderer) {
    // The SDL error is read before the surface is freed, as a later SDL call could replace it.
    problems += std::string("no software renderer: ") + SDL_GetError() + "\n";
    if (surface) SDL_FreeSurface(surface);
    return image;
  }
  std::string font_problems;
  TtfFonts fonts(find_fonts(), font_problems);
  problems += font_problems;
  {
    // The inner block ends the drawer's life before the renderer it uses is destroyed, while the
    // fonts outlive it.
    DrawListRenderer drawer(renderer, fonts, VANTREL_PICTURES_DIR,
                            [&](const std::string& line) { problems += line + "\n"; });
    drawer.render(driver.engine().draw_list(), drawer.viewport());
    SDL_RenderFlush(renderer);
  }
  // The image gets its size only here, so the earlier returns hand back one without pixels.
  image.width = kWidth;
  image.height = kHeight;
  image.pixels.resize(static_cast<std::size_t>(kWidth) * kHeight);
  for (int y = 0; y < kHeight; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) +
                                                      static_cast<std::ptrdiff_t>(y) * surface->pitch);
    for (int x = 0; x < kWidth; ++x) {
      Uint8 r = 0, g = 0, b = 0;
      SDL_GetRGB(row[x], surface->format, &r, &g, &b);
      // The weights for red, green and blue add up to 1, so white gives 1. They apply to linear
      // light, which is why each channel is decoded first.
      image.pixels[static_cast<std::size_t>(y) * kWidth + x] =
          0.2126f * linear(r) + 0.7152f * linear(g) + 0.0722f * linear(b);
    }
  }
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
  return image;
}

GreyImage blur(const GreyImage& image, float sigma) {
  GreyImage out = image;
  // Three box passes of this radius have about the variance of the Gaussian.
  const int r = std::max(0, static_cast<int>(std::lround((std::sqrt(4.0f * sigma * sigma + 1.0f) - 1.0f) / 2.0f)));
  if (r == 0) return out;
  for (int pass = 0; pass < 3; ++pass) {
    box_pass(out, r, true);
    box_pass(out, r, false);
  }
  return out;
}

double mean_lightness_difference(const GreyImage& a, const GreyImage& b) {
  // A real mean is 0 or more, so -1 marks images that are empty or differ in their number of
  // pixels.
  if (a.pixels.size() != b.pixels.size() || a.pixels.empty()) return -1;
  double sum = 0;
  for (std::size_t i = 0; i < a.pixels.size(); ++i) sum += std::abs(lightness(a.pixels[i]) - lightness(b.pixels[i]));
  return sum / static_cast<double>(a.pixels.size());
}

bool save_grey_png(const GreyImage& image, const std::string& path) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, image.width, image.height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!surface) return false;
  for (int y = 0; y < image.height; ++y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) +
                                          static_cast<std::ptrdiff_t>(y) * surface->pitch);
    for (int x = 0; x < image.width; ++x) {
      // Lightness up to 100 is stretched to the 0 to 255 of a grey channel, so the file shows the
      // scale the comparison uses.
      const auto v = static_cast<Uint8>(
          std::lround(lightness(image.pixels[static_cast<std::size_t>(y) * image.width + x]) * 2.55));
      row[x] = SDL_MapRGB(surface->format, v, v, v);
    }
  }
  // The result is kept so that the surface is freed whether or not the file could be written.
  const bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
  SDL_FreeSurface(surface);
  return ok;
}

}  // namespace vantrel::desktop::testing
