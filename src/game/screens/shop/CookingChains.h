#pragma once

#include "engine/Engine.h"
#include "game/state/GoodsInfo.h"

namespace sweetshop {

// The scene with which the cooking of that kind of goods begins. The order must know its variant by then.
Scene* firstCookingStep(GoodsInfo::GoodsType type);

}  // namespace sweetshop
