#pragma once

#include "engine/Engine.h"

// The pictures, sounds and layout that the steps of several chains share.
namespace sweetshop {

inline constexpr auto kTablecloth = "uiall/uiall_bj_1.jpg";  // A background, seen from above.
inline constexpr auto kKitchenWall = "uiall/uiall_bj_3.jpg";
inline constexpr auto kCounter = "uiall/uiall_bj_4.jpg";

inline constexpr auto kStepButtonSound = "sound/sub_button.mp3";
inline constexpr auto kPourSound = "sound/pour_water.mp3";
inline constexpr auto kSprinkleSound = "sound/shake_salt.mp3";
inline constexpr auto kStirSound = "sound/mix.mp3";
inline constexpr auto kSwitchOnSound = "sound/oven_start.mp3";

// The key of the hint that serves every container.
inline constexpr auto kPourHint = "tilt_milk";

// A layer of the reference size that shrinks to fit the window, pinned to that place in it.
Layer* addPinnedLayer(Node* parent, Vec2 pin, int z = 0);

}  // namespace sweetshop
