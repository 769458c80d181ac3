// "Main", the home screen: title, play, how to play, credits, share, rating, language, music and mute,
// the version check with its no-connection overlay and its note while it waits, and the back key
// that quits.

#include "i18n/Share.h"
#include "i18n/ShareNotice.h"
#include "i18n/TranslateCaptions.h"
#include "i18n/TranslateLabel.h"
#include "i18n/screen_texts.h"
#include "scenes/app.h"
#include "scenes/ui_kit.h"
#include "shell/Check_Version.h"
#include "shell/links.h"
#include "shell/music.h"
#include "shell/navigation.h"

namespace vantrel::scenes {

using namespace theme;

namespace {

void build_title(Engine& engine) {
  picture(engine, "logo", Rect{310, 110, 460, 460}, "logo");
  auto& above = label(engine, "text_above", Rect{140, 590, 800, 100}, "THE", text(72, kAmber));
  auto& title = label(engine, "text_translate_main", Rect{60, 670, 960, 230}, "Vantrel", text(190));
  auto& translate = holder(engine, "TranslateMain").add<i18n::TranslateMain>();
  translate.text_above = above.label();
  translate.text_translate_main = title.label();
}

// Where the share sheet is missing the invitation goes to the clipboard: a notice at the top says so.
i18n::ShareNotice& build_share_notice(Engine& engine) {
  GameObject& pill = engine.create("share_notice", Rect{90, 30, 900, 110});
  pill.add_shape({kPlum, 55, kLightPlum, 5});
  auto& text_label =
      label(pill, "share_notice_text", Rect{120, 40, 840, 90}, "Invitation copied to the clipboard", text(44));
  pill.set_active(false);
  auto& notice = holder(engine, "ShareNotice").add<i18n::ShareNotice>();
  notice.share_notice = &pill;
  notice.share_notice_text = text_label.label();
  return notice;
}

// Every picture button but play carries a short caption; those of a row share one size.
void build_buttons(Engine& engine, const AppConfig& config, i18n::TranslateCaptions& captions) {
  using i18n::TextId;
  auto& to_play = holder(engine, "ChangeSceneToPlay").add<shell::ChangeSceneToPlay>();
  icon_button(engine, "NextScene_Play", Rect{380, 950, 320, 320}, "play", kAmber,
              [&to_play] { to_play.NextScene_Play(); });

  auto& to_info = holder(engine, "ChangeSceneToInfo").add<shell::ChangeSceneToInfo>();
  auto& to_credits = holder(engine, "ChangeSceneToCredits").add<shell::ChangeSceneToCredits>();
  auto& share = holder(engine, "Share").add<i18n::Share>();
  share.store_url = config.addresses.store;
  auto& rate = holder(engine, "RateApp").add<shell::RateApp>();
  rate.url = config.addresses.store;

  const float y = 1330, side = 170, gap = 60, x0 = (1080 - 4 * side - 3 * gap) / 2;
  auto at = [&](int i) { return Rect{x0 + static_cast<float>(i) * (side + gap), y, side, side}; };
  auto captioned = [&](GameObject& button, const char* text, TextId id) {
    captions.add(caption_under(button, text, kHomeCaptions, side + gap - 6, 2).label(), id);
  };
  captioned(icon_button(engine, "NextScene_info", at(0), "info", kLightPlum, [&to_info] { to_info.NextScene_info(); }),
            "How to play", TextId::CaptionHowToPlay);
  captioned(icon_button(engine, "NextScene_credits", at(1), "credits", kLightPlum,
                        [&to_credits] { to_credits.NextScene_credits(); }),
            "Credits", TextId::CaptionCredits);
  auto& notice = build_share_notice(engine);
  captioned(icon_button(engine, "shareText", at(2), "share", kLightPlum,
                        [&share, &notice] {
                          share.shareText();
                          notice.Confirm();
                        }),
            "Share", TextId::CaptionShare);
  captioned(icon_button(engine, "PuntuarApp", at(3), "rate", kLightPlum, [&rate] { rate.PuntuarApp(); }), "Rate",
            TextId::CaptionRate);

  auto& to_language = holder(engine, "ChangeSceneToLanguage").add<shell::ChangeSceneToLanguage>();
  GameObject& language = icon_button(engine, "Language", Rect{880, 70, 150, 150}, "language", kLightPlum,
                                     [&to_language] { to_language.NextScene_Language(); });
  captions.add(caption_under(language, "Language", kHomeCaptions, 240).label(), TextId::LanguageTitle);
}

// Music on/off and the mute: each pair shares one spot, one button of it shown at a time, each
// with the caption of its spot.
void build_sound_controls(Engine& engine, i18n::TranslateCaptions& captions) {
  using i18n::TextId;
  auto captioned = [&](GameObject& button, const char* text, TextId id) {
    captions.add(caption_under(button, text, kHomeCaptions, 300).label(), id);
    return &button;
  };
  auto& music = holder(engine, "MySoundApp").add<shell::MySoundApp>();
  const Rect music_spot{300, 1640, 150, 150};
  music.button_audio_on = captioned(
      icon_button(engine, "button_audio_on", music_spot, "music_on", kPlum, [&music] { music.Tap_Sound_on(); }),
      "Music", TextId::CaptionMusic);
  music.button_audio_off = captioned(
      icon_button(engine, "button_audio_off", music_spot, "music_off", kPlum, [&music] { music.Tap_Sound_off(); }),
      "Music", TextId::CaptionMusic);
  music.button_audio_off->set_active(false);

  auto& mute = holder(engine, "AudioApp").add<shell::AudioApp>();
  const Rect mute_spot{630, 1640, 150, 150};
  mute.Boton_Sound_Play =
      captioned(icon_button(engine, "Boton_Sound_Play", mute_spot, "sound_on", kPlum, [&mute] { mute.MuteApp(); }),
                "Sound", TextId::CaptionSound);
  mute.Boton_Sound_Mute =
      captioned(icon_button(engine, "Boton_Sound_Mute", mute_spot, "sound_off", kPlum, [&mute] { mute.SonidoApp(); }),
                "Sound", TextId::CaptionSound);
  mute.Boton_Sound_Mute->set_active(false);
}

// The overlay goes last so that it lies above everything and takes every press but those of its
// two answers: retry, or play without a connection for the rest of the run. Above it, between the
// play button and the row below it, a note that the check is waiting for its download: nothing
// answers until it has come. The engine shows the note while it waits; its text is set before the
// check starts.
void build_version_check(Engine& engine, const AppConfig& config, i18n::TranslateCaptions& captions) {
  auto& checking_text = holder(engine, "TranslateChecking").add<i18n::TranslateLabel>();
  checking_text.text_id = i18n::TextId::CheckingVersion;
  auto& check = holder(engine, "Check_Version").add<shell::Check_Version>();
  check.version_url = config.addresses.version_file;
  check.probe_url = config.addresses.probe;
  check.next_audio = sound(engine, "next_audio", "click").sound();

  GameObject& backdrop = engine.create("black_image_internet", Rect{0, 0, 1080, 1920});
  backdrop.add_shape({engine::Color{8, 4, 16, 225}});
  backdrop.add_button({});  // takes the presses meant for what lies below
  backdrop.set_active(false);

  GameObject& message = engine.create("message_internet", Rect{90, 480, 900, 960});
  message.add_shape({kPlum, 56, kLightPlum, 6});
  picture(message, "no_connection", Rect{430, 530, 220, 220}, "no_connection");
  auto& text_label = label(message, "text_translate_internet", Rect{150, 770, 780, 260},
                           "Please try again after finding an area with a better connection.", text(52));
  const TextButton retry = text_button(
      message, "Retry", Rect{190, 1060, 700, 150}, "retry", "RETRY", kAmber, [&check] { check.Retry(); }, "but_retry",
      kOverlayAnswers);
  const TextButton offline = text_button(
      message, "PlayOffline", Rect{190, 1245, 700, 150}, "play", "Play without a connection", kTeal,
      [&check] { check.PlayOffline(); }, "PlayOffline_text", kOverlayAnswers);
  captions.add(offline.caption.label(), i18n::TextId::PlayOfflineCaption);
  message.set_active(false);
  check.message_internet = &message;
  check.black_image_internet = &backdrop;

  auto& translate = holder(engine, "TranslateInternet").add<i18n::TranslateInternet>();
  translate.text_translate_internet = text_label.label();
  translate.but_retry = retry.caption.label();

  engine::TextStyle note = text(44, kLilac, false);
  note.min_scale = 0.6f;
  GameObject& checking = label(engine, "checking_version", Rect{90, 1388, 900, 76}, "Checking for updates…", note);
  checking.set_active(false);
  checking.set_waiting_notice();
  checking_text.label = checking.label();
}

}  // namespace

void build_main(Engine& engine, const AppConfig& config) {
  background(engine);
  music_object(engine);
  auto& captions = holder(engine, "TranslateCaptions").add<i18n::TranslateCaptions>();
  build_title(engine);
  build_buttons(engine, config, captions);
  build_sound_controls(engine, captions);
  holder(engine, "ExitApp").add<shell::ExitApp>();
  build_version_check(engine, config, captions);
}

}  // namespace vantrel::scenes
