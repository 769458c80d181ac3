#include "platform/debug_log.h"

#include <charconv>
#include <cmath>

namespace vantrel::platform {

std::string format_number(float value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  if (value == 0) return "0";  // also for -0
  char buffer[64];
  // Whole numbers print as plain digits; everything else as the shortest round-trip text.
  const bool whole = std::fabs(value) < 1e15f && std::nearbyint(value) == value;
  const auto result = whole ? std::to_chars(buffer, buffer + sizeof buffer, static_cast<long long>(value))
                            : std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

std::string format_number(int value) { return std::to_string(value); }

}  // namespace vantrel::platform
