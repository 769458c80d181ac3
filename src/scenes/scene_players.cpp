// "Players", the players' names: the title and a way back to "Play", the switch that deals one
// card per name, the text field with its add control, the reason of a refusal, the list in pages
// with controls per name to move it up, down or out, and the back key to "Play".

#include "game/PlayerList.h"
#include "scenes/app.h"
#include "scenes/paged_list.h"
#include "scenes/ui_kit.h"
#include "shell/navigation.h"

namespace vantrel::scenes {

using namespace theme;

namespace {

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

// The names in pages, with controls each to move the name up, down or out.
void build_list(Engine& engine, game::PlayerList& names) {
  // Twenty-four wide letters still fit on one line.
  engine::TextStyle style = text(54, kCream, false, engine::TextAlign::Left);
  style.min_scale = 0.3f;
  PagedList list = build_paged_list(
      engine,
      {.rows = game::PlayerList::kPageSize,
       .row = "player_name_row_",
       .entry = "player_name_",
       .entry_width = 410,
       .entry_style = style,
       .controls = {{"NameUp_", 556, "arrow_up", kLightPlum, [&names](std::size_t row) { names.NameUp(row); }},
                    {"NameDown_", 700, "arrow_down", kLightPlum, [&names](std::size_t row) { names.NameDown(row); }},
                    {"RemoveName_", 844, "cross_dark", kCoral, [&names](std::size_t row) { names.RemoveName(row); }}},
       .pager = "names_pager",
       .previous = "NamesPrevious",
       .page = "names_page",
       .next = "NamesNext",
       .on_previous = [&names] { names.NamesPrevious(); },
       .on_next = [&names] { names.NamesNext(); }});
  for (std::size_t i = 0; i < game::PlayerList::kPageSize; ++i) {
    names.rows[i] = list.rows[i];
    names.row_names[i] = list.entries[i]->label();
    names.row_up[i] = list.controls[i][0];
    names.row_down[i] = list.controls[i][1];
  }
  names.number_row = std::move(list.number_row);
  names.names_page = list.page->label();
  names.pager = list.pager;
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
  holder(engine, "ReturnToPlay").add<shell::ReturnToPlay>();
}

}  // namespace vantrel::scenes
