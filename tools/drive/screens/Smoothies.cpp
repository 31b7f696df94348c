#include "cooking/smoothies/Smoothie.h"
#include "cooking/smoothies/SmoothiesDaubButterScene.h"
#include "cooking/smoothies/SmoothiesDecorateScene.h"
#include "cooking/smoothies/SmoothiesDisplayScene.h"
#include "cooking/smoothies/SmoothiesMakeSmoothiesScene.h"
#include "cooking/smoothies/SmoothiesPourIceAndMilkScene.h"
#include "cooking/smoothies/SmoothiesSelectCupScene.h"
#include "cooking/smoothies/SmoothiesSelectJamScene.h"
#include "drive/Cooking.h"
#include "drive/Finishing.h"
#include "drive/Screens.h"
#include "game/state/GameSharedService.h"

namespace sweetshop::drive {
namespace {

constexpr int kStrawberrySmoothie = 1;
constexpr auto kWhiteCream = "smoothies/nyg/nyg_ny_3.png";

void dismissHint(Player& player) {
  const Query cover = ofClass("HintDismissButton");
  player.waitFor(cover);
  player.tapUntil(player.window(0.5F, 0.5F), player.gone(cover));
}

void playBlender(Player& player) {
  pourByTilt(player);
  dismissHint(player);
  pourByTap(player);
  dismissHint(player);
  player.tapUntil("smoothies/jb/jb_xzn.png", stepIsDone(player));
  goToNextStep(player);
}

void playMachine(Player& player) {
  dismissHint(player);
  player.tap("smoothies/bsj/bsj_bsj_2.png");
  goToNextStep(player);
}

void playCream(Player& player) {
  dismissHint(player);
  pickFromBar(player);
  goToNextStep(player);
}

// With white cream in the plain cup, as far as the screen needs earlier choices.
template <class SmoothieScreen>
Screen smoothieScreen(const char* name, const Routine& play) {
  const auto open = [](int goods) {
    orderAtCooking(goods);
    order().smoothieCupImage = kPlainCup;
    order().smoothieDaubImage = order().smoothieJamImage = kWhiteCream;
    if (std::is_same_v<SmoothieScreen, SmoothiesDisplayScene>) order().decorationNode = Sprite::create(kWhiteCream);
    return SmoothieScreen::scene();
  };
  return {.name = name, .open = open, .play = play, .goods = kStrawberrySmoothie, .sameKindOnly = true};
}

const ScreenTable screens{
    smoothieScreen<SmoothiesPourIceAndMilkScene>("SmoothiesPourIceAndMilkScene", playBlender),
    smoothieScreen<SmoothiesMakeSmoothiesScene>("SmoothiesMakeSmoothiesScene", playMachine),
    smoothieScreen<SmoothiesDaubButterScene>("SmoothiesDaubButterScene", playCream),
    smoothieScreen<SmoothiesSelectCupScene>("SmoothiesSelectCupScene", playPicker),
    smoothieScreen<SmoothiesSelectJamScene>("SmoothiesSelectJamScene", playPicker),
    smoothieScreen<SmoothiesDecorateScene>("SmoothiesDecorateScene", playToppings),
    smoothieScreen<SmoothiesDisplayScene>("SmoothiesDisplayScene", playDisplay),
};

}  // namespace
}  // namespace sweetshop::drive
