/*
 * Builds both picture paths from the cup index in the order, so a cup stood in any scene shows the
 * latest choice.
 */
#include "cooking/cream/IceCreamCup.h"

#include "game/state/GameSharedService.h"

namespace sweetshop {
namespace {

std::string backPicture() { return format("rosefrostcup/zl/rq/zl_rq_rqh_%d.png", order().cupIndex + 1); }
std::string frontPicture() { return format("rosefrostcup/zl/rq/zl_rq_rqq_%d.png", order().cupIndex + 1); }

}  // namespace

IceCreamCup IceCreamCup::standIn(Node* layer, Vec2 at) {
  return {place(layer, backPicture(), {.at = at, .z = kBackDepth}),
          place(layer, frontPicture(), {.at = at, .z = kFrontDepth})};
}

void IceCreamCup::choose(int index) const {
  // Goes first, because both picture paths are read from the order.
  order().cupIndex = index;
  back->setTexture(backPicture());
  front->setTexture(frontPicture());
}

}  // namespace sweetshop
