// "Players", the players' names: the title and a way back to "Play", the switch that deals one
// card per name, the text field with its add control, the reason of a refusal, the list in pages
// with controls per name to move it up, down or out, and the back key to "Play".

#include <string>
#include <vector>

#include "game/PlayerList.h"
#include "scenes/app.h"
#include "scenes/ui_kit.h"
#include "shell/navigation.h"

namespace vantrel::scenes {

using namespace theme;

namespace {

constexpr float kListTop = 850;
constexpr float kRowHeight = 140;
// The smallest controls: 44 CSS px on a phone 360 px wide, where the layout's 1080 px are 360.
constexpr float kSmallControl = 136;
constexpr float kRowGap = 12;

// The switch: a pill whose two looks (off: knob left, plum; on: knob right, teal) are children.
void build_switch(Engine& engine, game::PlayerList& names) {
  const Rect r{790, 270, 200, 120};
  GameObject& use = engine.create("UseNames", r);
  use.add_button([&names] { names.UseNames(); });
  const float knob = r.h - 24;
  GameObject& off = use.add_child("UseNames_off", r);
  off.add_shape({kLightPlum, r.h / 2});
  off.add_child("UseNames_off_knob", Rect{r.x + 12, r.y + 12, knob, knob}).add_shape({kLilac, knob / 2});
  GameObject& on = use.add_child("UseNames_on", r);
  on.add_shape({kTeal, r.h / 2});
  on.add_child("UseNames_on_knob", Rect{r.x + r.w - 12 - knob, r.y + 12, knob, knob}).add_shape({kNight, knob / 2});
  names.use_off = &off;
  names.use_on = &on;
}

void build_list(Engine& engine, game::PlayerList& names) {
  // The objects of each row that are named after the entry they show, kept for the renaming.
  struct RowNames {
    GameObject* name = nullptr;
    GameObject* up = nullptr;
    GameObject* down = nullptr;
    GameObject* remove = nullptr;
  };
  std::vector<RowNames> rows(game::PlayerList::kPageSize);
  for (std::size_t i = 0; i < game::PlayerList::kPageSize; ++i) {
    const float y = kListTop + static_cast<float>(i) * (kRowHeight + kRowGap);
    const std::string n = std::to_string(i + 1);
    GameObject& row = engine.create("player_name_row_" + n, Rect{90, y, 900, kRowHeight});
    row.add_shape({kPlum, 30});
    // Twenty-four wide letters still fit on one line.
    engine::TextStyle style = text(54, kCream, false, engine::TextAlign::Left);
    style.min_scale = 0.3f;
    GameObject& name = label(row, "player_name_" + n, Rect{130, y, 410, kRowHeight}, "", style);
    const float top = y + 2;
    GameObject& up = icon_button(row, "NameUp_" + n, Rect{556, top, kSmallControl, kSmallControl}, "arrow_up",
                                 kLightPlum, [&names, i] { names.NameUp(i); });
    GameObject& down = icon_button(row, "NameDown_" + n, Rect{700, top, kSmallControl, kSmallControl}, "arrow_down",
                                   kLightPlum, [&names, i] { names.NameDown(i); });
    GameObject& remove = icon_button(row, "RemoveName_" + n, Rect{844, top, kSmallControl, kSmallControl}, "cross_dark",
                                     kCoral, [&names, i] { names.RemoveName(i); });
    rows[i] = {&name, &up, &down, &remove};
    row.set_active(false);
    names.rows[i] = &row;
    names.row_names[i] = name.label();
    names.row_up[i] = &up;
    names.row_down[i] = &down;
  }
  // Renames a row's objects after the entry they show.
  names.number_row = [rows = std::move(rows)](std::size_t row, std::size_t number) {
    if (row >= rows.size()) return;
    const std::string n = std::to_string(number);
    rows[row].name->set_name("player_name_" + n);
    rows[row].up->set_name("NameUp_" + n);
    rows[row].down->set_name("NameDown_" + n);
    rows[row].remove->set_name("RemoveName_" + n);
  };
}

void build_pager(Engine& engine, game::PlayerList& names) {
  const float y = kListTop + static_cast<float>(game::PlayerList::kPageSize) * (kRowHeight + kRowGap) + 8;
  GameObject& pager = engine.create("names_pager", Rect{90, y, 900, kSmallControl});
  icon_button(pager, "NamesPrevious", Rect{90, y, kSmallControl, kSmallControl}, "arrow_left", kLightPlum,
              [&names] { names.NamesPrevious(); });
  names.names_page = label(pager, "names_page", Rect{240, y, 600, kSmallControl}, "1 / 1", text(56, kLilac)).label();
  icon_button(pager, "NamesNext", Rect{990 - kSmallControl, y, kSmallControl, kSmallControl}, "arrow_right", kLightPlum,
              [&names] { names.NamesNext(); });
  pager.set_active(false);
  names.pager = &pager;
}

}  // namespace

void build_players(Engine& engine) {
  background(engine);
  music_object(engine);

  auto& names = holder(engine, "PlayerList").add<game::PlayerList>();
  auto& to_play = holder(engine, "ChangeSceneToPlay").add<shell::ChangeSceneToPlay>();
  icon_button(engine, "NextScene_Play", Rect{50, 70, 150, 150}, "back", kLightPlum,
              [&to_play] { to_play.NextScene_Play(); });
  picture(engine, "players_picture", Rect{880, 80, 130, 130}, "name_tag");
  names.text_translate_players =
      label(engine, "text_translate_players", Rect{220, 70, 640, 150}, "Players", text(80)).label();

  engine::TextStyle caption = text(52, kCream, true, engine::TextAlign::Left);
  caption.min_scale = 0.6f;
  names.text_use_names = label(engine, "text_use_names", Rect{90, 260, 680, 140}, "Play with names", caption).label();
  build_switch(engine, names);

  GameObject& entry = text_field(engine, "name_entry", Rect{90, 450, 730, 150}, "New name");
  names.name_entry = entry.text_field();
  names.name_entry_hint = entry.children().front()->label();
  entry.text_field()->on_submit = [&names] { names.AddName(); };
  icon_button(engine, "AddName", Rect{840, 455, 150, 140}, "plus_dark", kAmber, [&names] { names.AddName(); });

  engine::TextStyle message = text(44, kCoral, false);
  message.min_scale = 0.6f;
  names.names_message = label(engine, "names_message", Rect{90, 615, 900, 110}, "", message).label();
  engine::TextStyle notice = text(44, kLilac, false);
  notice.min_scale = 0.6f;
  names.names_notice = label(engine, "names_notice", Rect{90, 725, 900, 110}, "", notice).label();

  build_list(engine, names);
  build_pager(engine, names);
  holder(engine, "ReturnToPlay").add<shell::ReturnToPlay>();
}

}  // namespace vantrel::scenes
