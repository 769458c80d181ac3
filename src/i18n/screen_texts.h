#pragma once

// The components that fill the fixed texts of the screens in the device language. Each writes its
// row into its labels in its start-up step; with an unsupported language the labels keep the
// texts the scene gave them.

#include <string>

#include "platform/component.h"

namespace vantrel::i18n {

class TranslateMain final : public platform::Component {
 public:
  platform::Label* text_translate_main = nullptr;
  platform::Label* text_above = nullptr;
  void start() override;
};

class TranslatePlay final : public platform::Component {
 public:
  platform::Label* text_translate_play = nullptr;
  void start() override;
};

class TranslateWord final : public platform::Component {
 public:
  platform::Label* text_translate_word = nullptr;
  void start() override;
};

class TranslateBackText final : public platform::Component {
 public:
  platform::Label* text_back = nullptr;
  void start() override;
};

class TranslateInternet final : public platform::Component {
 public:
  platform::Label* text_translate_internet = nullptr;
  platform::Label* but_retry = nullptr;
  void start() override;
};

// Also stops the background music when the update screen starts, and opens the store page.
class TranslateUpdate final : public platform::Component {
 public:
  platform::Label* text_translate_update = nullptr;
  platform::Label* player_name = nullptr;
  std::string store_url;  // set by the scene from the address settings
  void start() override;
  void PuntuarApp();
};

class Translate_explain_ final : public platform::Component {
 public:
  platform::Label* text_translate_explain = nullptr;
  platform::Label* text_translate_explain2 = nullptr;
  void start() override;
};

}  // namespace vantrel::i18n
