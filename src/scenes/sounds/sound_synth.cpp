#include "scenes/sounds/sound_synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <initializer_list>

namespace vantrel::scenes {
namespace {

// Elementary functions built from + - * / only: a platform's own sin or exp may differ in the
// last bit, and then the samples would too.
constexpr double kPi = 3.14159265358979323846;
constexpr double kLn2 = 0.69314718055994530942;

double det_exp(double x) {
  const double k = std::floor(x / kLn2 + 0.5);
  const double r = x - k * kLn2;  // |r| <= ln2 / 2, where the series converges fast
  double sum = 1.0;
  double term = 1.0;
  for (int n = 1; n <= 14; ++n) {
    term *= r / n;
    sum += term;
  }
  return std::ldexp(sum, static_cast<int>(k));
}

double det_sin(double x) {
  x -= 2.0 * kPi * std::floor(x / (2.0 * kPi) + 0.5);  // into [-pi, pi]
  if (x > kPi / 2) x = kPi - x;
  if (x < -kPi / 2) x = -kPi - x;
  const double x2 = x * x;
  double term = x;
  double sum = x;
  for (int n = 1; n <= 10; ++n) {
    term *= -x2 / ((2.0 * n) * (2.0 * n + 1.0));
    sum += term;
  }
  return sum;
}

double midi_hz(double note) { return 440.0 * det_exp((note - 69.0) / 12.0 * kLn2); }

// Per-sample factor of an exponential decay with time constant tau seconds.
float decay_factor(double tau, int rate) {
  return tau > 0 ? static_cast<float>(det_exp(-1.0 / (tau * rate))) : 1.0f;
}

// Coefficient of a one-pole low-pass with the given cutoff.
float lowpass_coefficient(double cutoff_hz, int rate) {
  return static_cast<float>(1.0 - det_exp(-2.0 * kPi * cutoff_hz / rate));
}

float smoothstep(float t) { return t * t * (3.0f - 2.0f * t); }

// One period of a waveform, with a guard entry so interpolation never wraps the index.
constexpr int kTableBits = 12;
constexpr int kFracBits = 32 - kTableBits;
using Table = std::array<float, (1 << kTableBits) + 1>;

Table harmonic_table(std::initializer_list<double> amplitudes) {
  Table table{};
  double total = 0;
  for (double a : amplitudes) total += a;
  for (std::size_t i = 0; i < table.size(); ++i) {
    const double x = 2.0 * kPi * static_cast<double>(i) / (1 << kTableBits);
    double value = 0;
    int harmonic = 1;
    for (double a : amplitudes) value += a * det_sin(harmonic++ * x);
    table[i] = static_cast<float>(value / total);
  }
  return table;
}

struct Tables {
  Table sine = harmonic_table({1.0});
  Table warm = harmonic_table({1.0, 0.35, 0.15, 0.07, 0.03});  // soft pads and bass
  Table pluck = harmonic_table({1.0, 0.3, 0.08});               // the melody's gentle bell
};

const Tables& tables() {
  static const Tables instance;
  return instance;
}

// Wavetable oscillator: a 32-bit phase wraps by itself, the top bits index the table.
struct Oscillator {
  const Table* table;
  std::uint32_t step;
  std::uint32_t phase = 0;

  float next() {
    const std::uint32_t index = phase >> kFracBits;
    const float frac = static_cast<float>(phase & ((1u << kFracBits) - 1)) *
                       (1.0f / static_cast<float>(1u << kFracBits));
    phase += step;
    const float a = (*table)[index];
    return a + ((*table)[index + 1] - a) * frac;
  }
};

// Deterministic white noise (xorshift32) in [-1, 1).
struct Noise {
  std::uint32_t state;
  float next() {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return static_cast<float>(static_cast<std::int32_t>(state)) * (1.0f / 2147483648.0f);
  }
};

// The mix being built. A looping canvas wraps notes past its end onto its start, so the
// loop point sounds like any other moment of the music.
struct Canvas {
  int rate;
  bool wrap;
  std::vector<float> samples;
};

// A tone: a smooth rise, an exponential decay while held, a faster one after the gate.
struct Note {
  double start;        // seconds
  double hz;
  float amp;
  const Table* table;
  double attack;       // seconds
  double decay_tau;    // seconds while held, 0 for none
  double gate;         // seconds from the start to the release
  double release_tau;  // seconds
};

void render(Canvas& canvas, const Note& note) {
  const int rate = canvas.rate;
  const std::size_t size = canvas.samples.size();
  if (size == 0 || note.hz >= 0.45 * rate) return;  // above Nyquist it would only alias
  const auto start = static_cast<std::size_t>(std::lround(note.start * rate));
  if (start >= size && !canvas.wrap) return;
  const long attack_n = std::max(1L, std::lround(note.attack * rate));
  const long gate_n = std::lround(note.gate * rate);
  // Seven time constants bring the tail below -60 dB, where stopping it is inaudible.
  const long end_n = std::min<long>(gate_n + std::lround(7.0 * note.release_tau * rate),
                                    static_cast<long>(size));
  const float held = decay_factor(note.decay_tau, rate);
  const float released = decay_factor(note.release_tau, rate);
  const auto step = static_cast<std::uint32_t>(note.hz / rate * 4294967296.0);
  Oscillator osc{note.table, step};
  float* out = canvas.samples.data();
  std::size_t pos = start % size;
  float level = note.amp;
  const float inv_attack = 1.0f / static_cast<float>(attack_n);
  for (long j = 0; j < end_n; ++j) {
    if (pos == size) {
      if (!canvas.wrap) break;
      pos = 0;
    }
    const float rise = j < attack_n ? smoothstep(static_cast<float>(j) * inv_attack) : 1.0f;
    out[pos++] += rise * level * osc.next();
    level *= j < gate_n ? held : released;
  }
}

// A struck tone whose higher partials fade sooner, as a bell's do.
void bell(Canvas& canvas, double start, double hz, float amp, double tau) {
  struct Partial {
    double ratio;
    float amp;
    double tau;
  };
  static constexpr std::array<Partial, 4> kPartials{
      {{1.0, 1.0f, 1.0}, {2.0, 0.35f, 0.55}, {3.0, 0.12f, 0.3}, {4.07, 0.05f, 0.18}}};
  for (const Partial& p : kPartials) {
    render(canvas, {start, hz * p.ratio, amp * p.amp, &tables().sine, 0.003, tau * p.tau, 1e3,
                    tau});
  }
}

Canvas make_canvas(int rate, double seconds, bool wrap) {
  return {rate, wrap, std::vector<float>(static_cast<std::size_t>(std::lround(seconds * rate)))};
}

// A soft button click: a damped low "tock" with a breath of filtered noise for its body.
void click(Canvas& c) {
  render(c, {0, 1100, 1.0f, &tables().sine, 0.002, 0.008, 1, 1});
  render(c, {0, 550, 0.6f, &tables().sine, 0.002, 0.014, 1, 1});
  Noise noise{0x2545F491u};
  const float a = lowpass_coefficient(2500, c.rate);
  const float fade = decay_factor(0.004, c.rate);
  float y = 0;
  float level = 0.5f;
  for (float& s : c.samples) {
    y += a * (noise.next() - y);
    s += level * y;
    level *= fade;
  }
}

// A slider tick: a tiny high ping, quieter and shorter than the click.
void tick(Canvas& c) {
  render(c, {0, 2600, 1.0f, &tables().sine, 0.002, 0.005, 1, 1});
  render(c, {0, 5200, 0.2f, &tables().sine, 0.002, 0.0025, 1, 1});
}

// A card flip: noise through a band-pass whose band sweeps up and back as the card turns.
void flip(Canvas& c) {
  Noise noise{0x9E3779B9u};
  const auto rise_n = static_cast<float>(0.08 * c.rate);
  const float fall = decay_factor(0.07, c.rate);
  float low = 0;
  float high = 0;
  float a_low = 0;
  float a_high = 0;
  float level = 1.0f;
  for (std::size_t i = 0; i < c.samples.size(); ++i) {
    if (i % 32 == 0) {  // the band moves slowly enough to update it every 32 samples
      const double t = static_cast<double>(i) / c.rate;
      const double top = t < 0.1 ? 1200 + 38000 * t : std::max(2000.0, 5000 - 15000 * (t - 0.1));
      a_high = lowpass_coefficient(top, c.rate);
      a_low = lowpass_coefficient(top * 0.35, c.rate);
    }
    const float x = noise.next();
    high += a_high * (x - high);
    low += a_low * (x - low);
    const float k = static_cast<float>(i);
    if (k < rise_n) {
      c.samples[i] = smoothstep(k / rise_n) * (high - low);
    } else {
      c.samples[i] = level * (high - low);
      level *= fall;
    }
  }
}

// The next player's turn: a warm two-note bell, rising a fourth.
void chime(Canvas& c) {
  bell(c, 0.0, midi_hz(69), 1.0f, 0.26);   // A4
  bell(c, 0.16, midi_hz(74), 0.9f, 0.26);  // D5
}

// The end of the game: a rising arpeggio of A minor over a soft swell that is its tail.
void end_of_game(Canvas& c) {
  bell(c, 0.0, midi_hz(72), 0.8f, 0.45);   // C5
  bell(c, 0.15, midi_hz(76), 0.8f, 0.45);  // E5
  bell(c, 0.30, midi_hz(81), 0.9f, 0.5);   // A5
  for (double note : {57.0, 64.0}) {      // A3 and E4
    render(c, {0.05, midi_hz(note), 0.25f, &tables().warm, 0.35, 0.5, 10, 0.5});
  }
}

// The music: 8 bars of 4/4 at 80 BPM over Am, Fmaj7, C, Em, two bars each.
constexpr double kBeat = 60.0 / 80.0;
constexpr double kMusicSeconds = 32 * kBeat;

struct Score {
  double beat;
  int note;
  double beats;
};

// Pads as held tones: a tone that two chords share is held through both, not restruck.
constexpr std::array<Score, 6> kPads{{
    {0, 57, 16},   // A3: Am, F
    {0, 60, 24},   // C4: Am, F, C
    {16, 64, 24},  // E4: C, Em and on into the Am of the next pass
    {8, 65, 8},    // F4: F
    {16, 55, 16},  // G3: C, Em
    {24, 59, 8},   // B3: Em
}};
constexpr std::array<int, 4> kBassRoots{45, 41, 48, 40};  // A2 F2 C3 E2
constexpr std::array<Score, 24> kMelody{{
    {0, 76, 1.5},  {1.5, 74, 0.5}, {2, 72, 2},    {4, 69, 3},    {7, 71, 1},
    {8, 72, 1.5},  {9.5, 69, 0.5}, {10, 76, 2},   {12, 74, 2},   {14, 72, 2},
    {16, 67, 1.5}, {17.5, 72, 0.5}, {18, 76, 2},  {20, 74, 1},   {21, 72, 1},
    {22, 67, 2},   {24, 71, 1.5}, {25.5, 67, 0.5}, {26, 71, 1},  {27, 74, 1},
    {28, 71, 2},   {30, 74, 1.5}, {31.5, 72, 0.25}, {31.75, 74, 0.25},
}};

void music(Canvas& c) {
  const Tables& t = tables();
  for (const Score& pad : kPads) {
    // Two voices a few cents apart beat slowly against each other: the pad breathes.
    for (double cents : {-4.0, 5.0}) {
      render(c, {pad.beat * kBeat, midi_hz(pad.note + cents / 100.0), 0.11f, &t.warm, 1.6, 0,
                 pad.beats * kBeat, 0.6});
    }
  }
  for (std::size_t bar = 0; bar < 8; ++bar) {
    render(c, {bar * 4 * kBeat, midi_hz(kBassRoots[bar / 2]), 0.3f, &t.warm, 0.06, 1.8,
               3.6 * kBeat, 0.3});
  }
  for (const Score& m : kMelody) {
    render(c, {m.beat * kBeat, midi_hz(m.note), 0.3f, &t.pluck, 0.02, 0.9, m.beats * kBeat,
               0.25});
  }
}

// Fades both ends of a one-shot, scales it to its peak level and converts it to 16 bits.
SoundBuffer finish(Canvas& c, double peak_db, double fade_in, double fade_out) {
  std::vector<float>& s = c.samples;
  if (!c.wrap) {
    const std::size_t in_n = std::min(s.size(), static_cast<std::size_t>(fade_in * c.rate));
    const std::size_t out_n = std::min(s.size(), static_cast<std::size_t>(fade_out * c.rate));
    for (std::size_t i = 0; i < in_n; ++i) s[i] *= smoothstep(static_cast<float>(i) / in_n);
    for (std::size_t i = 0; i < out_n; ++i) {
      s[s.size() - 1 - i] *= smoothstep(static_cast<float>(i) / out_n);
    }
  }
  float peak = 0;
  for (float x : s) peak = std::max(peak, std::abs(x));
  const double target = 32767.0 * det_exp(peak_db / 20.0 * 2.302585092994045684);
  const float scale = peak > 0 ? static_cast<float>(target / peak) : 0.0f;
  SoundBuffer buffer{c.rate, std::vector<std::int16_t>(s.size()), c.wrap};
  for (std::size_t i = 0; i < s.size(); ++i) {
    buffer.samples[i] = static_cast<std::int16_t>(std::lround(s[i] * scale));
  }
  return buffer;
}

struct SoundInfo {
  std::string_view name;
  double seconds;
  void (*synthesize)(Canvas&);
  double peak_db;  // effects stand out over the quieter music
  double fade_in;
  double fade_out;
};

constexpr std::array<SoundInfo, 6> kSounds{{
    {"click", 0.06, click, -7.0, 0.002, 0.015},
    {"chime", 0.7, chime, -4.0, 0.003, 0.15},
    {"flip", 0.3, flip, -6.0, 0.003, 0.06},
    {"end", 1.5, end_of_game, -3.5, 0.003, 0.3},
    {"tick", 0.04, tick, -8.5, 0.002, 0.012},
    {"music", kMusicSeconds, music, -10.0, 0, 0},
}};

constexpr std::array<std::string_view, kSounds.size()> kNames = [] {
  std::array<std::string_view, kSounds.size()> names{};
  for (std::size_t i = 0; i < kSounds.size(); ++i) names[i] = kSounds[i].name;
  return names;
}();

const SoundInfo* find_sound(std::string_view name) {
  for (const SoundInfo& info : kSounds) {
    if (info.name == name) return &info;
  }
  return nullptr;
}

}  // namespace

double SoundBuffer::duration_seconds() const {
  return sample_rate > 0 ? static_cast<double>(samples.size()) / sample_rate : 0.0;
}

std::span<const std::string_view> sound_names() { return kNames; }

SoundBuffer synthesize_sound(std::string_view name, int sample_rate) {
  const SoundInfo* info = find_sound(name);
  if (info == nullptr || sample_rate <= 0) return {};
  Canvas canvas = make_canvas(sample_rate, info->seconds, info->name == "music");
  info->synthesize(canvas);
  return finish(canvas, info->peak_db, info->fade_in, info->fade_out);
}

double sound_duration(std::string_view name) {
  const SoundInfo* info = find_sound(name);
  return info != nullptr ? info->seconds : 0.0;
}

}  // namespace vantrel::scenes
