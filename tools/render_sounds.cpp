// Writes every synthesized sound as a 16-bit mono WAV file, so that people can listen to them:
//   render-sounds OUTPUT_FOLDER [SAMPLE_RATE]
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "scenes/sounds/sound_synth.h"

namespace {

// WAV fields are little-endian whatever the machine.
void put(std::ofstream& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
}

bool write_wav(const std::filesystem::path& path, const vantrel::scenes::SoundBuffer& sound) {
  std::ofstream out(path, std::ios::binary);
  const auto data_bytes = static_cast<std::uint32_t>(sound.samples.size() * 2);
  const auto rate = static_cast<std::uint32_t>(sound.sample_rate);
  out.write("RIFF", 4);
  put(out, 36 + data_bytes, 4);
  out.write("WAVEfmt ", 8);
  put(out, 16, 4);  // size of the format chunk
  put(out, 1, 2);  // PCM
  put(out, 1, 2);  // mono
  put(out, rate, 4);
  put(out, rate * 2, 4);  // bytes per second
  put(out, 2, 2);  // bytes per frame
  put(out, 16, 2);  // bits per sample
  out.write("data", 4);
  put(out, data_bytes, 4);
  for (std::int16_t sample : sound.samples) put(out, static_cast<std::uint16_t>(sample), 2);
  return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3) {
    std::cerr << "usage: render-sounds OUTPUT_FOLDER [SAMPLE_RATE]\n";
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  const int rate = argc == 3 ? std::atoi(argv[2]) : 44100;
  if (rate < 8000 || rate > 192000) {
    std::cerr << "render-sounds: sample rate must be between 8000 and 192000\n";
    return 2;
  }
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  for (std::string_view name : vantrel::scenes::sound_names()) {
    const std::filesystem::path path = folder / (std::string(name) + ".wav");
    if (!write_wav(path, vantrel::scenes::synthesize_sound(name, rate))) {
      std::cerr << "render-sounds: cannot write " << path << "\n";
      return 1;
    }
    std::cout << path.string() << "\n";
  }
  return 0;
}
