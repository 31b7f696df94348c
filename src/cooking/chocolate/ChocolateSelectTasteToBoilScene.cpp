/*
 * Melts the chocolate pieces in a pot once the dial on the stove is turned. Starting the dial
 * lights the heat and fades solid pieces into melted chocolate; when it stops, bubbling is heard
 * and the next step is offered a second later. The pictures of the chocolate follow the cake's
 * flavour.
 */
#include "cooking/chocolate/ChocolateSelectTasteToBoilScene.h"

#include "cooking/chocolate/ChocolateBakeChocolateMixtureScene.h"
#include "cooking/chocolate/ChocolatePourChocolateJamOnCake.h"
#include "cooking/chocolate/Flavour.h"
#include "cooking/kit/MicroWaveSwitchSptrite.h"

namespace sweetshop {
namespace {

constexpr auto kStove = "uiall/uiall_lz.png";
constexpr auto kPot = "uiall/uiall_gz.png";
constexpr auto kPieces = "mudtorte/xz/xz_qklt_";
constexpr auto kMelted = "mudtorte/xz/xz_qklj_";
const std::vector<std::string> kHeat{"mudtorte/xz/xz_mh_1.png", "mudtorte/xz/xz_mh_2.png"};
constexpr auto kBubblingSound = "sound/fry.mp3";

constexpr Vec2 kOnStove{0.5F, 0.34F};
constexpr Vec2 kInPot{0.5F, 0.45F};
// Counted from 1 upwards, back to front: the heat, at 3, shows above the stove but behind the pot
// at 4, and the pieces, at 6, cover the melted chocolate.
enum Depth { kDialDepth = 1, kStoveDepth, kHeatDepth, kPotDepth, kMeltedDepth, kPiecesDepth };

constexpr float kDialMaximum = 120;

}  // namespace

ChocolateSelectTasteToBoilScene::ChocolateSelectTasteToBoilScene()
    : StepScene({.background = kTablecloth,
                 .skipKey = 3,
                 .back = afterAPause(&ChocolateBakeChocolateMixtureScene::scene),
                 .next = afterAPause(&ChocolatePourChocolateJamOnCake::scene)}) {}

bool ChocolateSelectTasteToBoilScene::init() {
  if (!StepScene::init()) return false;
  place(bottomLayer(), kStove, {.at = kOnStove, .z = kStoveDepth});
  // Anchored at 0.57 of its width instead of the middle, so the pot sits a little to the left of
  // the stove's centre.
  place(bottomLayer(), kPot, {.at = kOnStove, .anchor = Vec2{0.57F, 0.5F}, .z = kPotDepth});
  pieces_ = place(bottomLayer(), inCakeFlavour(kPieces), {.at = kInPot, .z = kPiecesDepth});

  auto* dial = place(bottomLayer(), MicroWaveSwitchSptrite::stoveSwitch(kDialMaximum),
                     {.at = kBottomCentre, .anchor = kBottomCentre, .z = kDialDepth});
  dial->setDelegate({.didStartRunning = [this] { didStartRunning(); }, .didStopRunnin = [this] { didStopRunnin(); }});

  showHint("move_switch", kCentre)->fadeIn();
  // Needed for onTouchesBegan, which takes the hint away at the first touch anywhere, not just on
  // the dial.
  setTouchEnabled(true);
  return true;
}

void ChocolateSelectTasteToBoilScene::onTouchesBegan(Touches /*touches*/) { hint()->setVisible(false); }

void ChocolateSelectTasteToBoilScene::didStartRunning() {
  loops().playOnce(kSwitchOnSound);
  // Melted chocolate takes 3 seconds to appear and the pieces 2.5 to vanish. They overlap, so the
  // pot does not look empty in between.
  place(bottomLayer(), inCakeFlavour(kMelted), {.at = kInPot, .z = kMeltedDepth, .opacity = 0})->run(fadeIn(3));
  pieces_->run(fadeOut(2.5F));

  Sprite* heat = place(bottomLayer(), kHeat.front(), {.at = kOnStove, .z = kHeatDepth, .opacity = 0});
  heat->run(fadeIn(0.3F));
  // Run beside the fade as an action of its own, because it repeats without end while the fade
  // stops after 0.3 seconds.
  heat->run(forever(animate(kHeat, 0.3F)));
}

void ChocolateSelectTasteToBoilScene::didStopRunnin() {
  loops().play(kBubblingSound);
  // The pause lets the bubbling be heard before the way on appears.
  run(after(1, [this] { showNextItem(); }));
}

}  // namespace sweetshop
