/*
 * Enters the chocolate cake's finishing screens and a sample paged menu in the harness's tables.
 * Nothing here is called by name from elsewhere: the constants at the end register it all when the
 * program starts.
 */
#include "cooking/chocolate/ChocolateDecorateScene.h"
#include "cooking/chocolate/ChocolateDisplayScene.h"
#include "cooking/chocolate/ChocolateSelectCandleScene.h"
#include "cooking/kit/PopupSprite.h"
#include "drive/Finishing.h"
#include "drive/Orders.h"
#include "drive/Screens.h"

namespace sweetshop::drive {
namespace {

constexpr int kChocolateCake = 5;

template <class CakeScreen>
Screen withCake(const char* name, const Routine& play) {
  const auto open = [](int goods) {
    // The order must come first, because ofTheOrder takes no goods and can learn of them only
    // through it.
    orderAtCooking(goods);
    return CakeScreen::scene(GlazedCake::ofTheOrder());
  };
  return {.name = name, .open = open, .play = play, .goods = kChocolateCake, .sameKindOnly = true};
}

class FruitPages : public PopupSpriteDataSource {
  // Twelve items at eight to a page make two pages, of eight and four, so there is something to
  // page through.
  int itemCount(PopupSprite* /*menu*/) override { return 12; }
  int itemsPerPage(PopupSprite* /*menu*/) override { return 8; }
  std::string itemPicture(PopupSprite* /*menu*/, bool /*selected*/, int index) override {
    // Indices count from 0 and the files from 1: index 11 gives sl_sg_sg_12.png.
    return format("sl/sg/sl_sg_sg_%d.png", index + 1);
  }
  void itemChosen(PopupSprite* /*menu*/, int /*index*/) override {}
};

void addPagedMenu(Node* layer) {
  PopupSprite* menu = PopupSprite::spriteWithFile("uiall/ui_tcbg.jpg", PopupSprite::Style::kRowsOfFour);
  // The menu is handed a bare pointer and outlives this function, so a local data source would be
  // gone while the menu still stood.
  menu->setDataSource(&immortal<FruitPages>());
  place(place(layer, Layer::create()), menu, {.at = kCentre, .scale = 0.9F});
}

const ScreenTable screens{
    withCake<ChocolateDecorateScene>("ChocolateDecorateScene", playToppings),
    withCake<ChocolateSelectCandleScene>("ChocolateSelectCandleScene", playPicker),
    withCake<ChocolateDisplayScene>("ChocolateDisplayScene", playDisplay),
};

const WidgetTable widgets{{"PopupSprite", addPagedMenu}};

}  // namespace
}  // namespace sweetshop::drive
