#include "scenes/sounds/sound_synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <initializer_list>
#include <optional>

namespace vantrel::scenes {
namespace {

// Elementary functions from + - * / only: a platform's own sin or exp may differ in the last
// bit, and then the samples would too.
constexpr double kPi = 3.14159265358979323846;
constexpr double kLn2 = 0.69314718055994530942;

double det_exp(double x) {
  const double k = std::floor(x / kLn2 + 0.5);
  const double r = x - k * kLn2;  // |r| <= ln2 / 2, where the series converges fast
  double sum = 1.0, term = 1.0;
  for (int n = 1; n <= 14; ++n) sum += term *= r / n;
  return std::ldexp(sum, static_cast<int>(k));
}

double det_sin(double x) {
  x -= 2.0 * kPi * std::floor(x / (2.0 * kPi) + 0.5);  // into [-pi, pi], then [-pi/2, pi/2]
  x = x > kPi / 2 ? kPi - x : (x < -kPi / 2 ? -kPi - x : x);
  double sum = x, term = x;
  for (int n = 1; n <= 10; ++n) sum += term *= -x * x / ((2.0 * n) * (2.0 * n + 1.0));
  return sum;
}

double midi_hz(double note) { return 440.0 * det_exp((note - 69.0) / 12.0 * kLn2); }

float decay_factor(double tau, double rate) {  // per sample, for time constant tau seconds
  return tau > 0 ? static_cast<float>(det_exp(-1.0 / (tau * rate))) : 1.0f;
}

float lowpass_coefficient(double cutoff_hz, double rate) {  // of a one-pole low-pass
  return static_cast<float>(1.0 - det_exp(-2.0 * kPi * cutoff_hz / rate));
}

float smoothstep(float t) { return t * t * (3.0f - 2.0f * t); }

// One period of a waveform, with a guard entry so interpolation never wraps the index.
constexpr int kTableBits = 12;
constexpr std::size_t kTableSize = 1 << kTableBits;
using Table = std::array<float, kTableSize + 1>;

struct Tables {
  Table sine{}, warm{}, pluck{};  // warm for pads and bass, pluck for the melody's soft bell

  Tables() {
    for (std::size_t i = 0; i < sine.size(); ++i) {
      sine[i] = static_cast<float>(det_sin(2.0 * kPi * static_cast<double>(i) / kTableSize));
    }
    add_harmonics(warm, {1.0f, 0.35f, 0.15f, 0.07f, 0.03f});
    add_harmonics(pluck, {1.0f, 0.3f, 0.08f});
  }

  // Harmonic h at entry i is the sine at entry h * i: no further sines to compute.
  void add_harmonics(Table& table, std::initializer_list<float> amplitudes) const {
    float total = 0;
    for (float a : amplitudes) total += a;
    for (std::size_t i = 0; i < table.size(); ++i) {
      std::size_t harmonic = 1;
      for (float a : amplitudes) table[i] += a / total * sine[(harmonic++ * i) % kTableSize];
    }
  }
};

const Tables& tables() {
  static const Tables instance;
  return instance;
}

// Wavetable oscillator: a 32-bit phase wraps by itself, its top bits index the table.
struct Oscillator {
  const Table* table;
  std::uint32_t step;
  std::uint32_t phase = 0;

  float next() {
    const std::uint32_t index = phase >> (32 - kTableBits);
    // The fraction goes straight into a float's mantissa, as 1.frac: an int-to-float
    // conversion here would chain each sample to the one before and run several times slower.
    const std::uint32_t bits = 0x3F800000u | ((phase << kTableBits) >> 9);
    float frac;
    std::memcpy(&frac, &bits, sizeof frac);
    phase += step;
    const float a = (*table)[index];
    return a + ((*table)[index + 1] - a) * (frac - 1.0f);
  }
};

// A tone: a smooth rise, an exponential decay while held, a faster one after the gate.
struct Note {
  double start, hz;  // all times in seconds
  float amp;
  const Table* table;
  double attack, decay_tau, gate, release_tau;  // a decay_tau of 0 holds the level
};

// The mix being built. A looping one wraps notes past its end onto its start, so that the loop
// point sounds like any other moment of the music.
struct Canvas {
  double rate;
  bool wrap;
  std::vector<float> samples;
  std::vector<Note>* score = nullptr;  // when set, notes are written down here, not rendered
};

// The envelope of a note is computed every kBlock samples and interpolated in between: too
// fine a step to hear, and it leaves the oscillator and a multiply-add per sample.
constexpr long kBlock = 32;
constexpr auto kRamp = [] {  // i / kBlock, read rather than converted from each integer i
  std::array<float, kBlock> ramp{};
  for (long i = 0; i < kBlock; ++i) ramp[i] = static_cast<float>(i) / kBlock;
  return ramp;
}();

// Renders a note; on a looping canvas the tail that runs past the end wraps round.
void play(Canvas& c, const Note& note) {
  if (c.score) {
    c.score->push_back(note);
    return;
  }
  const long size = static_cast<long>(c.samples.size());
  const long start = std::lround(note.start * c.rate);
  if (note.hz >= 0.45 * c.rate || start >= size) return;  // too high a tone would alias
  const long attack_n = std::max(1L, std::lround(note.attack * c.rate));
  const long gate_n = std::lround(note.gate * c.rate);
  // Seven time constants bring the tail below -60 dB, where stopping it is inaudible.
  const long end_n = std::min(gate_n + std::lround(7.0 * note.release_tau * c.rate), c.wrap ? size : size - start);
  const float held = decay_factor(note.decay_tau / kBlock, c.rate);
  const float released = decay_factor(note.release_tau / kBlock, c.rate);
  Oscillator osc{note.table, static_cast<std::uint32_t>(note.hz / c.rate * 4294967296.0)};
  float level = note.amp, rise = 0;
  for (long done = 0; done < end_n; done += kBlock) {
    const float next_level = level * (done < gate_n ? held : released);
    const long ahead = done + kBlock;
    const float next_rise = ahead < attack_n ? smoothstep(static_cast<float>(ahead) / attack_n) : 1;
    const float env = rise * level, delta = next_rise * next_level - env;
    level = next_level;
    rise = next_rise;
    const long pos = (start + done) % size;
    const long run = std::min(kBlock, end_n - done), fits = std::min(run, size - pos);
    float* out = c.samples.data() + pos;
    for (long i = 0; i < fits; ++i) out[i] += (env + delta * kRamp[i]) * osc.next();
    for (long i = fits; i < run; ++i) c.samples[i - fits] += (env + delta * kRamp[i]) * osc.next();
  }
}

// A struck tone whose higher partials fade sooner, as a bell's do.
void bell(Canvas& canvas, double start, double hz, float amp, double tau) {
  constexpr std::array<std::array<double, 3>, 4> kPartials{
      // frequency, level, decay
      {{1.0, 1.0, 1.0}, {2.0, 0.35, 0.55}, {3.0, 0.12, 0.3}, {4.07, 0.05, 0.18}}};
  for (const auto& [ratio, level, decay] : kPartials) {
    play(canvas, {start, hz * ratio, amp * static_cast<float>(level), &tables().sine, 0.003, tau * decay, 1e3, tau});
  }
}

// White noise (xorshift32, fixed seed) through a band-pass, shaped by a smooth rise and an
// exponential fall; top(t) is the band's upper edge in Hz. A two-pole low-pass at the top, less
// its own low-pass at the bottom, leaves little hiss above the band.
template <class Top>
void noise_burst(Canvas& c, std::uint32_t seed, float amp, double rise, double fall_tau, double bottom_ratio, Top top) {
  const auto rise_n = static_cast<float>(rise * c.rate);
  const float fall = decay_factor(fall_tau, c.rate);
  float low = 0, high = 0, higher = 0, last = 0, a_low = 0, a_high = 0, level = amp;
  for (std::size_t i = 0; i < c.samples.size(); ++i) {
    if (i % 32 == 0) {  // the band moves slowly enough to update it every 32 samples
      const double edge = top(static_cast<double>(i) / c.rate);
      a_high = lowpass_coefficient(edge, c.rate);
      a_low = lowpass_coefficient(edge * bottom_ratio, c.rate);
    }
    seed ^= seed << 13, seed ^= seed >> 17, seed ^= seed << 5;
    const float white = static_cast<float>(static_cast<std::int32_t>(seed)) / 2147483648.0f;
    higher += a_high * (0.5f * (white + last) - higher);  // the mean of two cuts the top octave
    last = white;
    high += a_high * (higher - high);
    low += a_low * (high - low);
    const auto k = static_cast<float>(i);
    c.samples[i] += (k < rise_n ? smoothstep(k / rise_n) * amp : level) * (high - low);
    if (k >= rise_n) level *= fall;
  }
}

// A soft button click: a damped low "tock" with a breath of low-passed noise for its body.
void click(Canvas& c) {
  play(c, {0, 1100, 1.0f, &tables().sine, 0.002, 0.008, 1, 1});
  play(c, {0, 550, 0.6f, &tables().sine, 0.002, 0.014, 1, 1});
  noise_burst(c, 0x2545F491u, 0.5f, 0.001, 0.004, 0, [](double) { return 2500.0; });
}

// A slider tick: a tiny high ping, quieter and shorter than the click.
void tick(Canvas& c) {
  play(c, {0, 2600, 1.0f, &tables().sine, 0.002, 0.005, 1, 1});
  play(c, {0, 5200, 0.2f, &tables().sine, 0.002, 0.0025, 1, 1});
}

// A card flip: a swish of noise whose band sweeps up and back down as the card turns.
void flip(Canvas& c) {
  noise_burst(c, 0x9E3779B9u, 1.0f, 0.08, 0.07, 0.35,
              [](double t) { return t < 0.1 ? 1200 + 28000 * t : std::max(1800.0, 4000 - 11000 * (t - 0.1)); });
}

// The next player's turn: a warm two-note bell, rising a fourth.
void chime(Canvas& c) {
  bell(c, 0.0, midi_hz(69), 1.0f, 0.26);  // A4
  bell(c, 0.16, midi_hz(74), 0.9f, 0.26);  // D5
}

// The end of the game: a rising arpeggio of A minor over a soft swell that is its tail.
void end_of_game(Canvas& c) {
  bell(c, 0.0, midi_hz(72), 0.8f, 0.45);  // C5
  bell(c, 0.15, midi_hz(76), 0.8f, 0.45);  // E5
  bell(c, 0.30, midi_hz(81), 0.9f, 0.5);  // A5
  for (double note : {57.0, 64.0}) {  // A3 and E4
    play(c, {0.05, midi_hz(note), 0.25f, &tables().warm, 0.35, 0.5, 10, 0.5});
  }
}

// The discussion timer at zero: three bright strokes on one note, then a higher one, clearly
// an alarm and not a turn of the game.
void alarm(Canvas& c) {
  for (int i = 0; i < 3; ++i) bell(c, 0.22 * i, midi_hz(84), 0.9f, 0.2);  // C6
  bell(c, 0.66, midi_hz(88), 1.0f, 0.5);  // E6
}

// The music: 8 bars of 4/4 at 80 BPM over Am, Fmaj7, C, Em, two bars each.
constexpr double kBeat = 60.0 / 80.0;

struct Score {
  double beat;
  int note;
  double beats;  // how long it is held
};

// Pads as held tones: a tone that two chords share is held through both, not struck again.
// A3 sounds in Am and F, C4 in Am, F and C, E4 from C on into the Am of the next pass...
constexpr std::array<Score, 6> kPads{{{0, 57, 16}, {0, 60, 24}, {16, 64, 24}, {8, 65, 8}, {16, 55, 16}, {24, 59, 8}}};
constexpr std::array<int, 4> kBassRoots{45, 41, 48, 40};  // A2 F2 C3 E2
constexpr std::array<Score, 24> kMelody{{
    {0, 76, 1.5},   {1.5, 74, 0.5}, {2, 72, 2},  {4, 69, 3},    {7, 71, 1},       {8, 72, 1.5},
    {9.5, 69, 0.5}, {10, 76, 2},    {12, 74, 2}, {14, 72, 2},   {16, 67, 1.5},    {17.5, 72, 0.5},
    {18, 76, 2},    {20, 74, 1},    {21, 72, 1}, {22, 67, 2},   {24, 71, 1.5},    {25.5, 67, 0.5},
    {26, 71, 1},    {27, 74, 1},    {28, 71, 2}, {30, 74, 1.5}, {31.5, 72, 0.25}, {31.75, 74, 0.25},
}};

void music(Canvas& c) {
  const Tables& t = tables();
  for (const Score& p : kPads) {
    // Two voices a few cents apart beat slowly against each other: the pad breathes.
    for (double cents : {-4.5, 4.5}) {
      play(c, {p.beat * kBeat, midi_hz(p.note + cents / 100), 0.11f, &t.warm, 1.6, 0, p.beats * kBeat, 0.6});
    }
  }
  for (int bar = 0; bar < 8; ++bar) {
    play(c, {bar * 4 * kBeat, midi_hz(kBassRoots[bar / 2]), 0.3f, &t.warm, 0.06, 1.8, 2.7, 0.3});
  }
  for (const Score& m : kMelody) {
    play(c, {m.beat * kBeat, midi_hz(m.note), 0.3f, &t.pluck, 0.02, 0.9, m.beats * kBeat, 0.25});
  }
}

struct SoundInfo {
  double seconds;
  void (*synthesize)(Canvas&);
  double peak_db, fade_in, fade_out;  // the effects peak above the quieter music
  bool loop;
};

// Each name with the sound of the same index.
constexpr std::array<std::string_view, 7> kNames{"click", "chime", "flip", "end", "tick", "music", "alarm"};
constexpr std::array<SoundInfo, kNames.size()> kSounds{{
    {0.06, click, -7.0, 0.002, 0.015, false},
    {0.7, chime, -4.0, 0.003, 0.15, false},
    {0.3, flip, -6.0, 0.003, 0.06, false},
    {1.5, end_of_game, -3.5, 0.003, 0.3, false},
    {0.04, tick, -8.5, 0.002, 0.012, false},
    {32 * kBeat, music, -10.0, 0, 0, true},
    {1.4, alarm, -3.0, 0.003, 0.3, false},
}};

const SoundInfo* find_sound(std::string_view name) {
  const auto found = static_cast<std::size_t>(std::find(kNames.begin(), kNames.end(), name) - kNames.begin());
  return found < kNames.size() ? &kSounds[found] : nullptr;
}

// The end of the next piece of work: `count` more samples from `next`, at most up to `n`.
std::size_t piece_end(std::size_t next, std::size_t count, std::size_t n) {
  return count >= n - next ? n : next + count;
}

// Doubles the rate of a loop, a piece of the input at a time: each new sample midway between b
// and c is the four-point cubic estimate (9 (b + c) - a - d) / 16, which keeps the images of low
// content 40 dB and more down; the loop wraps around its ends.
class Doubler {
 public:
  explicit Doubler(std::vector<float> in) : in_(std::move(in)) { out_.reserve(2 * in_.size()); }

  // Doubles up to `count` more input samples; true once all are.
  bool step(std::size_t count) {
    const std::vector<float>& s = in_;
    const std::size_t n = s.size();
    const std::size_t end = piece_end(next_, count, n);
    for (std::size_t i = next_; i < end; ++i) {
      const std::size_t next = i + 1 < n ? i + 1 : 0, after = next + 1 < n ? next + 1 : 0;
      out_.push_back(s[i]);
      out_.push_back((9.0f * (s[i] + s[next]) - (s[i > 0 ? i - 1 : n - 1] + s[after])) / 16.0f);
    }
    next_ = end;
    return next_ == n;
  }
  std::vector<float> take() { return std::move(out_); }

 private:
  std::vector<float> in_;
  std::vector<float> out_;
  std::size_t next_ = 0;
};

// Fades both ends of a one-shot, scales the sound to its peak level and converts it to 16 bits,
// a piece at a time: the fades, then the search for the peak, then the conversion.
class Finisher {
 public:
  Finisher(std::vector<float> s, int rate, const SoundInfo& info) : s_(std::move(s)), info_(info) {
    buffer_.sample_rate = rate;
    buffer_.loop = info.loop;
    const std::size_t in_n = std::min(s_.size(), static_cast<std::size_t>(info.fade_in * rate));
    const std::size_t out_n = std::min(s_.size(), static_cast<std::size_t>(info.fade_out * rate));
    for (std::size_t i = 0; i < in_n; ++i) s_[i] *= smoothstep(static_cast<float>(i) / in_n);
    for (std::size_t i = 0; i < out_n; ++i) {
      s_[s_.size() - 1 - i] *= smoothstep(static_cast<float>(i) / out_n);
    }
  }

  // Goes through up to `count` more samples; true once the buffer is whole.
  bool step(std::size_t count) {
    const std::size_t n = s_.size();
    const std::size_t end = piece_end(next_, count, n);
    if (!scaling_) {
      for (std::size_t i = next_; i < end; ++i) peak_ = std::max(peak_, std::abs(s_[i]));
      next_ = end;
      if (next_ < n) return false;
      const double target = 32767.0 * det_exp(info_.peak_db / 20.0 * 2.302585092994045684);
      scale_ = peak_ > 0 ? static_cast<float>(target / peak_) : 0.0f;
      scaling_ = true;
      next_ = 0;
      buffer_.samples.reserve(n);
      return n == 0;
    }
    for (std::size_t i = next_; i < end; ++i) {
      const float x = s_[i] * scale_;  // rounded half away from zero, as lround but inlined
      buffer_.samples.push_back(static_cast<std::int16_t>(x >= 0 ? x + 0.5f : x - 0.5f));
    }
    next_ = end;
    return next_ == n;
  }
  SoundBuffer take() { return std::move(buffer_); }

 private:
  std::vector<float> s_;
  const SoundInfo& info_;
  SoundBuffer buffer_;
  std::size_t next_ = 0;
  bool scaling_ = false;
  float peak_ = 0;
  float scale_ = 0;
};

constexpr std::size_t kAll = static_cast<std::size_t>(-1);

}  // namespace

double SoundBuffer::duration_seconds() const {
  return sample_rate > 0 ? static_cast<double>(samples.size()) / sample_rate : 0.0;
}

std::span<const std::string_view> sound_names() { return kNames; }

SoundBuffer synthesize_sound(std::string_view name, int sample_rate) {
  const SoundInfo* info = find_sound(name);
  if (info == nullptr || sample_rate <= 0) return {};
  // The loop holds nothing above 2 kHz, so it is mixed at a quarter of the rate and doubled
  // twice, for a quarter of the start-up cost. Its length, 24 s times the rate, divides by 4.
  const int factor = info->loop ? 4 : 1;
  const auto size = static_cast<std::size_t>(std::lround(info->seconds * sample_rate));
  Canvas canvas{static_cast<double>(sample_rate) / factor, info->loop, std::vector<float>(size / factor)};
  info->synthesize(canvas);
  for (int f = factor; f > 1; f /= 2) {
    Doubler doubler(std::move(canvas.samples));
    doubler.step(kAll);
    canvas.samples = doubler.take();
  }
  Finisher finisher(std::move(canvas.samples), sample_rate, *info);
  while (!finisher.step(kAll)) {
  }
  return finisher.take();
}

struct SoundMaker::Work {
  const SoundInfo* info = nullptr;
  int rate = 0;
  int factor = 1;
  Canvas canvas{0, false, {}};
  std::vector<Note> score;
  std::size_t played = 0;
  std::optional<Doubler> doubler;
  std::optional<Finisher> finisher;
  SoundBuffer result;
};

SoundMaker::SoundMaker(std::string_view name, int sample_rate) : work_(std::make_unique<Work>()) {
  Work& w = *work_;
  w.info = find_sound(name);
  if (w.info == nullptr || sample_rate <= 0) {
    done_ = true;
    return;
  }
  // As synthesize_sound: the loop is mixed at a quarter of the rate and doubled twice.
  w.rate = sample_rate;
  w.factor = w.info->loop ? 4 : 1;
  const auto size = static_cast<std::size_t>(std::lround(w.info->seconds * sample_rate));
  w.canvas = Canvas{static_cast<double>(sample_rate) / w.factor, w.info->loop, std::vector<float>(size / w.factor)};
  w.canvas.score = &w.score;
  w.info->synthesize(w.canvas);  // writes the notes down, in the order they are played
  w.canvas.score = nullptr;
}

SoundMaker::~SoundMaker() = default;

void SoundMaker::step() {
  if (done_) return;
  Work& w = *work_;
  if (w.played < w.score.size()) {
    // Notes of about a quarter of a second of samples in all, at least one.
    double rendered = 0;
    do {
      const Note& note = w.score[w.played++];
      play(w.canvas, note);
      rendered += note.gate + 7.0 * note.release_tau;
    } while (w.played < w.score.size() && rendered < kStepSeconds);
    return;
  }
  if (w.factor > 1) {
    if (!w.doubler) w.doubler.emplace(std::move(w.canvas.samples));
    if (w.doubler->step(kStepSamples / 2)) {
      w.canvas.samples = w.doubler->take();
      w.doubler.reset();
      w.factor /= 2;
    }
    return;
  }
  if (!w.finisher) {
    w.finisher.emplace(std::move(w.canvas.samples), w.rate, *w.info);
    return;
  }
  if (!w.finisher->step(kStepSamples)) return;
  w.result = w.finisher->take();
  w.finisher.reset();
  done_ = true;
}

SoundBuffer SoundMaker::take() {
  while (!done_) step();
  return std::move(work_->result);
}

double sound_duration(std::string_view name) {
  const SoundInfo* info = find_sound(name);
  return info != nullptr ? info->seconds : 0.0;
}

}  // namespace vantrel::scenes
