// A screenshot's file: written whole or not at all. A full disk (/dev/full) and a file-size
// limit are failures that say why; a partial file is removed, a device never.

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <random>

#include "frontends/desktop/png_file.h"

namespace vantrel::desktop {
namespace {

namespace fs = std::filesystem;

// Noise, so that the PNG cannot be small.
SDL_Surface* noise(int w, int h) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  std::mt19937 random(3);
  for (int y = 0; y < h; ++y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + static_cast<std::ptrdiff_t>(y) * s->pitch);
    for (int x = 0; x < w; ++x) row[x] = static_cast<Uint32>(random()) | 0xFF000000u;
  }
  return s;
}

class PngFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "vantrel-png-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dir = pattern;
    picture = noise(64, 48);
    ASSERT_NE(picture, nullptr);
  }
  void TearDown() override {
    SDL_FreeSurface(picture);
    fs::remove_all(dir);
  }
  fs::path dir;
  SDL_Surface* picture = nullptr;
};

TEST_F(PngFileTest, AWrittenFileIsTheWholePicture) {
  const fs::path path = dir / "shot.png";
  ASSERT_EQ(write_png_file(picture, path.string()), "");
  SDL_Surface* loaded = IMG_Load(path.c_str());
  ASSERT_NE(loaded, nullptr) << IMG_GetError();
  EXPECT_EQ(loaded->w, 64);
  EXPECT_EQ(loaded->h, 48);
  SDL_FreeSurface(loaded);
}

TEST_F(PngFileTest, AFullDiskIsAFailureAndTheDeviceStays) {
  EXPECT_EQ(write_png_file(picture, "/dev/full"), "cannot write /dev/full: No space left on device");
  struct stat info {};
  ASSERT_EQ(::stat("/dev/full", &info), 0);
  EXPECT_TRUE(S_ISCHR(info.st_mode));
}

TEST_F(PngFileTest, AFolderThatIsNotThereIsAFailure) {
  const fs::path path = dir / "missing" / "shot.png";
  EXPECT_EQ(write_png_file(picture, path.string()), "cannot write " + path.string() + ": No such file or directory");
}

// Past a file-size limit the first bytes are on the disk when the write fails: they go.
TEST_F(PngFileTest, APartialFileIsRemoved) {
  const fs::path path = dir / "shot.png";
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    const rlimit limit{100, 100};
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) std::_Exit(3);
    const std::string said = write_png_file(picture, path.string());
    if (said != "cannot write " + path.string() + ": File too large") std::_Exit(4);
    std::_Exit(fs::exists(path) ? 5 : 0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status)) << "ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
  EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, 0);
}

}  // namespace
}  // namespace vantrel::desktop
