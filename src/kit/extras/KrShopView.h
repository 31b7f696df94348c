#pragma once

#include "engine/Engine.h"

namespace sweetshop {

// A small "Get Free Coins" panel on a picture of the caller's. Closing it removes its parent too, so give it a layer of
// its own.
class KrShopView : public Sprite {
 public:
  static KrShopView* spriteWithFileName(std::string_view file) { return make<KrShopView>(file); }

  using Sprite::Sprite;
  bool init() override;

  void closeMenu();

 protected:
  virtual void initSprite() {}
  void onEnter() override;

 private:
  void addMenus();
  void removeMenu();

  Menu* coinsMenu_ = nullptr;
};

}  // namespace sweetshop
