#pragma once

#include "cooking/kit/LQTouchableSprite.h"
#include "cooking/kit/Pouring.h"
#include "cooking/kit/StepScene.h"

namespace sweetshop {

inline constexpr auto kFlourInBowl = "cl_mf.png";

// A step at the mixing bowl, which is seen from above: things are poured and dropped in, and stirred in the end.
class MixingStep : public StepScene {
 public:
  using StepScene::StepScene;
  bool init() override;

 protected:
  static constexpr int kUtensilDepth = 10;

  struct EggAndButter {
    bool eggOpensOnlyOverBowl = true;  // Or from its first move on.
    Callback onReady;
    Callback onBothIn;
  };

  Sprite* bowl() const { return bowl_; }
  // Adds a picture at the bowl's place.
  Sprite* addToBowl(std::string_view picture, int z, int opacity = kOpaque);

  // A container that pours from above the bowl's right side, with its stream behind it, at `spout` (in fractions of
  // the container). Add the sound and the callbacks, and offer it.
  Pouring fromAbove(std::string picture, float pouringAngle, std::vector<std::string> stream, Vec2 spout) const;

  // Both move in, to be dragged into the bowl in either order.
  void offerEggAndButter(EggAndButter plan);
  // What lies in the bowl of them.
  Sprite* eggInBowl() const { return eggInBowl_; }
  Sprite* butterInBowl() const { return butterInBowl_; }

  // The spoon moves in. Stirring turns `unmixed` into the picture `mixture`, and that finishes the step.
  void offerSpoon(Sprite* unmixed, std::string_view mixture);

 private:
  LQTouchableSprite* addDraggable(std::string_view picture, const Placement& placement);
  bool isOverBowl(const Node* item, float reach = 1) const;
  void dropEgg(Sprite* egg);
  void dropButter(Sprite* butter);
  void onDroppedIn();
  void stir(Sprite* spoon);

  Sprite* bowl_ = nullptr;
  EggAndButter eggAndButter_;
  Ref<Sprite> eggInBowl_;
  Ref<Sprite> butterInBowl_;
  Ref<Sprite> unmixed_;
  Sprite* mixture_ = nullptr;
};

}  // namespace sweetshop
