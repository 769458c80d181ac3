// The creation step of the game screen, which builds the eleven word lists on every load of
// "Word", against copying the same 4,971 texts into new strings, and against a bare copy of
// 4,971 pointers (the floor). Each reports the bytes and allocations of one iteration.

#include <benchmark/benchmark.h>

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "alloc_counter.h"
#include "benchmarks.h"
#include "game/Off_word.h"
#include "game/words/catalogue.h"
#include "ratio_reporter.h"

namespace vantrel::bench {
namespace {

constexpr std::size_t kEntries = 4971;

// The texts of the eleven lists, list by list, as the catalogue interns them.
const std::array<std::vector<std::string_view>, words::kListCount>& lists() {
  static const auto all = [] {
    std::array<std::vector<std::string_view>, words::kListCount> out;
    for (std::size_t i = 0; i < words::kListCount; ++i) {
      const auto texts = words::interned_texts(static_cast<words::ListLanguage>(i));
      out[i].assign(texts.begin(), texts.end());
    }
    return out;
  }();
  return all;
}

std::size_t entries() {
  std::size_t n = 0;
  for (const auto& list : lists()) n += list.size();
  return n;
}

void report_allocations(benchmark::State& state, const AllocationMeter& meter) {
  const Allocations a = meter.taken();
  state.counters["bytes"] = benchmark::Counter(static_cast<double>(a.bytes), benchmark::Counter::kAvgIterations);
  state.counters["allocs"] = benchmark::Counter(static_cast<double>(a.count), benchmark::Counter::kAvgIterations);
}

bool check_entries(benchmark::State& state) {
  if (entries() == kEntries) return true;
  state.SkipWithError(("the lists hold " + std::to_string(entries()) + " entries, not 4971").c_str());
  return false;
}

void off_word_awake(benchmark::State& state) {
  if (!check_entries(state)) return;
  const AllocationMeter meter;
  for (auto _ : state) {
    game::Off_word controller;
    controller.awake();
    benchmark::DoNotOptimize(controller.words_catalan->data());
  }
  report_allocations(state, meter);
}

void copy_texts(benchmark::State& state) {
  if (!check_entries(state)) return;
  const AllocationMeter meter;
  for (auto _ : state) {
    std::array<std::vector<std::string>, words::kListCount> copies;
    for (std::size_t i = 0; i < copies.size(); ++i) copies[i].assign(lists()[i].begin(), lists()[i].end());
    benchmark::DoNotOptimize(copies.back().data());
  }
  report_allocations(state, meter);
}

void copy_pointers(benchmark::State& state) {
  if (!check_entries(state)) return;
  std::vector<const char*> pointers;
  for (const auto& list : lists()) {
    for (const std::string_view text : list) pointers.push_back(text.data());
  }
  const AllocationMeter meter;
  for (auto _ : state) {
    std::vector<const char*> copy(pointers);
    benchmark::DoNotOptimize(copy.data());
  }
  report_allocations(state, meter);
}

}  // namespace

void register_word_list_benchmarks() {
  register_compared("word_lists/copy_4971_pointers", {}, copy_pointers);
  register_compared("word_lists/copy_4971_texts", {"word_lists/copy_4971_pointers"}, copy_texts);
  register_compared("word_lists/Off_word_awake", {"word_lists/copy_4971_texts", "word_lists/copy_4971_pointers"},
                    off_word_awake);
}

}  // namespace vantrel::bench
