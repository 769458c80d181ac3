// "Credits": the makers and the icon credit, each a button that opens its page, a home button,
// and the back key to "Information".

#include "scenes/app.h"
#include "scenes/ui_kit.h"
#include "shell/links.h"
#include "shell/navigation.h"

namespace vantrel::scenes {

using namespace theme;

// Each link is built in two steps: a component on its own holder object is given its address, then
// a button's handler calls that component. The handlers capture the components by reference, so
// these must live as long as the buttons.
void build_credits(Engine& engine, const AppConfig& config) {
  background(engine);
  picture(engine, "logo", Rect{340, 170, 400, 400}, "logo");
  label(engine, "title", Rect{60, 590, 960, 170}, "Vantrel", text(130));

  const shell::Addresses& a = config.addresses;
  // Bound by reference: a copy would take the url while the component in the scene stayed without
  // it.
  auto& maker = holder(engine, "LinkToBrennavik").add<shell::LinkToBrennavik>();
  maker.url = a.developer;
  auto& ulmar = holder(engine, "LinkedinUlmar").add<shell::LinkedinUlmar>();
  ulmar.url = a.author_ulmar;
  auto& kesto = holder(engine, "LinkedinKesto").add<shell::LinkedinKesto>();
  kesto.url = a.author_kesto;
  auto& icons = holder(engine, "LinkToFlaticonFreepik").add<shell::LinkToFlaticonFreepik>();
  icons.url = a.icon_credit;

  // On the 1080-wide screen, 160 + 760 leaves 160 at the right, so the column is centred. A step
  // of 200 leaves gaps of 40, and the fourth button spans 1440 to 1600.
  const float x = 160, w = 760, h = 160, y0 = 840, step = 200;
  text_button(
      engine, "Link_brennavik", Rect{x, y0, w, h}, "briefcase", "Brennavik", kLightPlum,
      [&maker] { maker.Link_brennavik(); }, "Link_brennavik_text", kLinkNames);
  text_button(
      engine, "Link_ulmar", Rect{x, y0 + step, w, h}, "person", "Ulmar", kLightPlum, [&ulmar] { ulmar.Link_ulmar(); },
      "Link_ulmar_text", kLinkNames);
  text_button(
      engine, "Link_kesto", Rect{x, y0 + 2 * step, w, h}, "person", "Kesto", kLightPlum,
      [&kesto] { kesto.Link_kesto(); }, "Link_kesto_text", kLinkNames);
  text_button(
      engine, "Link_flaticon", Rect{x, y0 + 3 * step, w, h}, "palette", "Icons: Freepik", kLightPlum,
      [&icons] { icons.Link_flaticon(); }, "Link_flaticon_text", kLinkNames);

  auto& home = holder(engine, "ChangeSceneToHome").add<shell::ChangeSceneToHome>();
  icon_button(engine, "NextScene_Home", Rect{50, 50, 150, 150}, "home", kLightPlum, [&home] { home.NextScene_Home(); });
  // No button calls this component, so its reference is not kept.
  holder(engine, "ChangeToInformation").add<shell::ChangeToInformation>();
}

}  // namespace vantrel::scenes
