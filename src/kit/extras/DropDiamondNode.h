#pragma once

#include "kit/popups/PopUpSlot.h"

namespace sweetshop::lq {

// A coin or a diamond that drops from above the window to where the node was placed, and offers a rewarded video.
class DropDiamondNode : public Node {
 public:
  enum class DropType { kDiamond, kCoin };

  static DropDiamondNode* create() { return make<DropDiamondNode>(); }

  // To be set before the node first enters a scene.
  DropType getDropType() const { return type_; }
  void setDropType(DropType type) { type_ = type; }

  // Where it lands.
  Vec2 getTargetPosition() const { return target_; }
  void setTargetPosition(Vec2 target) { target_ = target; }

  // It drops three seconds from now.
  void reload();
  // The same, and it waits out of sight.
  void redropDiamond();

 protected:
  void onEnter() override;
  void onExit() override;

 private:
  void addIcon();
  void moveToStart();
  void checkAndShowDropAnimation();
  void diamondButtonCallback();
  void cancelWatchVideo() { offer_.close(); }
  void watchVideo();

  DropType type_ = DropType::kCoin;
  Vec2 target_;
  PopUpSlot offer_;
  bool firstEntry_ = true;
};

}  // namespace sweetshop::lq
