#pragma once

#include "engine/Engine.h"

namespace sweetshop {

struct LQShakeAccelerateSpriteDelegate {
  Callback startOrResumeShakeOutFlour;  // On every frame of shaking, and once for a tap.
};

// A shaker that sprinkles while the device is shaken, or when it is tapped. Its touch is off at first.
class LQShakeAccelerateSprite : public Sprite {
 public:
  static LQShakeAccelerateSprite* spriteWithFileName(std::string_view file) {
    return make<LQShakeAccelerateSprite>(file);
  }

  explicit LQShakeAccelerateSprite(std::string_view picture);

  void setDelegate(LQShakeAccelerateSpriteDelegate delegate) { delegate_ = std::move(delegate); }

  bool getAccelerometerStatu() const { return isTiltEnabled(); }
  // Touch and shaking together.
  void setInputEnabled(bool enabled);

  // The arrows that bob on either side of the shaker, in its parent.
  void startAccelerateTipAction();
  void stopAccelerateTipAction();

  bool onTouchBegan(const Touch& touch) override;
  void onTilt(Acceleration reading) override;
  void update(float seconds) override;

 private:
  Sprite* addArrow(std::string_view picture, Vec2 offset);

  LQShakeAccelerateSpriteDelegate delegate_;
  Ref<Sprite> leftArrow_;
  Ref<Sprite> rightArrow_;
  bool shaken_ = false;  // By the latest reading.
};

}  // namespace sweetshop
