#include "drive/Screens.h"
#include "game/screens/BuyCoinsScene.h"
#include "game/screens/dialogs/AccountLayer.h"
#include "game/screens/dialogs/AchieveLayer.h"
#include "game/screens/dialogs/CBPopLayer.h"
#include "game/screens/dialogs/PlainWarnings.h"
#include "game/state/GameService.h"

namespace sweetshop::drive {
namespace {

template <class T>
T* popUp(Node* layer) {
  return PopUpSlot().open(layer, T::create());
}

TitleBarLayer* titleBar(Node* layer) {
  TitleBarLayer* bar = place(layer, TitleBarLayer::create(), {.z = 50});
  bar->getLeftButton()->setVisible(true);
  return bar;
}

void cleaningBoard(Node* layer) {
  const auto& food = gameService().getAllFoodsInfo();
  popUp<AccountLayer>(layer)->setPicture(
      {{food[0].image, 5, true}, {food[1].image, 5, true}, {food[2].image, 20, false}, {food[3].image, 5, true}});
}

const ScreenTable screens{
    {.name = "BuyCoinsScene",
     .open = [](int) { return BuyCoinsScene::scene(); },
     .play = [](Player& player) { player.leaveBy("ui/ui_bgx.png"); },
     .over = "TitleBarLayer"},
};

const WidgetTable widgets{
    {"TitleBarLayer", titleBar},
    {"VideoGetCoin",
     [](Node* layer) { place(layer, VideoGetCoin::create(VideoGetCoin::Place::kLow, titleBar(layer))); }},
    {"BuyCoinLayer", [](Node* layer) { titleBar(layer)->buyCoinCallback(); }},
    {"BuyDiamondLayer", [](Node* layer) { titleBar(layer)->buyDiamondCallback(); }},
    {"WarningPopLayer", [](Node* layer) { titleBar(layer)->skipCallback(); }},
    {"WarningNotEnoughLayer", [](Node* layer) { titleBar(layer)->showWarning(true); }},
    {"ShowTipPoplayer", [](Node* layer) { popUp<ShowTipPoplayer>(layer)->tips(); }},
    {"SkipLayer", popUp<SkipLayer>},
    {"AchieveLayer", [](Node* layer) { popUp<AchieveLayer>(layer)->setPicture(109, 129); }},
    {"AccountLayer", cleaningBoard},
    {"CBPopLayer",
     [](Node* layer) {
       popUp<CBPopLayer>(layer)->unlockTool(40, gameService().getGoodsInfoById(0).image, CBPopLayer::Kind::kCream);
     }},
};

constexpr auto kShopCancel = "ui/ui_gb_1.png";
constexpr auto kDialogCancel = "ui/ui_gb_3.png";

// A pop-up of that class, known by the sign, put away by the cross inside it.
Interruption closedBy(const char* cross, const char* className, Query sign) {
  return {std::move(sign),
          [cross, className](Player& player) { player.tap(picture(cross).inside(ofClass(className))); }};
}

// The title bar's shops, whichever screen opened them.
Interruption shop(const char* className) { return closedBy(kShopCancel, className, ofClass(className)); }

// A warning that the bar or the coin bag opened, which shows that picture.
Interruption warning(const char* sign) { return closedBy(kDialogCancel, "WarningPopLayer", sign); }

const InterruptionTable prompts{
    shop("BuyDiamondLayer"),
    shop("BuyCoinLayer"),
    // The coin bag's offer of a video, and the reward after one.
    warning("ui/ui_tkwz_*.png"),
    // A step's skip, which the autoplayer does not take.
    warning("ui/ui_jbuz_10.png"),
    // The offer of a locked item, which the autoplayer leaves locked.
    closedBy(kDialogCancel, "CBPopLayer", ofClass("CBPopLayer")),
};

}  // namespace
}  // namespace sweetshop::drive
