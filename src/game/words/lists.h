#pragma once

// The secret-word lists, as constant texts of the program, each joined into one text. Each list
// is a translation of one ordered master list of 453 concepts (the English list); the Italian,
// Russian and Portuguese lists lack a few rows, so their later entries sit at lower indices. The
// two Chinese lists hold each concept once (the master list repeats some) and leave out the
// rows that have no Chinese word; they hold the same concepts in the same order.

#include "game/words/joined.h"

namespace vantrel::words {

JoinedList english_texts();  // 453 entries
JoinedList spanish_texts();  // 453
JoinedList german_texts();  // 453
JoinedList italian_texts();  // 450
JoinedList french_texts();  // 453
JoinedList russian_texts();  // 445
JoinedList romanian_texts();  // 453
JoinedList turkish_texts();  // 453
JoinedList ukrainian_texts();  // 453
JoinedList portuguese_texts();  // 452
JoinedList catalan_texts();  // 453
JoinedList chinese_traditional_texts();  // 409
JoinedList chinese_simplified_texts();  // 409

}  // namespace vantrel::words
