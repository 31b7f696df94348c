/*
 * Lists five steps of one cake for the autoplayer. Each entry opens its scene through
 * cooking<Step> and is played by cook. The mixing step alone hands cook extra cues, one for each
 * tool over the bowl; the other four call it with nothing but the player.
 */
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

// The sugar, the vanilla and the water stand over the bowl, to be taken one at a time in any order.
Cue takeTool(const char* tool) {
  // The tool is looked for as something draggable but answered with a tap, aimed through same() at
  // the one that was sighted.
  return {draggable(tool), [](Player& player, const Seen& offered) { player.tap(same(offered)); }};
}

void playMixing(Player& player) {
  cook(player,
       {takeTool("mudtorte/jl/cl_bt.png"), takeTool("mudtorte/jl/cl_xcj.png"), takeTool("mudtorte/jl/cl_sh.png")});
}

void playStep(Player& player) { cook(player); }

// The step is a template argument, so that cooking<Step> is an ordinary function the entry can
// hold.
template <class Step>
Screen cakeStep(const char* name, const Routine& play) {
  return {.name = name, .open = cooking<Step>, .play = play, .goods = kChocolateCake, .sameKindOnly = true};
}

const ScreenTable screens{
    cakeStep<ChocolateMakeMixtureScene>("ChocolateMakeMixtureScene", playMixing),
    cakeStep<ChocolatePourChocolateMixtureScene>("ChocolatePourChocolateMixtureScene", playStep),
    cakeStep<ChocolateBakeChocolateMixtureScene>("ChocolateBakeChocolateMixtureScene", playStep),
    cakeStep<ChocolateSelectTasteToBoilScene>("ChocolateSelectTasteToBoilScene", playStep),
    cakeStep<ChocolatePourChocolateJamOnCake>("ChocolatePourChocolateJamOnCake", playStep),
};

}  // namespace
}  // namespace sweetshop::drive
