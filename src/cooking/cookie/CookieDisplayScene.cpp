#include "cooking/cookie/CookieDisplayScene.h"

namespace sweetshop {

bool CookieDisplayScene::init() {
  if (!DisplayScene::init()) return false;
  const Vec2 middle = addChosenPlate(dish())->position();
  auto& [left, right, front] = cookies_;
  left->setPosition(middle + left->at(-0.51F, 0.45F));
  right->setPosition(middle + left->at(0.44F, 0.45F));
  front->setPosition(middle + left->at(0.05F, -0.43F));
  makeEdible({front, right, left}, 6);
  // They are pixels now, and do not slide out with the last scene as a second helping.
  for (Ref<Sprite>* cookie : {&left, &right, &front}) discard(*cookie);
  return true;
}

}  // namespace sweetshop
