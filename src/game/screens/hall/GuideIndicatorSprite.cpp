/*
 * Turns one left-pointing picture into an arrow for any of four directions and bounces it along
 * that direction. The rotation and the jump come from the same table entry, so they agree.
 */
#include "game/screens/hall/GuideIndicatorSprite.h"

#include <array>

namespace sweetshop {
namespace {

constexpr auto kLeftArrow = "ui/ui_jt.png";
// Of its own length.
constexpr float kJumpShare = 0.6F;

struct Heading {
  float rotation;
  Vec2 way;
};

Heading headingOf(GuideIndicatorSprite::Direction direction) {
  // The order must follow the Direction enum: down, up, right, left. Left needs no rotation,
  // because the picture already points that way.
  constexpr std::array<Heading, 4> kHeadings{{{270, {0, -1}}, {90, {0, 1}}, {180, {1, 0}}, {0, {-1, 0}}}};
  return kHeadings[static_cast<size_t>(direction)];
}

}  // namespace

GuideIndicatorSprite::GuideIndicatorSprite(Direction direction) : Sprite(kLeftArrow), direction_(direction) {
  // The right end of the picture is the tail, so the arrow turns about its tail and its position
  // names that end.
  setAnchor(kCentreRight);
  setRotation(headingOf(direction).rotation);
}

// An arrow 100 wide reaches 160: its own length and a jump of 60.
float GuideIndicatorSprite::reach() const { return (1 + kJumpShare) * width(); }

void GuideIndicatorSprite::runJumpAction() {
  const Vec2 jump = headingOf(direction_).way * (kJumpShare * width());
  run(forever(sequence(moveBy(0.3F, jump), moveBy(0.3F, -jump))));
}

}  // namespace sweetshop
