#pragma once

#include "cooking/cookie/Cookies.h"
#include "cooking/kit/ToppingsScene.h"

namespace sweetshop {

// Toppings for the iced cookies. Next settles the order.
class CookieDecorate2Scene : public ToppingsScene {
 public:
  static Scene* scene(const Cookies& cookies) { return Scene::with(make<CookieDecorate2Scene>(cookies)); }

  explicit CookieDecorate2Scene(const Cookies& cookies);
  bool init() override;

 private:
  Cookies cookies_;
};

}  // namespace sweetshop
