#pragma once

#include "minigames/birdfly/BirdFlyRules.h"
#include "minigames/shell/ThingNodes.h"

namespace sweetshop::birdfly {

// Hands the touches to the rules, and shows the bird, the ground and what is in the way.
class BirdFlyGameLayer : public Layer {
 public:
  // The camera moves the scenery too.
  static BirdFlyGameLayer* createLevel(Node* scenery) { return make<BirdFlyGameLayer>(scenery); }

  explicit BirdFlyGameLayer(Node* scenery);

  void start() { rules_.start(); }
  const BirdFlyRules& rules() const { return rules_; }

  void onTouchesBegan(Touches /*touches*/) override { rules_.setHolding(true); }
  void onTouchesEnded(Touches /*touches*/) override { rules_.setHolding(false); }
  void update(float seconds) override;

 private:
  // A finger that lifts during a pause is never heard of.
  void onExit() override { rules_.setHolding(false); }

  Node* addElement(const BirdFlyElement& element);
  void showMeeting(const BirdFlyElement& element);
  void showStun();

  BirdFlyRules rules_;
  Ref<Sprite> bird_;
  ThingNodes elements_;
};

}  // namespace sweetshop::birdfly
