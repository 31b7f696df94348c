#include "cooking/chocolate/ChocolateDisplayScene.h"

namespace sweetshop {

bool ChocolateDisplayScene::init() {
  if (!DisplayScene::init()) return false;
  addCounter();
  dish()->addChild(cake_.plate, 3);
  makeEdible({cake_.sponge, cake_.glaze}, 6);
  // They are pixels now, and do not slide out with the last scene as a second cake.
  discard(cake_.sponge);
  discard(cake_.glaze);
  return true;
}

}  // namespace sweetshop
