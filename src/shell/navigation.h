/*
 * Turns a press or the back key into a scene load or a quit. The press classes act only when their
 * handler is called, while the back-key classes look at the input in update. Both go straight to
 * the shared services, so no order of calls matters between them.
 */
#pragma once

// Navigation: buttons that load a fixed scene, back-key handlers that load a fixed scene, and the
// back-key handler that quits. None keeps state.

#include "platform/component.h"

namespace vantrel::shell {

class ChangeSceneToHome final : public platform::Component {
 public:
  void NextScene_Home() { services().scenes.load("Main"); }
};

class ChangeSceneToPlay final : public platform::Component {
 public:
  void NextScene_Play() { services().scenes.load("Play"); }
};

class ChangeSceneToInfo final : public platform::Component {
 public:
  void NextScene_info() { services().scenes.load("Information"); }
};

class ChangeSceneToCredits final : public platform::Component {
 public:
  void NextScene_credits() { services().scenes.load("Credits"); }
};

class ChangeSceneToLanguage final : public platform::Component {
 public:
  void NextScene_Language() { services().scenes.load("Language"); }
};

class ChangeSceneToWords final : public platform::Component {
 public:
  void NextScene_Words() { services().scenes.load("Words"); }
};

class ChangeSceneToPlayers final : public platform::Component {
 public:
  void NextScene_Players() { services().scenes.load("Players"); }
};

class ChangeSceneToScores final : public platform::Component {
 public:
  void NextScene_Scores() { services().scenes.load("Scores"); }
};

// Does the same as ChangeSceneToCredits but is a separate type, so a change to the target scene
// has to be made in both.
class Credits final : public platform::Component {
 public:
  void NextScene_credits() { services().scenes.load("Credits"); }
};

// Loads its target scene in the frame in which the back key went down.
template <const char* Target>
class BackKeyTo : public platform::Component {
 public:
  void update(float) override {
    if (services().input.back_key_down()) services().scenes.load(Target);
  }
  // Without a back key press update does nothing, so no frame has to be stepped for the sake of
  // time passing. A timer added to update would need a different answer here.
  double frame_step_due_in() const override { return kOnInputOnly; }
};

// A string literal can't be a template argument, so each target name is a named array. Being
// inline, it is one object across the program, which makes BackKeyTo<kMain> the same type wherever
// this header is included.
inline constexpr char kMain[] = "Main";
inline constexpr char kInformation[] = "Information";
inline constexpr char kPlay[] = "Play";

// ReturnBack and ReturnToMain_ behave alike, as both take kMain, yet they remain distinct
// component types.
class ReturnBack final : public BackKeyTo<kMain> {};
class ReturnToMain_ final : public BackKeyTo<kMain> {};
class ChangeToInformation final : public BackKeyTo<kInformation> {};
class ReturnToPlay final : public BackKeyTo<kPlay> {};

class ExitApp final : public platform::Component {
 public:
  void update(float) override {
    if (services().input.back_key_down()) services().os.quit();
  }
  double frame_step_due_in() const override { return kOnInputOnly; }
};

}  // namespace vantrel::shell
