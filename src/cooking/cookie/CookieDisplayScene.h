#pragma once

#include "cooking/cookie/Cookies.h"
#include "cooking/kit/DisplayScene.h"

namespace sweetshop {

// The finished cookies, to be eaten off their plate.
class CookieDisplayScene : public DisplayScene {
 public:
  static Scene* scene(const Cookies& cookies) { return Scene::with(make<CookieDisplayScene>(cookies)); }

  explicit CookieDisplayScene(const Cookies& cookies) : DisplayScene({.background = kTablecloth}), cookies_(cookies) {}
  bool init() override;

 private:
  Cookies cookies_;
};

}  // namespace sweetshop
