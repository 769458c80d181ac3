#pragma once

// The scene description of the whole application: its scenes, registered by name.

#include "engine/engine.h"
#include "shell/links.h"

namespace vantrel::scenes {

struct AppConfig {
  shell::Addresses addresses;
};

inline constexpr const char* kLaunchScene = "Main";

void register_scenes(engine::Engine& engine, const AppConfig& config);
// Forgets the process-wide state (game/My_Slider.h says why there is any), as a new process
// starts without it.
void reset_process_state();

void build_main(engine::Engine& engine, const AppConfig& config);
void build_play(engine::Engine& engine);
void build_word(engine::Engine& engine);
void build_information(engine::Engine& engine);
void build_credits(engine::Engine& engine, const AppConfig& config);
void build_update(engine::Engine& engine, const AppConfig& config);
void build_language(engine::Engine& engine);
void build_words(engine::Engine& engine);
void build_players(engine::Engine& engine);
void build_scores(engine::Engine& engine);

}  // namespace vantrel::scenes
