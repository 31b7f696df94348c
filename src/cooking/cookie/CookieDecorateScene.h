#pragma once

#include "cooking/cookie/Cookies.h"
#include "cooking/kit/DaubableScar.h"
#include "cooking/kit/PickerScene.h"

namespace sweetshop {

// Icing: each pick lays a hidden coat over the three cookies, which shows where a finger rubs.
class CookieDecorateScene : public PickerScene {
 public:
  static Scene* scene() { return Scene::with(make<CookieDecorateScene>()); }

  CookieDecorateScene();
  bool init() override;

  bool onTouchBegan(const Touch& touch) override;
  void onTouchMoved(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;
  void onTouchLost() override { rubbing_ = false; }

 private:
  void itemTapped() override;
  void itemPicked(int index) override;
  void unDoToClear();

  Cookies cookies_;
  std::vector<Ref<Pomeli::DaubableScar>> newestCoat_;  // A layer on each cookie.
  bool rubbing_ = false;
};

}  // namespace sweetshop
