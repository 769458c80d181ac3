#pragma once

// The list of a screen of typed entries ("Words", "Players"), under its text field: a page of
// rows, each a plum band with the entry's text on the left and its controls on the right, and
// under the rows the pager (previous, "page / pages", next). The objects of a row that act on its
// entry are named after the entry's number in the whole list, and renamed as the page changes.

#include <functional>
#include <string>
#include <vector>

#include "scenes/ui_kit.h"

namespace vantrel::scenes {

// A control of every row: a small round button whose name is NAME followed by the entry's number.
struct RowControl {
  std::string name;  // "RemoveWord_"
  float x;  // its left edge
  std::string icon;
  engine::Color fill;
  std::function<void(std::size_t row)> on_press;  // the row of the shown page
};

struct PagedListLayout {
  std::size_t rows;  // a page's
  std::string row;  // each row's band: ROW followed by the row's number on the page
  std::string entry;  // the entry's label: ENTRY followed by the entry's number
  float entry_width;
  engine::TextStyle entry_style;
  std::vector<RowControl> controls;  // left to right
  // The pager's object, its two controls and its label.
  std::string pager, previous, page, next;
  std::function<void()> on_previous, on_next;
};

// What the list's component refers to.
struct PagedList {
  std::vector<GameObject*> rows;  // hidden at first
  std::vector<GameObject*> entries;  // the labels
  std::vector<std::vector<GameObject*>> controls;  // of each row, in the layout's order
  GameObject* pager = nullptr;  // hidden at first
  GameObject* page = nullptr;
  // Names row i's objects after the entry it shows (1-based).
  std::function<void(std::size_t row, std::size_t number)> number_row;
};

// Builds the rows and then the pager at the root of the scene, after what is built already.
PagedList build_paged_list(Engine& engine, const PagedListLayout& layout);

}  // namespace vantrel::scenes
