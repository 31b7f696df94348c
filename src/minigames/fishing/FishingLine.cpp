/*
 * Moves a hook by stretching and turning one line picture that hangs from its top. A cast
 * lengthens the line at the angle it had; leaving the sea's edge or a call of reelIn shortens it
 * again until the hook is above its resting height. Only then is the catch let go and the speed
 * reset for the next cast.
 */
#include "minigames/fishing/FishingLine.h"

#include "minigames/shell/MiniGameUtil.h"

namespace sweetshop::fishing {
namespace {

constexpr auto kLine = "xian.png";
constexpr auto kHook = "gou.png";

constexpr float kRestingStretch = 25;
constexpr float kWidestAngle = 60;

}  // namespace

FishingLine::FishingLine(Vec2 top)
    : line_(place(this, MiniGameUtil::getFishingPath(kLine), {.points = top, .anchor = kTopCentre})),
      hook_(place(this, MiniGameUtil::getFishingPath(kHook), {.anchor = kTopCentre})) {
  line_->setScaleY(kRestingStretch);
  restHeight_ = top.y - kRestingStretch * line_->height();
  hook_->setPosition({top.x, restHeight_});
}

void FishingLine::cast() {
  if (state_ == State::kSwinging) state_ = State::kCasting;
}

void FishingLine::fishHookUpdate() {
  switch (state_) {
    case State::kSwinging:
      line_->setRotation(line_->rotation() + swing_);
      // The product is positive only on the way outwards, so a line at 60 turns back once and does
      // not turn again at 59.
      if (line_->rotation() * swing_ >= kWidestAngle) swing_ = -swing_;
      break;
    case State::kCasting:
      line_->setScaleY(line_->scaleY() + reelSpeed_);
      if (hook_->x() < 0 || hook_->x() > kMiniGameSizeDevice.width || hook_->y() < 0) state_ = State::kReeling;
      break;
    case State::kReeling:
      line_->setScaleY(line_->scaleY() - reelSpeed_);
      if (hook_->y() <= restHeight_) break;
      state_ = State::kSwinging;
      reelSpeed_ = 1;
      hasCatch_ = false;
      break;
  }
  // The hook is the line's sibling, so that it is not stretched with it. It must therefore be put
  // at the line's lower end after every change.
  hook_->setPosition(line_->transform().apply(line_->at(0.5F, 0)));
  hook_->setRotation(line_->rotation());
}

bool FishingLine::reaches(const Node& quarry) const {
  return state_ != State::kSwinging && !hasCatch_ && hook_->boundingBox().intersects(quarry.boundingBox());
}

void FishingLine::reelIn(float speed) {
  state_ = State::kReeling;
  reelSpeed_ = speed;
  hasCatch_ = true;
}

}  // namespace sweetshop::fishing
