/*
 * Repeats a cycle of waiting out of sight, falling to the landing place and offering a video when
 * tapped. redropDiamond starts the wait, and its timer calls checkAndShowDropAnimation. Accepting
 * the offer plays the video, and the reward event then leads back to redropDiamond. The node
 * listens for that event only while it is in a scene.
 */
#include "kit/extras/DropDiamondNode.h"

#include "bridge/PXSpread.h"
#include "kit/Events.h"
#include "kit/engagement/MoreGamesButton.h"
#include "kit/extras/Frames.h"
#include "kit/popups/LQWarningPopLayer.h"

namespace sweetshop::lq {
namespace {

struct Look {
  const char* frames;
  int frameCount;
  float secondsPerFrame;
  const char* offer;
};

// Both loops last 0.6 seconds: six frames of 0.1 here, three of 0.2 for the diamond.
constexpr Look kCoinLook{"extensions/adModule/dropCoin/ui_jbt_%d.png", 6, 0.1F,
                         "extensions/adModule/dropCoin/ui_tkwz_1.png"};
constexpr Look kDiamondLook{"extensions/adModule/dropDiamond/ui_zs_%d.png", 3, 0.2F,
                            "extensions/adModule/dropDiamond/ui_tkwz_1.png"};

constexpr auto kDropTimer = "drop";
constexpr int kFallAction = 1;
constexpr float kWaitSeconds = 3;
constexpr float kHeightAboveWindow = 50;
constexpr float kFallSpeed = 300;  // In points a second.

const Look& lookOf(DropDiamondNode::DropType type) {
  return type == DropDiamondNode::DropType::kCoin ? kCoinLook : kDiamondLook;
}

}  // namespace

void DropDiamondNode::onEnter() {
  observe(events::kRewardPaid, [this] { redropDiamond(); });
  // Later entries only restore the observer that onExit removed. Running the rest again would add
  // a second icon and could take a point above the window as the landing place.
  if (!std::exchange(firstEntry_, false)) return;
  addIcon();
  // Has to be saved before redropDiamond moves the node away.
  target_ = position();
  redropDiamond();
}

void DropDiamondNode::onExit() {
  unobserve(events::kRewardPaid);
  // The offer stands in the scene, where its buttons would outlive this node.
  offer_.close(false);
}

void DropDiamondNode::addIcon() {
  const Look& look = lookOf(type_);
  const std::vector<std::string> frames = framesUpTo(look.frames, look.frameCount);
  Sprite* icon = place(this, frames.front(), {.anchor = Vec2{0.5F, 0.4F}});
  icon->run(forever(animate(frames, look.secondsPerFrame, AfterAnimation::kRestore)));
  place(icon, Button::create({.size = icon->size(), .onTap = [this] { diamondButtonCallback(); }}), {.at = kCentre});
}

void DropDiamondNode::reload() {
  // Cancelling the pending timer makes a repeated call restart the three seconds instead of adding
  // another drop.
  unschedule(kDropTimer);
  scheduleOnce(kDropTimer, kWaitSeconds, [this] { checkAndShowDropAnimation(); });
}

void DropDiamondNode::redropDiamond() {
  moveToStart();
  reload();
}

void DropDiamondNode::moveToStart() {
  // A fall still under way would go on moving the node after it was put back.
  stopAction(kFallAction);
  // The height is a window coordinate, so it is converted to the parent's space; x stays that of
  // the landing place.
  setPosition({target_.x, toParent({0, windowSize().height + kHeightAboveWindow}).y});
}

void DropDiamondNode::checkAndShowDropAnimation() {
  moveToStart();
  // The time follows from the distance, so the node must already be at its start: 600 points at
  // 300 a second take 2 seconds.
  run(easeBounceOut(moveTo(distance(position(), target_) / kFallSpeed, target_)), kFallAction);
}

void DropDiamondNode::diamondButtonCallback() {
  if (!PXSpread::isCBVideoReady()) return MoreGamesButton::toMore();
  auto* dialog = offer_.open(stage().runningScene(), LQWarningPopLayer::create(), {.size = windowSize()});
  if (!dialog) return;
  dialog->getCancleButton()->onTap([this] { cancelWatchVideo(); });
  dialog->getOKButton()->onTap([this] { watchVideo(); });
  dialog->setContentNode(Sprite::create(lookOf(type_).offer));
}

void DropDiamondNode::watchVideo() {
  cancelWatchVideo();
  // Asked again because the video may have become unavailable while the offer was open. In that
  // case the drop is repeated after the usual wait.
  if (PXSpread::isCBVideoReady()) {
    PXSpread::showCBVideo(VIDEO_REQUEST_TYPE::kCoins);
  } else {
    reload();
  }
}

}  // namespace sweetshop::lq
