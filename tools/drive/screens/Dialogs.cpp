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

// A message box of that class that a child left open, whatever it says: an offer or a question is declined by its
// cross, and a plain message, which has none, is acknowledged by OK. Not the cleaning's question whether all is clean,
// which is that screen's way forward once it is.
Interruption message(const char* className, const char* cross) {
  const Query box = ofClass(className);
  const Query sign =
      box.where([](const Seen& seen) { return look(picture("ui/ui_jbuz_7.png").inside(same(seen))).empty(); });
  return {sign, [box, no = picture(cross).inside(box)](Player& player) {
            player.tap(player.sees(no) ? no : picture("ui/ui_ok_1.png").inside(box));
          }};
}

const InterruptionTable prompts{
    shop("BuyDiamondLayer"),
    shop("BuyCoinLayer"),
    // The coin bag's offer of a video and the reward after one, a step's skip, the word that no video is ready or that
    // coins are short.
    message("WarningPopLayer", kDialogCancel),
    message("WarningNotEnoughLayer", "ui/ui_ui_cancel.png"),
    // The offer of a locked item, which the autoplayer leaves locked.
    closedBy(kDialogCancel, "CBPopLayer", ofClass("CBPopLayer")),
};

}  // namespace
}  // namespace sweetshop::drive
