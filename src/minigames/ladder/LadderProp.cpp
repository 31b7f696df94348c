/*
 * Builds the pictures of one step from its type and keeps them moving by themselves. The
 * constructor sets the cloud wobbling and, unless the step is plain, puts a treat or a pulsing
 * bomb on it. The scene moves the whole node to scroll the stair and calls propFadeOut() after a
 * safe landing.
 */
#include "minigames/ladder/LadderProp.h"

#include "kit/Motions.h"
#include "minigames/shell/MiniGameUtil.h"

namespace sweetshop::ladder {
namespace {

using MiniGameUtil::getGetJumpLadderPath;

constexpr auto kCloud = "yun%d.png";
constexpr int kFairClouds = 4;
constexpr int kStormCloud = 5;
constexpr auto kTreat = "daoju%d.png";
constexpr auto kBomb = "zd.png";

constexpr Vec2 kDip{0, -5};

std::string cloudPicture(int number) { return getGetJumpLadderPath(format(kCloud, number)); }

}  // namespace

// Measured from a picture, because the rules need the width before there is a step to ask.
float LadderProp::cloudWidth() { return pictureSize(cloudPicture(1)).width; }

LadderProp::LadderProp(const Step& step) {
  cloud_ = Sprite::create(cloudPicture(step.isBomb() ? kStormCloud : randomInt(1, kFairClouds)));
  setSize(cloud_->size());
  setAnchor(kCentre);
  place(this, cloud_, {.at = kCentre});
  cloud_->run(forever(sequence(scaleTo(0.1F, 0.9F, 1), scaleTo(0.1F, 1), scaleTo(0.1F, 1, 0.9F), scaleTo(0.1F, 1))));

  // A plain step keeps item_ null, which propFadeOut() has to check.
  if (step.type == Step::kPlain) return;
  item_ = place(this, getGetJumpLadderPath(step.isBomb() ? kBomb : format(kTreat, step.type)),
                {.at = kCentre, .anchor = Vec2{0.5F, 0.2F}, .z = 1});
  if (step.isBomb()) item_->run(pulse(0.1F, 1.2F));
}

void LadderProp::propFadeOut() {
  if (item_) item_->run(fadeOut(0.1F));
  // Just the cloud inside the node moves, and it ends where it began, so the scrolling of the step
  // is not disturbed.
  cloud_->run(sequence(moveBy(0.05F, kDip), moveBy(0.05F, -kDip)));
}

}  // namespace sweetshop::ladder
