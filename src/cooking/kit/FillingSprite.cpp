/*
 * Slides the liquid by its own height: 80 high, it fills from -80 to 0.
 */
#include "cooking/kit/FillingSprite.h"

namespace sweetshop {

void FillingSprite::start() {
  const float empty = -height();
  const bool fills = direction_ == FillingDirection::kFill;
  run(tween(seconds_, fills ? empty : 0, fills ? 0 : empty, [this](float offset) { showAt(offset); }));
}

}  // namespace sweetshop
