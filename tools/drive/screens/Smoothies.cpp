/*
 * Opens each smoothie step directly and plays it through. One template builds all the screen rows:
 * its opener places a cooking order, fills in the choices that earlier steps would have made, and
 * then creates the scene. The blender, machine and cream steps have their own routines here, while
 * the other rows use shared ones.
 */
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
// Stands in for the daub, the jam and, on the display screen, the decoration as well.
constexpr auto kWhiteCream = "smoothies/nyg/nyg_ny_3.png";

void playBlender(Player& player) {
  constexpr auto kBlender = "smoothies/jb/jb_jbj.png";
  // Once the lid is on the jar.
  const Query knob = picture("smoothies/jb/jb_xzn.png").where([&player, kBlender](const Seen&) {
    // The lid counts as on when its centre lies within the blender's box. If either is not found
    // the knob does not match, so it is not tapped too early.
    const auto lid = player.find("smoothies/jb/jb_jbjg.png");
    const auto blender = player.find(kBlender);
    return lid && blender && blender->box.contains(lid->centre());
  });
  cook(player, {{knob, [](Player& player, const Seen& knob) { player.tap(same(knob)); }}});
}

void playMachine(Player& player) {
  // The stream runs from the machine into the cup.
  const Query stream = picture("smoothies/bsj/bsj_*_?.png").where([](const Seen& seen) {
    // Leaves out the machine's own pictures, which fit the pattern too: in bsj_bsj_2.png the star
    // matches bsj and the question mark 2. Without this the button being tapped would itself pass
    // for the stream.
    return !seen.image.starts_with("smoothies/bsj/bsj_bsj_");
  });
  // Tapping ends at the first sight of the stream, or when the step is already done, in case the
  // stream came and went between looks.
  player.tapUntil("smoothies/bsj/bsj_bsj_2.png", [&] { return player.sees(stream) || stepIsDone(player)(); });
  goToNextStep(player);
}

void playCream(Player& player) {
  pickFromBar(player);
  goToNextStep(player);
}

// With white cream in the plain cup, as far as the screen needs earlier choices.
template <class SmoothieScreen>
Screen smoothieScreen(const char* name, const Routine& play) {
  const auto open = [](int goods) {
    // Comes first, so that the choices below are written onto the order it places and are not
    // overwritten by it.
    orderAtCooking(goods);
    order().smoothieCupImage = kPlainCup;
    order().smoothieDaubImage = order().smoothieJamImage = kWhiteCream;
    // Only the display screen gets a decoration node, so no sprite is created for the others.
    if (std::is_same_v<SmoothieScreen, SmoothiesDisplayScene>) order().decorationNode = Sprite::create(kWhiteCream);
    return SmoothieScreen::scene();
  };
  // Every row is tied to the same goods, whatever step it opens.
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

// A hint that the next tap, wherever it lands, only puts away.
const InterruptionTable hints{
    {ofClass("HintDismissButton"), [](Player& player) { player.tap(player.window(0.5F, 0.5F)); }}};

}  // namespace
}  // namespace sweetshop::drive
