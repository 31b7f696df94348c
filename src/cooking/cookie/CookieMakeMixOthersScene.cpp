/*
 * Runs as a chain of callbacks, in which the end of one stage offers the next: milk, egg and
 * butter, vanilla, then the spoon. The dry mix, the milk and the unmixed dough are laid in the
 * bowl at the start, the last two transparent, and the stages only fade them in and out. So init()
 * must add these layers before it offers the first pouring.
 */
#include "cooking/cookie/CookieMakeMixOthersScene.h"

#include "cooking/cookie/CookieMakeMixtureScene.h"
#include "cooking/cookie/CookieRollFlourScene.h"

namespace sweetshop {
namespace {

constexpr auto kMilk = "plumwafer/make/make_milk_1.png";
constexpr auto kMilkInBowl = "plumwafer/make/make_milk_4.png";
constexpr auto kVanilla = "plumwafer/make/make_xcj.png";
constexpr auto kUnmixedDough = "plumwafer/make/make_mf_2.png";
constexpr auto kDough = "plumwafer/make/make_mf_3.png";

const std::vector<std::string> kMilkStream{"plumwafer/make/make_milk_2.png", "plumwafer/make/make_milk_3.png"};
const std::vector<std::string> kVanillaStream{"cl_xcj_1.png", "cl_xcj_2.png"};

// Higher depths lie on top, so the unmixed dough covers the milk and the dry mix as it fades in.
enum Depth { kDryMixDepth = 1, kMilkDepth = 3, kUnmixedDepth = 9 };

constexpr float kFillSeconds = 2;

}  // namespace

CookieMakeMixOthersScene::CookieMakeMixOthersScene()
    : MixingStep({.background = kTablecloth,
                  .skipKey = 1,
                  .back = afterAPause(&CookieMakeMixtureScene::scene),
                  .next = afterAPause(&CookieRollFlourScene::scene)}) {}

bool CookieMakeMixOthersScene::init() {
  if (!MixingStep::init()) return false;
  dryMix_ = addToBowl(kFlourInBowl, kDryMixDepth);
  milk_ = addToBowl(kMilkInBowl, kMilkDepth, 0);
  unmixed_ = addToBowl(kUnmixedDough, kUnmixedDepth, 0);
  readyToPourMilk();
  return true;
}

void CookieMakeMixOthersScene::readyToPourMilk() {
  Pouring pouring = fromAbove(kMilk, -90, kMilkStream, {0.38F, 1.04F});
  pouring.sound = kPourSound;
  pouring.onReady = [this] { showHint(kPourHint); };
  pouring.onPour = [this] { milk_->run(fadeIn(kFillSeconds)); };
  pouring.onGone = [this] { run(after(0.5F, [this] { touchToAddEggAndButter(); })); };
  offerPouring(*this, std::move(pouring));
}

void CookieMakeMixOthersScene::touchToAddEggAndButter() {
  showHint("move_eggs_and_butter");
  offerEggAndButter({.eggOpensOnlyOverBowl = false, .onBothIn = [this] { readyToPourVanilla(); }});
}

void CookieMakeMixOthersScene::readyToPourVanilla() {
  Pouring pouring = fromAbove(kVanilla, -120, kVanillaStream, {0.6F, 1.1F});
  pouring.sound = kPourSound;
  pouring.onReady = [this] { showHint(kPourHint); };
  pouring.onPour = [this] {
    unmixed_->run(fadeIn(kFillSeconds));
    // The milk goes in 1.8 seconds, just before the dough above it is fully there at 2.
    milk_->run(fadeOut(1.8F));
  };
  pouring.onGone = [this] { readyToStriMixture(); };
  offerPouring(*this, std::move(pouring));
}

void CookieMakeMixOthersScene::readyToStriMixture() {
  // The milk was already faded out during the vanilla, so once these are gone the unmixed dough is
  // what remains to be stirred.
  eggInBowl()->setOpacity(0);
  butterInBowl()->setOpacity(0);
  dryMix_->run(fadeOut(1));
  offerSpoon(unmixed_, kDough);
}

}  // namespace sweetshop
