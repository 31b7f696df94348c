#include "cooking/cookie/CookieDecorate2Scene.h"

#include "cooking/cookie/CookieDecorateScene.h"
#include "cooking/cookie/CookieDisplayScene.h"

namespace sweetshop {

CookieDecorate2Scene::CookieDecorate2Scene(const Cookies& cookies)
    : ToppingsScene({.background = kTablecloth,
                     .back = afterAPause(&CookieDecorateScene::scene),
                     .next = {.scene = [cookies] { return CookieDisplayScene::scene(cookies); }, .sound = {}}}),
      cookies_(cookies) {}

bool CookieDecorate2Scene::init() {
  if (!ToppingsScene::init()) return false;
  cookies_.serveIn(bottomLayer());
  // The last three spots lie outside the cookie that carries the toppings, on its neighbours.
  decorate(cookies_.left, {.spots = {kCentre, Vec2{1, 0}, Vec2{1.7F, 0.5F}, Vec2{1.5F, -0.2F}}});
  return true;
}

}  // namespace sweetshop
