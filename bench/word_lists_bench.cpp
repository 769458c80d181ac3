// The creation step of the game screen, which builds the thirteen word lists (the eleven of the
// game's design and the two Chinese ones) on every load of "Word", against copying the same
// 5,789 texts into new strings, and against a bare copy of 5,789 pointers (the floor). Each
// reports the bytes and allocations of one iteration.

#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "alloc_counter.h"
#include "benchmarks.h"
#include "game/Off_word.h"
#include "game/words/catalogue.h"
#include "paired.h"

namespace vantrel::bench {
namespace {

constexpr std::size_t kEntries = 5789;

// The texts of every list, list by list, as the catalogue interns them.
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

Runner off_word_awake() {
  return [](std::int64_t count) {
    for (std::int64_t i = 0; i < count; ++i) {
      game::Off_word controller;
      controller.awake();
      benchmark::DoNotOptimize(controller.words_catalan->data());
    }
  };
}

Runner copy_texts() {
  return [](std::int64_t count) {
    for (std::int64_t i = 0; i < count; ++i) {
      std::array<std::vector<std::string>, words::kListCount> copies;
      for (std::size_t l = 0; l < copies.size(); ++l) copies[l].assign(lists()[l].begin(), lists()[l].end());
      benchmark::DoNotOptimize(copies.back().data());
    }
  };
}

Runner copy_pointers() {
  auto pointers = std::make_shared<std::vector<const char*>>();
  for (const auto& list : lists()) {
    for (const std::string_view text : list) pointers->push_back(text.data());
  }
  return [pointers](std::int64_t count) {
    for (std::int64_t i = 0; i < count; ++i) {
      std::vector<const char*> copy(*pointers);
      benchmark::DoNotOptimize(copy.data());
    }
  };
}

// The lists must hold what the figures say.
Paired checked(Paired paired) {
  if (entries() != kEntries)
    throw std::runtime_error("the lists hold " + std::to_string(entries()) + " entries, not " +
                             std::to_string(kEntries));
  return paired;
}

}  // namespace

void register_word_list_benchmarks() {
  register_paired("word_lists/copy_5789_texts", "copy of 5,789 pointers", [] {
    return checked({copy_texts(), copy_pointers()});
  });
  register_paired("word_lists/Off_word_awake", "copy of the texts", [] {
    return checked({off_word_awake(), copy_texts()});
  });
  register_paired("word_lists/Off_word_awake_vs_pointers", "copy of 5,789 pointers (the floor)", [] {
    return checked({off_word_awake(), copy_pointers()});
  });
}

}  // namespace vantrel::bench
