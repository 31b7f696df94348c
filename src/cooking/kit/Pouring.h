#pragma once

#include "cooking/kit/LQPourOutAccelerateSprite.h"
#include "cooking/kit/Utensils.h"

namespace sweetshop {

class StepScene;

// What runs out of a container. It is the container's child, so it is turned against the pouring angle.
struct Stream {
  std::vector<std::string> frames;  // None for a container without a stream.
  Placement placement;
  float frameSeconds = 0.3F;
  int cycles = 3;
  float fadeInSeconds = 0;
  bool flowsWhileFadingIn = false;  // Or the frames start when it has faded in.
  float fadeOutSeconds = 0;         // After the frames.
};

// One container's turn: it moves in, waits for a tilt or a tap, pours, and goes. Name only what matters, in this order.
struct Pouring {
  enum class Exit { kTurnAndMoveOut, kFade, kVanish };

  std::string picture;
  std::string pouringPicture;  // While it pours, if that differs.
  Placement placement;         // Where it pours, in the step's bottom layer.
  float uprightAngle = 0;
  float pouringAngle = -90;
  float moveSeconds = kUtensilMoveSeconds;  // In, and out. With 0 it is there at once.
  Stream stream;
  std::optional<float> pourSeconds;  // As long as the stream runs, unless given.
  std::string_view sound;            // Loops while it pours.
  Exit exit = Exit::kTurnAndMoveOut;
  float turnBackSeconds = 0.5F;

  Callback onReady;   // It has arrived, takes input and shows its arrow.
  Callback onPour;    // The step's hint is already fading.
  Callback onPoured;  // It is about to go.
  Callback onGone;
};

// Returns the container, which removes itself in the end.
LQPourOutAccelerateSprite* offerPouring(StepScene& step, Pouring pouring);

}  // namespace sweetshop
