#pragma once

#include "engine/Engine.h"

namespace sweetshop {

struct LQPourOutAccelerateSpriteDelegate {
  std::function<void(float angle)> didCheckPourOutSpriteAngle;  // On every frame of tilting.
  Callback startPourOut;                                        // Once.
};

enum class PourOutModeEnum { kTilt, kTap };
// Only a container that pours to the left answers a tilt.
enum class PourOutOrientationEnum { kLeft, kRight };

// A container that turns with the device's tilt to the left, or by itself after a tap, until it pours.
class LQPourOutAccelerateSprite : public Sprite {
 public:
  static LQPourOutAccelerateSprite* spriteWithFileName(std::string_view file) {
    return make<LQPourOutAccelerateSprite>(file);
  }

  explicit LQPourOutAccelerateSprite(std::string_view picture);

  void setDelegate(LQPourOutAccelerateSpriteDelegate delegate) { delegate_ = std::move(delegate); }

  // It is upright at `maximum` and pours at `minimum`. Even numbers, since it turns two degrees at a time.
  void setPourOutAngleRange(float initial, float minimum, float maximum);
  void setSpritePourOutMode(PourOutModeEnum mode);
  void setPourOutOrientationEnum(PourOutOrientationEnum orientation) { orientation_ = orientation; }

  bool getAccelerometerStatu() const { return isTiltEnabled(); }
  // Touch and tilt together.
  void setInputEnabled(bool enabled);

  // The arrow that rocks over the container, in the container's parent.
  void startAccelerateTipAction();
  void stopAccelerateTipAction() { discard(tipArrow_); }
  Sprite* tipArrow() const { return tipArrow_; }

  bool onTouchBegan(const Touch& touch) override;
  void onTilt(Acceleration reading) override;
  void update(float seconds) override;

 private:
  bool followsTilt() const;
  void turnTowardsTarget();

  LQPourOutAccelerateSpriteDelegate delegate_;
  Ref<Sprite> tipArrow_;
  PourOutOrientationEnum orientation_ = PourOutOrientationEnum::kLeft;
  PourOutModeEnum mode_ = PourOutModeEnum::kTilt;
  float minimum_ = 0;
  float maximum_ = 0;
  float target_ = 0;
};

}  // namespace sweetshop
