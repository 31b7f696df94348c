#include "cooking/chocolate/ChocolateBakeChocolateMixtureScene.h"
#include "cooking/chocolate/ChocolateMakeMixtureScene.h"
#include "cooking/chocolate/ChocolatePourChocolateJamOnCake.h"
#include "cooking/chocolate/ChocolatePourChocolateMixtureScene.h"
#include "cooking/chocolate/ChocolateSelectTasteToBoilScene.h"
#include "drive/Cooking.h"
#include "drive/Screens.h"

namespace sweetshop::drive {
namespace {

constexpr int kChocolateCake = 5;

// One of the three that stand over the bowl.
void pick(Player& player, const char* tool) {
  const Query offered = same(player.waitFor(tool));
  player.tapUntil(offered, player.gone(offered));
}

void playMixing(Player& player) {
  pourByTilt(player);
  pourByTap(player);
  dropEggAndButter(player);
  pick(player, "mudtorte/jl/cl_bt.png");
  shake(player);
  pick(player, "mudtorte/jl/cl_xcj.png");
  pourByTilt(player);
  pick(player, "mudtorte/jl/cl_sh.png");
  pourByTap(player);
  stirUntilDone(player);
  goToNextStep(player);
}

Routine finishBy(void (*gesture)(Player&)) {
  return [gesture](Player& player) {
    gesture(player);
    goToNextStep(player);
  };
}

template <class Step>
Screen cakeStep(const char* name, const Routine& play) {
  return {.name = name, .open = cooking<Step>, .play = play, .goods = kChocolateCake, .sameKindOnly = true};
}

const ScreenTable screens{
    cakeStep<ChocolateMakeMixtureScene>("ChocolateMakeMixtureScene", playMixing),
    cakeStep<ChocolatePourChocolateMixtureScene>("ChocolatePourChocolateMixtureScene", finishBy(pourByTilt)),
    cakeStep<ChocolateBakeChocolateMixtureScene>("ChocolateBakeChocolateMixtureScene", finishBy(turnDial)),
    cakeStep<ChocolateSelectTasteToBoilScene>("ChocolateSelectTasteToBoilScene", finishBy(turnDial)),
    cakeStep<ChocolatePourChocolateJamOnCake>("ChocolatePourChocolateJamOnCake", finishBy(pourByTap)),
};

}  // namespace
}  // namespace sweetshop::drive
