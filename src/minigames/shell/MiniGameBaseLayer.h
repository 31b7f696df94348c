#pragma once

#include "engine/Engine.h"

namespace sweetshop {

// What the mini-games' screens derive from. It takes the device's keys, and does nothing with them.
class MiniGameBaseLayer : public Layer {
 public:
  MiniGameBaseLayer() { setKeysEnabled(true); }
};

}  // namespace sweetshop
