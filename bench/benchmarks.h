#pragma once

// The groups of benchmarks, registered by main() in this order.

namespace vantrel::bench {

void register_word_list_benchmarks();
void register_game_benchmarks();
void register_own_words_benchmarks();
void register_frame_benchmarks();
void register_cold_start_benchmarks();

}  // namespace vantrel::bench
