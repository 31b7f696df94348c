#pragma once

#include "cooking/cream/CreamStep.h"
#include "cooking/kit/LQShakeAccelerateSprite.h"
#include "cooking/kit/LQTouchableSprite.h"

namespace sweetshop {

// The ice-cream mixture: cream, juice, sugar, three eggs, milk and vanilla go into the mixer, which is then switched
// on and stirred. Each stage starts the next when it ends.
class CreamChargingHandleScene : public CreamStep {
 public:
  static Scene* scene() { return Scene::with(make<CreamChargingHandleScene>()); }

  CreamChargingHandleScene();
  bool init() override;

 private:
  void offerCream();
  void offerJuice();
  void offerSugar();
  void sprinkle(LQShakeAccelerateSprite* shaker);

  void offerEggs();
  void holdOnly(const LQTouchableSprite* egg);
  void crack(LQTouchableSprite* egg);
  void dropYolk(Vec2 from);
  void onYolkLanded();

  void offerMilk();
  void offerVanilla();
  void offerDial();

  void offerStick();
  void stir();
  void startMixing();
  void setMixing(bool mixing);

  // Transparent, in the middle of the hollow.
  Sprite* addToBowl(std::string_view picture, int z);
  bool isInReach(Vec2 point) const;

  Sprite* bowl_ = nullptr;
  Ref<Sprite> idleDial_;
  Sprite* cream_ = nullptr;
  Sprite* juice_ = nullptr;
  Sprite* sugar_ = nullptr;
  std::vector<Ref<LQTouchableSprite>> eggs_;  // Those that are still whole.
  std::vector<Sprite*> yolks_;
  LQTouchableSprite* stick_ = nullptr;
  Ref<Sprite> stirArrows_;
  std::vector<Sprite*> swirling_;  // What moves while the stick is in the bowl.
};

}  // namespace sweetshop
