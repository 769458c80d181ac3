/*
 * Two passes over the draw list: every measurement is taken at the original sizes before the
 * second pass changes any font size.
 */
#include "frontends/common/fit_groups.h"

#include <algorithm>
#include <map>

namespace vantrel::frontends {

bool has_fit_groups(const engine::DrawList& list) {
  return std::any_of(list.begin(), list.end(),
                     [](const engine::DrawCommand& c) { return c.kind == engine::DrawKind::Text && c.fit_group > 0; });
}

void share_group_sizes(engine::DrawList& list, const FittedScale& fitted_scale) {
  std::map<int, float> smallest;
  for (const engine::DrawCommand& c : list) {
    // A text squeezed to nothing (a control growing in) has no box to fit yet.
    if (c.kind != engine::DrawKind::Text || c.fit_group <= 0 || c.text.empty() || c.font_size <= 0 ||
        c.scale_x < 0.01f || c.scale_y < 0.01f) {
      continue;
    }
    // The upper bound of 1 means sharing never enlarges a text.
    const float scale = std::clamp(fitted_scale(c), 0.0f, 1.0f);
    auto [it, added] = smallest.emplace(c.fit_group, scale);
    // Scales 0.8 then 0.6 leave 0.6, so a font size of 20 becomes 12.
    if (!added) it->second = std::min(it->second, scale);
  }
  for (engine::DrawCommand& c : list) {
    if (c.kind != engine::DrawKind::Text || c.fit_group <= 0) continue;
    // Members skipped while measuring shrink too; a group with none measured has no entry and
    // keeps its sizes.
    if (const auto it = smallest.find(c.fit_group); it != smallest.end()) c.font_size *= it->second;
  }
}

}  // namespace vantrel::frontends
