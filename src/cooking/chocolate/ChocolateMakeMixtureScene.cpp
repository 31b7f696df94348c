/*
 * Runs the mixing as a chain of callbacks, where the end of one step offers the next: flour,
 * cocoa, the sieve's exit, egg and butter, three tools in free order, then the spoon. What goes
 * into the bowl dry is collected in dryLayers_, so that the water can fade it all out while the
 * wet mixture fades in. Sugar, vanilla and water each report to onToolFinished, which opens the
 * spoon step when no tool is left.
 */
#include "cooking/chocolate/ChocolateMakeMixtureScene.h"

#include "cooking/chocolate/ChocolatePourChocolateMixtureScene.h"
#include "game/screens/shop/BuyFoodsScene.h"

namespace sweetshop {
namespace {

constexpr auto kSieve = "cl_sz.png";
constexpr auto kSugar = "mudtorte/jl/cl_bt.png";
constexpr auto kVanilla = "mudtorte/jl/cl_xcj.png";
constexpr auto kWater = "mudtorte/jl/cl_sh.png";
constexpr auto kSugarInBowl = "cl_mf_4.png";
constexpr auto kUnmixedBatter = "cl_mf_7.png";
constexpr auto kBatter = "cl_mf_8.png";

const std::vector<std::string> kSugarStream{"cl_bt_1.png", "cl_bt_2.png"};
const std::vector<std::string> kVanillaStream{"cl_xcj_1.png", "cl_xcj_2.png"};
const std::vector<std::string> kWaterStream{"cl_sh_1.png", "cl_sh_2.png"};

// Values left out count on from the one before: flour is 3 and cocoa 4. The unmixed batter lies
// beneath the dry layers and comes into view as they fade; the sieve and the tool in use stay
// above them.
enum Depth { kUnmixedDepth = 2, kFlourDepth, kCocoaDepth, kSugarDepth = 6, kSieveDepth = 8, kToolInUseDepth = 12 };

constexpr float kSoakSeconds = 1.8F;

}  // namespace

// One powder's way through the sieve. The heap picture is used twice, small in the sieve and then
// in the bowl at the given depth.
struct ChocolateMakeMixtureScene::Powder {
  std::string carton;
  std::vector<std::string> stream;
  std::string heap;
  int depth;
  float scaleInSieve;
};

ChocolateMakeMixtureScene::ChocolateMakeMixtureScene()
    : MixingStep({.background = kTablecloth,
                  .skipKey = 0,
                  .back = afterAPause(&BuyFoodsScene::scene),
                  .next = afterAPause(&ChocolatePourChocolateMixtureScene::scene)}) {}

bool ChocolateMakeMixtureScene::init() {
  if (!MixingStep::init()) return false;
  sieve_ = addToBowl(kSieve, kSieveDepth);
  readyToPourPowder();
  return true;
}

void ChocolateMakeMixtureScene::readyToPourPowder() {
  sift({"mudtorte/jl/cl_cl.png", {"cl_cl_1.png", "cl_cl_2.png"}, kFlourInBowl, kFlourDepth, 0.4F},
       [this] { readyToPourCocoaPowder(); });
}

void ChocolateMakeMixtureScene::readyToPourCocoaPowder() {
  sift({"mudtorte/jl/cl_kk.png", {"cl_kk_1.png", "cl_kk_2.png"}, "cl_kkf.png", kCocoaDepth, 0.5F},
       [this] { takeSieveAway(); });
}

// Pours one powder and calls then once its carton is gone. The powder is copied into onPour
// because the callers pass a temporary, which is destroyed long before the player pours.
void ChocolateMakeMixtureScene::sift(const Powder& powder, Callback then) {
  Pouring pouring = fromAbove(powder.carton, -90, powder.stream, {0.2F, 1});
  pouring.sound = kSprinkleSound;
  pouring.onReady = [this] { showHint(kPourHint); };
  pouring.onPour = [this, powder] { shakeSieve(powder); };
  pouring.onGone = std::move(then);
  offerPouring(*this, std::move(pouring));
}

void ChocolateMakeMixtureScene::shakeSieve(const Powder& powder) {
  // The sieve swings about the bowl's position and ends exactly there: 11 swings of 0.2 seconds
  // and a last 0.1 make 2.3 seconds.
  const Vec2 rest = bowl()->position();
  const Vec2 sway = sieve_->at(0.02F, 0);
  sieve_->run(sequence(repeat(11, sequence(moveTo(0.1F, rest + sway), moveTo(0.1F, rest - sway))), moveTo(0.1F, rest)));

  const float size = powder.scaleInSieve;
  // The heap pulses for 3 times 0.6 seconds and shrinks for 0.4, so it is gone after 2.2 seconds,
  // just before the sieve comes to rest. Flour, with a size of 0.4, pulses between 0.4 and 0.35.
  place(sieve_, powder.heap, {.at = kCentre, .scale = 0, .opacity = 0})
      ->run(sequence(spawn(fadeIn(0.6F), repeat(3, sequence(scaleTo(0.3F, size), scaleTo(0.3F, size - 0.05F)))),
                     spawn(fadeOut(0.4F), scaleTo(0.4F, 0)), removeSelf()));

  dryLayers_.emplace_back(addToBowl(powder.heap, powder.depth, 0))->run(fadeIn(2));
}

// Egg and butter are offered only after the sieve has moved out and been discarded, so it does not
// cover the bowl when they go in.
void ChocolateMakeMixtureScene::takeSieveAway() {
  sieve_->run(sequence(delay(0.2F), moveOut(sieve_), after(0.5F, [this] {
                         discard(sieve_);
                         offerEggAndButter({.onReady = [this] { showHint("move_eggs_and_butter"); },
                                            .onBothIn = [this] { readyToAddThreeTools(); }});
                       })));
}

void ChocolateMakeMixtureScene::readyToAddThreeTools() {
  // Egg and butter are both in by now. They join the dry layers so that soak() fades them too.
  dryLayers_.emplace_back(eggInBowl());
  dryLayers_.emplace_back(butterInBowl());
  unmixed_ = addToBowl(kUnmixedBatter, kUnmixedDepth, 0);

  showHint("three_material");
  addTool(kSugar, 0.5F, 0.2F, &ChocolateMakeMixtureScene::useSugar);
  addTool(kVanilla, 0.5F, 0.5F, &ChocolateMakeMixtureScene::useVanilla);
  addTool(kWater, 0.4F, 0.8F, &ChocolateMakeMixtureScene::useWater);
  // The tools ignore touches until their slide in has ended; the delay is the same constant that
  // times the slide.
  setToolsEnabled(false);
  run(after(kUtensilMoveSeconds, [this] { setToolsEnabled(true); }));
}

// Slides a tool in from one window width to the right of its home. The x is a fraction of the
// device width, so water, at 0.8, rests near the right edge. A touch takes the tool off the shelf
// and starts its step.
void ChocolateMakeMixtureScene::addTool(std::string_view picture, float scale, float x,
                                        void (ChocolateMakeMixtureScene::*use)()) {
  auto* tool = LQTouchableSprite::spriteWithFileName(picture);
  const Vec2 wayIn{windowSize().width, 0};
  const Vec2 home{x * kSizeDevice.width, overTheBowl().points.y + 0.4F * tool->height()};
  place(bottomLayer(), tool, {.points = home + wayIn, .z = kUtensilDepth, .scale = scale});
  tool->run(moveTo(kUtensilMoveSeconds, home));
  tool->setDelegate({.didStartMovingSprite = [this, tool, use] {
    tool->removeFromParent();
    std::erase(tools_, tool);
    // One tool at a time: the others stay locked until onToolFinished.
    setToolsEnabled(false);
    (this->*use)();
  }});
  tools_.emplace_back(tool);
}

void ChocolateMakeMixtureScene::setToolsEnabled(bool enabled) {
  for (LQTouchableSprite* tool : tools_) tool->setTouchEnabled(enabled);
}

// Half a bowl height above the bowl's position, in front of all that lies in the bowl.
Placement ChocolateMakeMixtureScene::overTheBowl() const {
  return {.points = bowl()->position() + bowl()->at(0, 0.5F), .z = kToolInUseDepth};
}

// The bottle on the shelf is replaced by a shaker with the same picture, turned upside down and
// raised by 0.3 of its height. It waits for a shake to start the sugar.
void ChocolateMakeMixtureScene::useSugar() {
  showHint("shake_sugar_bottle");
  auto* shaker = place(bottomLayer(), LQShakeAccelerateSprite::spriteWithFileName(kSugar), overTheBowl());
  shaker->setRotation(180);
  shaker->setY(shaker->y() + 0.3F * shaker->height());
  shaker->setDelegate({.startOrResumeShakeOutFlour = [this, shaker] { shakeSugar(shaker); }});
  shaker->setInputEnabled(true);
  shaker->startAccelerateTipAction();
}

void ChocolateMakeMixtureScene::shakeSugar(LQShakeAccelerateSprite* shaker) {
  // Input goes off first, so one use pours the sugar once however long the shaking lasts.
  shaker->setInputEnabled(false);
  shaker->stopAccelerateTipAction();
  hideHint();
  loops().play(kSprinkleSound);

  // Sugar dissolves at once in a batter that is already wet.
  if (!soaked_) dryLayers_.emplace_back(addToBowl(kSugarInBowl, kSugarDepth, 0))->run(fadeIn(1.2F));

  // Reports the tool as finished only once the shaker is upright, out of the way and removed, so
  // the next tool does not meet it over the bowl.
  const auto putAway = [this, shaker] {
    loops().stop(kSprinkleSound);
    shaker->run(
        sequence(rotateBy(1, -180), delay(0.1F), moveOut(shaker), removeSelf(), call([this] { onToolFinished(); })));
  };
  // The stream is a child of the upturned shaker, so its own 180 degrees turn it the right way up
  // again.
  place(shaker, kSugarStream.front(), {.at = {0.46F, 1}, .anchor = Vec2{0.5F, 0.9F}, .z = 1, .rotation = 180})
      ->run(sequence(flicker(kSugarStream, 0.2F, 3), after(0.5F, putAway), removeSelf()));
}

void ChocolateMakeMixtureScene::useVanilla() {
  showHint(kPourHint);
  offerPouring(*this,
               {.picture = kVanilla,
                .placement = overTheBowl(),
                .pouringAngle = -130,
                .moveSeconds = 0,
                .stream = {kVanillaStream, {.at = {0.5F, 1}, .anchor = Vec2{0.55F, 0.8F}, .z = -1, .rotation = 130}},
                .onGone = [this] { onToolFinished(); }});
}

// The water's pour, not its end, sets off soak(), so the batter changes while the stream is
// running.
void ChocolateMakeMixtureScene::useWater() {
  showHint(kPourHint);
  offerPouring(*this,
               {.picture = kWater,
                .placement = overTheBowl(),
                .moveSeconds = 0,
                .stream = {kWaterStream, {.at = {0.1F, 0.78F}, .anchor = Vec2{0.8F, 0.93F}, .z = 1, .rotation = 90}},
                .sound = kPourSound,
                .onPour = [this] { soak(); },
                .onGone = [this] { onToolFinished(); }});
}

void ChocolateMakeMixtureScene::soak() {
  // Sugar used after this adds no dry layer. Such a layer would miss the fade below and stay on
  // top of the batter.
  soaked_ = true;
  unmixed_->run(fadeIn(kSoakSeconds));
  // Same length as the batter's fade in, so one picture gives way to the other without a gap.
  for (Sprite* layer : dryLayers_) layer->run(fadeOut(kSoakSeconds));
}

// The spoon comes after the last of the three, whichever it is. Water has been used by then, so
// unmixed_ has been told to appear.
void ChocolateMakeMixtureScene::onToolFinished() {
  setToolsEnabled(true);
  if (tools_.empty()) offerSpoon(unmixed_, kBatter);
}

}  // namespace sweetshop
