// "Update_App": shown instead of the game when the installed version is not the published one.
// The headline, a player caption, and the button to the store page. The back key does nothing.

#include "i18n/screen_texts.h"
#include "scenes/app.h"
#include "scenes/ui_kit.h"

namespace vantrel::scenes {

using namespace theme;

void build_update(Engine& engine, const AppConfig& config) {
  background(engine);
  picture(engine, "update", Rect{290, 220, 500, 500}, "update");
  auto& headline = label(engine, "text_translate_update", Rect{60, 780, 960, 260}, "UPDATE TO PLAY!", text(96, kAmber));
  GameObject& badge = engine.create("player_badge", Rect{240, 1090, 600, 150});
  badge.add_shape({kPlum, 75, kLightPlum, 5});
  auto& caption = label(badge, "player_name", Rect{240, 1090, 600, 150}, "Player ?", text(64));

  auto& update = holder(engine, "TranslateUpdate").add<i18n::TranslateUpdate>();
  update.text_translate_update = headline.label();
  update.player_name = caption.label();
  update.store_url = config.addresses.update.empty() ? config.addresses.store : config.addresses.update;
  icon_button(engine, "PuntuarApp", Rect{390, 1400, 300, 300}, "download", kAmber, [&update] { update.PuntuarApp(); });
}

}  // namespace vantrel::scenes
