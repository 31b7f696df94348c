#pragma once

#include "engine/Engine.h"

namespace sweetshop {

// The strip behind a banner. No banner is ever shown, so it has no height.
class LqAdBarLayer : public Layer {
 public:
  static LqAdBarLayer* create() { return make<LqAdBarLayer>(); }

  // From the first call on, every screen adds its own strip.
  void setVisible(bool visible) override;

  bool getForceVisible() const { return forceVisible_; }
  void setForceVisible(bool visible) { forceVisible_ = visible; }

 private:
  bool forceVisible_ = true;
};

bool LQGetKrIAPSceneUsingAdBarLayer();
void LQSetKrIAPSceneUsingAdBarLayer(bool inUse);

}  // namespace sweetshop
