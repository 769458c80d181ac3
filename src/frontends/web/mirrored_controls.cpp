/*
 * Compares what the engine shows now with the copies kept from the last call and makes host calls
 * for what differs. Controls, language, back-key rule, texts and announcement are each checked
 * alone, so a change in one does not resend the others.
 */
#include "frontends/web/mirrored_controls.h"

#include "frontends/web/accessible_names.h"
#include "frontends/web/host.h"

namespace vantrel::web {

void MirroredControls::update(engine::Engine& engine) {
  std::vector<MirroredControl> now = pressable_controls(engine);
  // One difference, such as a slider's value, resends the whole list, since the page takes the set
  // at once.
  if (!sent_ || typed_ || now != controls_) {
    typed_ = false;
    controls_ = std::move(now);
    vantrel_host_controls_begin();
    for (const MirroredControl& c : controls_) {
      if (c.kind == MirroredControl::Kind::Text) {
        vantrel_host_text_control(c.name.c_str(), c.label.c_str(), c.rect.x, c.rect.y, c.rect.w, c.rect.h, c.radius,
                                  c.text.c_str(), c.focused ? 1 : 0);
        continue;
      }
      vantrel_host_control(static_cast<int>(c.kind), c.name.c_str(), c.label.c_str(), c.rect.x, c.rect.y, c.rect.w,
                           c.rect.h, c.radius, c.min, c.max, c.value);
      // A switch that is off has pressed 0, so it still sends its state; -1 alone sends none.
      if (c.pressed >= 0 || c.current || c.dimmed || !c.language.empty()) {
        vantrel_host_control_state(c.pressed, c.current ? 1 : 0, c.dimmed ? 1 : 0, c.language.c_str());
      }
    }
    vantrel_host_controls_end();
  }
  const platform::DeviceLanguage language = engine.services().device.language();
  const std::string tag(document_language(language));
  if (!sent_ || tag != language_) {
    language_ = tag;
    vantrel_host_document_language(language_.c_str(), std::string(turn_upright_text(language)).c_str());
  }
  // The back key quits where the scene's back-key handler does (an object named after it).
  const bool back_quits = engine.find_by_name("ExitApp") != nullptr;
  if (!sent_ || back_quits != back_quits_) {
    back_quits_ = back_quits;
    vantrel_host_back_quits(back_quits_ ? 1 : 0);
  }
  std::vector<std::string> texts = shown_texts(engine);
  if (!sent_ || texts != texts_) {
    texts_ = std::move(texts);
    std::string joined;
    for (const std::string& t : texts_) joined += t + '\x1f';
    vantrel_host_texts(joined.c_str());
  }
  // Called on every update, since the announcer finds new texts by comparing with its previous
  // call.
  const std::string& said = announcer_.follow(spoken_texts(engine));
  if (!sent_ || said != announced_) {
    announced_ = said;
    vantrel_host_announce(announced_.c_str());
  }
  // Set last, so the first call sends even values equal to the defaults, such as back_quits false.
  sent_ = true;
}

}  // namespace vantrel::web
