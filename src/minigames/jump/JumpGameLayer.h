#pragma once

#include "minigames/jump/JumpRules.h"
#include "minigames/shell/ThingNodes.h"

namespace sweetshop::jump {

// How far up the camera follows.
inline constexpr float kSkyHeight = 100 * kMiniGameSizeDevice.height;

// Hands the tilt to the rules, and shows the jumper, the sweets and the clouds.
class JumpGameLayer : public Layer {
 public:
  // The camera moves the backdrop too.
  static JumpGameLayer* createLevel(Node* backdrop) { return make<JumpGameLayer>(backdrop); }

  explicit JumpGameLayer(Node* backdrop);

  void start() { rules_.start(); }
  const JumpRules& rules() const { return rules_; }

  void onTilt(Acceleration reading) override { tilt_ = reading.x; }
  void update(float seconds) override;

 private:
  void showRules();
  void animateJumper(std::initializer_list<int> poses, float secondsEach);
  void animateBounce() { animateJumper({1, 2, 3, 4, 5}, 0.1F); }

  JumpRules rules_;
  Ref<Sprite> jumper_;
  ThingNodes elements_;
  ThingNodes clouds_;
  double tilt_ = 0;
};

}  // namespace sweetshop::jump
