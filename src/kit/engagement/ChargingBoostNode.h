#pragma once

#include "engine/Engine.h"

namespace sweetshop::lq {

// A lively battery that offers the host's charging boost when tapped and, a few times in all, by itself.
class ChargingBoostNode : public Node {
 public:
  static constexpr int kAutoTriggeringTimes = 3;

  static ChargingBoostNode* create(bool autoTrigger) { return make<ChargingBoostNode>(autoTrigger); }

  explicit ChargingBoostNode(bool autoTrigger);

 private:
  void showChargingBoostDialog();
  static void checkAutoTigger();
};

}  // namespace sweetshop::lq
