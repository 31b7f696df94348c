#include <algorithm>

#include "drive/Screens.h"
#include "game/screens/AlbumScene.h"
#include "game/screens/medals/MedalScene.h"
#include "game/screens/shop/BuyFoodsScene.h"
#include "game/state/GameService.h"

namespace sweetshop::drive {
namespace {

constexpr auto kForward = "ui/ui_next_1.png";
constexpr auto kKey = "ui/ui_xzunlock.png";
constexpr auto kClose = "ui/ui_bgx.png";

Scene* openShop(int goods) {
  orderAtCleaning(goods);
  return BuyFoodsScene::scene();
}

void playShop(Player& player) {
  player.repeatUntil(
      player.seen(kForward),
      [&] {
        player.tap("hall/hall_auto.png");
        player.wait(0.5F);
        // Before it is put away as an interruption.
        if (player.sees("ui/ui_jbbzz.png")) player.fail("too few coins for the ingredients");
      },
      "a full shopping list");
  player.leaveBy(kForward);
}

// Rolls the wall until the first medal on sale can be reached, and asks for it. A child may have rolled it either way.
void askForFirstMedal(Player& player) {
  const Query key = picture(kKey).evenOutOfSight();
  const auto firstKey = [&] { return player.findAll(key).front(); };
  const Rect wall = player.waitFor(ofClass("ScrollView")).box;
  player.repeatUntil([&] { return wall.contains(firstKey().centre()); },
                     [&] {
                       const float reach = 0.4F * player.window(0, 1).y;
                       const float lift = std::clamp(wall.centre().y - firstKey().centre().y, -reach, reach);
                       const Vec2 from = player.window(0.5F, 0.5F) - Vec2{0, lift / 2};
                       player.down(from);
                       player.slide(from + Vec2{0, lift});
                       player.wait(0.3F);
                       player.up();
                     },
                     "the medal to come into view");
  player.wait(0.5F);
  player.tap(same(firstKey()));
}

// Takes the medal that is offered, or else the first on sale, if coins or diamonds will pay for it. Too few open the
// title bar's shop, which is put away as an interruption.
void playMedalWall(Player& player) {
  const Query offer = ofClass("MedalLayer");
  player.wait(1);
  if (!player.sees(offer) && player.sees(picture(kKey).evenOutOfSight())) {
    askForFirstMedal(player);
    player.waitFor(offer);
  }
  for (const char* price : {"ui/ui_jbgm.png", "ui/ui_zsgm.png"}) {
    if (!player.sees(offer)) break;
    player.wait(0.8F);
    player.tap(price);
    player.wait(1);
  }
  player.leaveBy(kClose);
}

const ScreenTable screens{
    {.name = "BuyFoodsScene", .open = openShop, .play = playShop},
    {.name = "MedalScene",
     .open = [](int) { return MedalScene::scene(false, false); },
     .play = playMedalWall,
     .over = "MapScene"},
    {.name = "AlbumScene",
     .open =
         [](int goods) {
           orderInHall(goods);
           return AlbumScene::scene();
         },
     .play = [](Player& player) { player.leaveBy("ui/ui_front_1.png"); }},
};

const WidgetTable widgets{
    {"ShoppingListLayer", [](Node* layer) { place(layer, ShoppingListLayer::create()); }},
    {"MedalLayer",
     [](Node* layer) { place(layer, MedalLayer::create())->setPicture(gameService().getIceDataByLevel(3)); }},
};

}  // namespace
}  // namespace sweetshop::drive
