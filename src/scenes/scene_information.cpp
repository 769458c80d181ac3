// "Information", how to play: a slideshow of five pictures on a phone, the rules text, a home
// button, the credits button, and the back key to "Main".

#include <array>
#include <string>

#include "i18n/TranslateCaptions.h"
#include "i18n/screen_texts.h"
#include "scenes/app.h"
#include "scenes/ui_kit.h"
#include "shell/Information.h"
#include "shell/navigation.h"

namespace vantrel::scenes {

using namespace theme;

void build_information(Engine& engine) {
  background(engine);
  auto& show = holder(engine, "Information").add<shell::Information>();

  // Each slide: the phone, a step number, and the picture on the phone's screen.
  const Rect phone{324, 200, 432, 768};
  const Rect screen{phone.x + 36, phone.y + 84, 360, 600};
  std::array<std::array<platform::Object**, 3>, 5> fields{{
      {&show.phone1, &show.text1, &show.view1},
      {&show.phone2, &show.text2, &show.view2},
      {&show.phone3, &show.text3, &show.view3},
      {&show.phone4, &show.text4, &show.view4},
      {&show.phone5, &show.text5, &show.view5},
  }};
  for (int i = 0; i < 5; ++i) {
    const std::string n = std::to_string(i + 1);
    *fields[i][0] = &picture(engine, "phone" + n, phone, "phone");
    *fields[i][2] = &picture(engine, "view" + n, screen, "view" + n);
    // A ring, not a filled disc: the step number is no button.
    GameObject& step = label(engine, "text" + n, Rect{470, 1000, 140, 140}, n, text(80, kAmber));
    step.add_shape({engine::Color{0, 0, 0, 0}, 70, kAmber, 5});
    *fields[i][1] = &step;
  }
  show.hat = &picture(engine, "hat", Rect{70, 260, 270, 180}, "hat");
  show.glasses = &picture(engine, "glasses", Rect{760, 560, 270, 108}, "glasses");
  show.mask = &picture(engine, "mask", Rect{60, 780, 270, 144}, "mask");

  // A device language without texts of its own keeps these: the whole rules, in English.
  auto& rules = label(engine, "text_translate_explain", Rect{70, 1170, 940, 520},
                      "Take turns and individually, say a word similar to the one you will see. The Vantrel does not "
                      "know it and will pretend to know her. In the end you will have to decide who is the Vantrel. "
                      "If you eliminate the wrong person, he will win.",
                      text(44, kCream, false));
  auto& closing = label(engine, "text_translate_explain2", Rect{70, 1700, 940, 150},
                        "He will trick you, make it difficult for him!", text(50, kAmber));
  auto& explain = holder(engine, "Translate_explain_").add<i18n::Translate_explain_>();
  explain.text_translate_explain = rules.label();
  explain.text_translate_explain2 = closing.label();

  auto& home = holder(engine, "ChangeSceneToHome").add<shell::ChangeSceneToHome>();
  icon_button(engine, "NextScene_Home", Rect{50, 50, 150, 150}, "home", kLightPlum, [&home] { home.NextScene_Home(); });
  auto& credits = holder(engine, "Credits").add<shell::Credits>();
  GameObject& to_credits = icon_button(engine, "NextScene_credits", Rect{880, 50, 150, 150}, "credits", kLightPlum,
                                       [&credits] { credits.NextScene_credits(); });
  auto& captions = holder(engine, "TranslateCaptions").add<i18n::TranslateCaptions>();
  captions.add(caption_under(to_credits, "Credits", kNoGroup, 240).label(), i18n::TextId::CaptionCredits);
  holder(engine, "ReturnToMain_").add<shell::ReturnToMain_>();
}

}  // namespace vantrel::scenes
