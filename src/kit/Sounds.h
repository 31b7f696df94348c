#pragma once

#include "engine/audio/Audio.h"

// The sounds that every part of the game shares.
namespace sweetshop {

inline constexpr auto kMusic = "sound/game.mp3";

inline void playButtonSound() { engine::audio().playEffect("sound/main_button.mp3"); }
// The softer one of the cooking steps.
inline void playSubButtonSound() { engine::audio().playEffect("sound/sub_button.mp3"); }

}  // namespace sweetshop
