/*
 * Builds a fixed set of row objects and a pager below them, all hidden, and hands back pointers
 * through which the caller fills, shows and renumbers them. Turning a page creates no rows: the
 * same ones get new content, and a press reports the row's position on the page, which the caller
 * maps to an entry.
 */
#include "scenes/paged_list.h"

namespace vantrel::scenes {

using namespace theme;

namespace {

constexpr float kListTop = 850;
constexpr float kLeft = 90;
constexpr float kWidth = 900;
constexpr float kRowHeight = 140;
// The smallest controls: 44 CSS px on a phone 360 px wide, where the layout's 1080 px are 360.
constexpr float kSmallControl = 136;
constexpr float kRowGap = 12;

// Rows are counted from 0 and lie 152 apart: row 0 starts at 850, row 1 at 1002.
float row_top(std::size_t row) { return kListTop + static_cast<float>(row) * (kRowHeight + kRowGap); }

void build_rows(Engine& engine, const PagedListLayout& layout, PagedList& list) {
  for (std::size_t i = 0; i < layout.rows; ++i) {
    const float y = row_top(i);
    const std::string n = std::to_string(i + 1);
    GameObject& row = engine.create(layout.row + n, Rect{kLeft, y, kWidth, kRowHeight});
    row.add_shape({kPlum, 30});
    list.entries.push_back(
        &label(row, layout.entry + n, Rect{130, y, layout.entry_width, kRowHeight}, "", layout.entry_style));
    std::vector<GameObject*>& controls = list.controls.emplace_back();
    for (const RowControl& c : layout.controls) {
      // The handler copies on_press and i, so it outlives the layout. It passes the index from 0,
      // though the object names count from 1. The 2 added to y centres the 136 high control in the
      // 140 high row.
      controls.push_back(&icon_button(row, c.name + n, Rect{c.x, y + 2, kSmallControl, kSmallControl}, c.icon, c.fill,
                                      [on_press = c.on_press, i] { on_press(i); }));
    }
    row.set_active(false);
    list.rows.push_back(&row);
  }
}

void build_pager(Engine& engine, const PagedListLayout& layout, PagedList& list) {
  const float y = row_top(layout.rows) + 8;
  GameObject& pager = engine.create(layout.pager, Rect{kLeft, y, kWidth, kSmallControl});
  icon_button(pager, layout.previous, Rect{kLeft, y, kSmallControl, kSmallControl}, "arrow_left", kLightPlum,
              layout.on_previous);
  list.page = &label(pager, layout.page, Rect{240, y, 600, kSmallControl}, "1 / 1", text(56, kLilac));
  // Right-aligned with the rows: 90 + 900 - 136 = 854, which leaves 14 free after the page label,
  // as on its left.
  icon_button(pager, layout.next, Rect{kLeft + kWidth - kSmallControl, y, kSmallControl, kSmallControl}, "arrow_right",
              kLightPlum, layout.on_next);
  pager.set_active(false);
  list.pager = &pager;
}

}  // namespace

PagedList build_paged_list(Engine& engine, const PagedListLayout& layout) {
  PagedList list;
  build_rows(engine, layout, list);
  build_pager(engine, layout, list);
  // The renaming keeps the names of the layout, which the caller need not keep.
  std::vector<std::string> control_names;
  for (const RowControl& c : layout.controls) control_names.push_back(c.name);
  // Takes a row's position from 0 and the number its names should end in: with five rows a page,
  // number_row(0, 6) suits the first row of page two. A row past the end is ignored; the row
  // object keeps its own name.
  list.number_row = [entries = list.entries, controls = list.controls, entry = layout.entry,
                     control_names = std::move(control_names)](std::size_t row, std::size_t number) {
    if (row >= entries.size()) return;
    const std::string n = std::to_string(number);
    entries[row]->set_name(entry + n);
    for (std::size_t k = 0; k < control_names.size(); ++k) controls[row][k]->set_name(control_names[k] + n);
  };
  return list;
}

}  // namespace vantrel::scenes
