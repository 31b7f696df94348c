/*
 * Sets nine letter pictures in a row or on an arc and has them pulse in turn without end. `init`
 * adds the letters and sums their advances, and the layout it then picks by the radius uses that
 * length to centre them.
 */
#include "kit/widgets/Kr3058wSprite.h"

#include <cmath>

namespace sweetshop {
namespace {

constexpr int kLetterCount = 9;
// The share of its width that a letter takes up; the rest overlaps the next.
constexpr float kAdvance = 0.8F;
constexpr float kBeat = 0.1F;

}  // namespace

bool Kr3058wSprite::init() {
  setAnchor(kCentre);
  float length = 0;
  for (int index = 0; index < kLetterCount; ++index) {
    Sprite* letter = place(this, format("3058w/%d.png", index + 1), {.scale = 0});
    length += kAdvance * letter->width();
    const float lead = kBeat * static_cast<float>(index);
    // The last delay makes up for the lead, so each letter's round lasts the start delay plus 1.1
    // seconds and neighbours stay one beat apart in every round.
    letter->run(forever(sequence(delay(animStartDelay_ + lead), scaleTo(kBeat, 2), scaleTo(kBeat, 1),
                                 delay(kBeat * kLetterCount - lead))));
  }
  if (radius_ == 0) {
    standInRow(length);
  } else {
    standOnArc(length);
  }
  return true;
}

void Kr3058wSprite::standInRow(float length) {
  float left = -length / 2;
  for (Node* letter : children()) {
    letter->setX(left + letter->width() / 2);
    left += kAdvance * letter->width();
  }
}

void Kr3058wSprite::standOnArc(float length) {
  float along = 0;
  const Node* previous = nullptr;
  for (Node* letter : children()) {
    // Neighbouring centres lie 0.8 of their mean width apart: 40 for letters 40 and 60 wide.
    along += previous ? kAdvance * (previous->width() + letter->width()) / 2 : letter->width() / 2;
    // Arc length over radius is the angle in radians, negative left of the top: 50 points past the
    // middle at radius 100 gives 0.5.
    const float fromTop = (along - length / 2) / radius_;
    letter->setPosition(Vec2{std::sin(fromTop), std::cos(fromTop)} * radius_);
    letter->setRotation(toDegrees(fromTop));
    previous = letter;
  }
}

}  // namespace sweetshop
