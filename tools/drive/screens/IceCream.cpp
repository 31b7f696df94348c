/*
 * Plays nine ice cream screens, from cutting the strawberry to the display, and shows the juice
 * container as a widget. Routines with gestures of their own work until a sign appears on screen
 * or the step is done, and then move on through goToNextStep or confirmChoice. The last three
 * screens need a dessert that is already piped, so openSauce and plainDessert put the cup and one
 * portion into the shared order before the scene is built.
 */
#include "drive/IceCream.h"
#include "cooking/cream/CreamBeverageContainerSprite.h"
#include "cooking/cream/CreamChargingHandleScene.h"
#include "cooking/cream/CreamColdStorageScene.h"
#include "cooking/cream/CreamCutStrawberryScene.h"
#include "cooking/cream/CreamDecorateScene.h"
#include "cooking/cream/CreamDisplayScene.h"
#include "cooking/cream/CreamFillingCreamScene.h"
#include "cooking/cream/CreamFillingMoldScene.h"
#include "cooking/cream/CreamMakeStrawberryJuicerScene.h"
#include "cooking/cream/CreamOrnamentCreamScene.h"
#include "drive/Cooking.h"
#include "drive/Finishing.h"
#include "drive/Screens.h"
#include "game/state/GameSharedService.h"

namespace sweetshop::drive {
namespace {

constexpr int kIceCream = 0;

void playCutting(Player& player) {
  const auto followLine = [&] {
    // The line may be out of sight for a moment; that round then does nothing, and repeatUntil
    // tries again. Otherwise the finger follows it from one end to the other at half its height.
    if (const auto line = player.find("qg_xx.png")) player.drag(line->at(0, 0.5F), line->at(1, 0.5F));
  };
  player.repeatUntil(stepIsDone(player), followLine, "the strawberry to be sliced");
  goToNextStep(player);
}

void playJuicer(Player& player) {
  // Pressed, it shows that it is off; a child may have juiced already.
  const Condition done = stepIsDone(player);
  player.tapUntil("rosefrostcup/make/make_on.png",
                  [&] { return player.sees("rosefrostcup/make/make_off.png") || done(); });
  goToNextStep(player);
}

void playMixing(Player& player) {
  constexpr auto kMixer = "rosefrostcup/yl/yl_gz.png";
  // The pause after each egg comes before cook goes on to its next cue.
  const auto crack = [kMixer](Player& player, const Seen& egg) {
    player.drag(same(egg), kMixer);
    player.wait(0.8F);
  };
  const auto stir = [kMixer](Player& player, const Seen& stick) {
    player.down(same(stick));
    // The stick is held down for the whole of the circling and let go only afterwards; stepIsDone
    // is passed along as the condition to stop.
    player.circle(player.waitFor(kMixer).at(0.55F, 0.76F), 30, 5, stepIsDone(player));
    player.up();
  };
  cook(player, {{draggable("rosefrostcup/yl/yl_egg_1.png"), crack}, {draggable("rosefrostcup/yl/yl_jb.png"), stir}});
}

void playStep(Player& player) { cook(player); }

void playPiping(Player& player) {
  // A fraction of 1 is the edge of the cup's picture, so 1.09 aims just beyond it: 9 past the edge
  // for a cup 100 high.
  const auto fillCup = [&] { pipePortion(player, player.waitFor("rosefrostcup/zl/rq/zl_rq_rqq_*").at(0.5F, 1.09F)); };
  player.repeatUntil(player.seen(kPortionPicture), fillCup, "the cup to be filled");
  goToNextStep(player);
}

void playSauce(Player& player) {
  if (!isOrderSettled(player)) {
    pickFromBar(player, 0);
    const Seen portion = player.waitFor(kPortionPicture);
    // Rubs a strip of 60 by 20 around a point at 0.85 of the portion's height, not the whole
    // portion.
    player.rub(Rect::around(portion.at(0.5F, 0.85F), {60, 20}));
  }
  confirmChoice(player);
}

// What the piping leaves: one portion that sits in the first cup.
constexpr Vec2 kPortionInCup{90, 153};

Scene* openSauce(int goods) {
  orderAtCooking(goods);
  order().cupIndex = 0;
  Sprite* portion = Sprite::create(kPortionPicture);
  portion->setPosition(kPortionInCup);
  // Replaces whatever ornaments the order held, so that there is exactly one portion.
  order().ornaments = {portion};
  return CreamOrnamentCreamScene::scene(order().ornaments);
}

Node* plainDessert(int goods) {
  // Called for what it does to the order; the scene it returns is not used. The dessert made below
  // is a sprite of its own, apart from the portion in the order.
  openSauce(goods);
  Sprite* dessert = Sprite::create(kPortionPicture);
  dessert->setPosition(kSizeDevice.at(0.5F, 0.525F));
  return dessert;
}

void addFizzyJuice(Node* layer) {
  // Container, mask and juice are set first, and the filling and the bubbles are started last.
  auto* drink = place(layer, CreamBeverageContainerSprite::createBeverage(40), {.at = kCentre});
  drink->setContainer("rosefrostcup/make/make_bzyl_5.png");
  drink->setStencil("rosefrostcup/make/make_mask.png");
  drink->setBeverage(-40, "rosefrostcup/make/make_bzyl_4.png", false);
  drink->startFillFirstBeverageInContainer();
  drink->startBubbleFloatAction();
}

Screen creamScreen(const char* name, Scene* (*open)(int goods), Routine play) {
  return {.name = name, .open = open, .play = std::move(play), .goods = kIceCream, .sameKindOnly = true};
}

// Cold storage asks for no gesture, so goToNextStep itself is its routine.
const ScreenTable screens{
    creamScreen("CreamCutStrawberryScene", cooking<CreamCutStrawberryScene>, playCutting),
    creamScreen("CreamMakeStrawberryJuicerScene", cooking<CreamMakeStrawberryJuicerScene>, playJuicer),
    creamScreen("CreamChargingHandleScene", cooking<CreamChargingHandleScene>, playMixing),
    creamScreen("CreamFillingMoldScene", cooking<CreamFillingMoldScene>, playStep),
    creamScreen("CreamColdStorageScene", cooking<CreamColdStorageScene>, goToNextStep),
    creamScreen("CreamFillingCreamScene", cooking<CreamFillingCreamScene>, playPiping),
    creamScreen("CreamOrnamentCreamScene", openSauce, playSauce),
    creamScreen(
        "CreamDecorateScene", [](int goods) { return CreamDecorateScene::scene(plainDessert(goods)); }, playToppings),
    creamScreen(
        "CreamDisplayScene", [](int goods) { return CreamDisplayScene::scene(plainDessert(goods), Node::create()); },
        playDisplay),
};

const WidgetTable widgets{{"CreamBeverageContainerSprite", addFizzyJuice}};

}  // namespace
}  // namespace sweetshop::drive
