/*
 * Tips a pot of melted chocolate over the cake and brings out the glaze beneath a spreading
 * puddle. init() makes the cake with its glaze unseen, then offers the pot; pouring starts
 * spreadChocolate(), the end of the pour drops the puddle, and the pot's exit offers the next
 * step. The finished cake is passed on to the decorating scene.
 */
#include "cooking/chocolate/ChocolatePourChocolateJamOnCake.h"

#include "cooking/chocolate/ChocolateDecorateScene.h"
#include "cooking/chocolate/ChocolateSelectTasteToBoilScene.h"
#include "cooking/chocolate/Flavour.h"
#include "cooking/kit/Pouring.h"

namespace sweetshop {
namespace {

constexpr auto kPot = "mudtorte/tj/tj_pot.png";
constexpr auto kPotFront = "mudtorte/tj/tj_pot_front.png";
// This and the three below are only the start of a name; inCakeFlavour makes the picture name from
// it.
constexpr auto kChocolateInPot = "mudtorte/tj/tj_jam_";
constexpr auto kStreamFirst = "mudtorte/tj/tj_jam_juice_";
constexpr auto kStreamSecond = "mudtorte/tj/tj_jam_juicer_";
constexpr auto kPuddle = "mudtorte/tj/tj_jam_jam_";

constexpr float kPourSeconds = 3;

}  // namespace

ChocolatePourChocolateJamOnCake::ChocolatePourChocolateJamOnCake()
    : StepScene({.background = kKitchenWall,
                 .skipKey = 4,
                 .back = afterAPause(&ChocolateSelectTasteToBoilScene::scene),
                 .next = afterAPause([this] { return ChocolateDecorateScene::scene(cake_); })}) {}

bool ChocolatePourChocolateJamOnCake::init() {
  if (!StepScene::init()) return false;
  addCounter();
  cake_ = GlazedCake::ofTheOrder();
  cake_.moveInto(bottomLayer());
  // The glaze is in place from the start but transparent, so the pour has only to fade it in.
  cake_.glaze->setOpacity(0);
  showHint(kPourHint);
  readyToPourChocolateJam();
  return true;
}

void ChocolatePourChocolateJamOnCake::readyToPourChocolateJam() {
  // The pot hangs 1.1 sponge heights above the sponge's position: for a sponge 200 high at 100,
  // that is 320. onReady uses pot_, which is assigned from this call's result, so it must not run
  // before the call returns.
  pot_ = offerPouring(
      *this, {.picture = kPot,
              .placement = {.at = {0.7F, 0}, .points = {0, cake_.sponge->y() + 1.1F * cake_.sponge->height()}, .z = 5},
              .pouringAngle = -60,
              .stream = {.frames = {inCakeFlavour(kStreamFirst), inCakeFlavour(kStreamSecond)},
                         .placement = {.at = {0, 0.72F}, .anchor = Vec2{0.2F, 1}, .z = 3, .rotation = 60},
                         .cycles = 5,
                         .fadeInSeconds = 0.5F,
                         .flowsWhileFadingIn = true},
              .turnBackSeconds = 0.3F,
              .onReady = [this] { pot_->tipArrow()->setPosition(pot_->position() - pot_->at(0.15F, 0.1F)); },
              .onPour = [this] { spreadChocolate(); },
              .onPoured = [this] { discard(puddle_); },
              .onGone = [this] { showNextItem(); }});
  // The chocolate lies between the pot and its front wall. Its 50 degrees nearly cancel the pot's
  // -60 when the pot tips.
  place(pot_, inCakeFlavour(kChocolateInPot), {.at = {0.5F, 0.64F}, .z = 1, .rotation = 50});
  place(pot_, kPotFront, {.anchor = kBottomLeft, .z = 2});
}

void ChocolatePourChocolateJamOnCake::spreadChocolate() {
  puddle_ = place(cake_.sponge, inCakeFlavour(kPuddle), {.at = {0.5F, 0.7F}, .scale = 0, .opacity = 0});
  puddle_->run(spawn(fadeIn(kPourSeconds), scaleTo(kPourSeconds, 1.5F)));
  // One second of waiting and two of fading match kPourSeconds, so the glaze is complete as the
  // puddle reaches full size. Change them together, or discarding the puddle may uncover a
  // half-faded glaze.
  cake_.glaze->run(sequence(delay(1), fadeIn(2)));
}

}  // namespace sweetshop
