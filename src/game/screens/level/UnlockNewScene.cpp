/*
 * Celebrates the stage that the coin service holds as the highest, so that stage must be raised
 * before this scene is made. The backdrop turns from the start, while the star, the word, the
 * ribbon and the customer card wait off screen and come in after 0.3, 1.8, 2 and 2.5 seconds. The
 * OK button and the back key share closeButtonCallback, which takes this scene off the stack
 * before it chooses between the map and the medal wall.
 */
#include "game/screens/level/UnlockNewScene.h"

#include <algorithm>

#include "bridge/PXAD.h"
#include "game/screens/level/CustomerCard.h"
#include "game/screens/map/MapScene.h"
#include "game/screens/medals/MedalScene.h"
#include "game/state/CoinService.h"
#include "game/state/GameService.h"
#include "kit/Motions.h"
#include "kit/Sounds.h"
#include "kit/widgets/Digits.h"

namespace sweetshop {
namespace {

constexpr auto kQuarterOfRays = "ui/ui_js_bg1.png";
constexpr auto kQuarterOfFrame = "ui/ui_js_bg2.png";
constexpr auto kLevelWord = "ui/ui_leveld.png";
constexpr auto kStar = "ui/ui_xx.png";
constexpr auto kStarDigits = "ui/ui_levelsz_";
constexpr auto kRibbon = "ui/ui_ui_leveld_1.png";
constexpr auto kOk = "ui/ui_jbbzjm_ok_1.png";

constexpr Color kSky{105, 208, 224};

// Takes any skew back to zero on the way, which straightens the slanted word; the ribbon has none
// to lose.
ActionPtr swoopTo(Vec2 place, float wait) {
  return sequence(delay(wait), easeBackOut(spawn(moveTo(0.6F, place), skewTo(0.6F, 0, 0))));
}

// Five jumps and two full swings share the 1.5 seconds: a swing has four turns, so each of the
// eight takes 0.1875 seconds. The last turn ends at 0, leaving the star upright.
ActionPtr hopTo(Vec2 place, float height) {
  constexpr float kSeconds = 1.5F;
  constexpr float kSwing = kSeconds / 8;
  return easeSineIn(spawn(
      jumpTo(kSeconds, place, height, 5),
      repeat(2, sequence(rotateTo(kSwing, 10), rotateTo(kSwing, 0), rotateTo(kSwing, -10), rotateTo(kSwing, 0)))));
}

}  // namespace

bool UnlockNewScene::init() {
  if (!PlayScene::init()) return false;
  addBackdrop();
  addStageBanner(coinService().getStage());
  addCustomerCard(coinService().getStage());

  Button* ok = Button::create({.normal = kOk, .priority = -127, .onTap = [this] { closeButtonCallback(); }});
  popIn(place(this, ok, {.at = {0.5F, 0.2F}}), 2.8F, 0.2F);
  PXAD::showAD(false, true, 0);
  return true;
}

void UnlockNewScene::addBackdrop() {
  addChild(ColorLayer::create(kSky));
  const Vec2 half = size().centre();

  Node* rays = place(this, Node::create(), {.at = kCentre});
  for (const float turn : {0.0F, 90.0F, 180.0F, 270.0F}) {
    Sprite* quarter = place(rays, kQuarterOfRays, {.anchor = kBottomLeft, .rotation = turn});
    // Half the window's diagonal is the distance from the centre to a corner, so the turning rays
    // reach that far. A window of 360 by 480 gives 300, and a quarter 150 wide is doubled.
    quarter->setScale(half.length() / quarter->width());
  }
  rays->run(forever(rotateBy(1, 50)));

  // One picture serves all four corners: it is anchored at the centre and flipped by negative
  // scales. The larger ratio is used so that each quarter fills its part in both directions: half
  // a window of 160 by 240 and a picture of 160 by 160 give 1.5, not 1.
  for (const Vec2 mirror : {Vec2{1, 1}, Vec2{1, -1}, Vec2{-1, -1}, Vec2{-1, 1}}) {
    Sprite* quarter = place(this, kQuarterOfFrame, {.at = kCentre, .anchor = kBottomLeft});
    const float fill = std::max(half.x / quarter->width(), half.y / quarter->height());
    quarter->setScale(fill * mirror.x, fill * mirror.y);
  }
}

void UnlockNewScene::addStageBanner(int newStage) {
  Sprite* word = place(this, kLevelWord, {.at = {-0.5F, 0.8F}, .z = 1});
  word->setSkew({-0.35F * word->height(), 0});
  Sprite* star = place(this, kStar, {.at = {0, 0.8F}});
  star->setX(-0.6F * star->width());
  placeDigits(star, kStarDigits, newStage, {.single = kCentre, .tens = {0.4F, 0.5F}, .units = {0.6F, 0.5F}});
  Sprite* ribbon = place(this, kRibbon, {.at = {0, 0.72F}, .z = 3});
  ribbon->setX(-0.6F * ribbon->width());

  // Places word and star as a pair near the middle, the star overlapping the word's end by a fifth
  // of the word. With a width of 600, a star of 100 and a word of 200, wordX is 150 + 140 = 290
  // and starX is 290 + 60 + 50 = 400.
  const float wordX = (width() - star->width() - word->width()) / 2 + 0.7F * word->width();
  const float starX = wordX + 0.3F * word->width() + 0.5F * star->width();
  star->run(sequence(delay(0.3F), hopTo({starX, star->y()}, 0.3F * star->height())));
  word->run(swoopTo({wordX, word->y()}, 1.8F));
  ribbon->run(swoopTo({width() / 2, ribbon->y()}, 2));
}

void UnlockNewScene::addCustomerCard(int newStage) {
  auto* card = CustomerCard::create(gameService().getCurrentLevelByLevel(newStage),
                                    gameService().getCurrentNameAndAddressByLevel(newStage));
  place(this, card, {.at = {1.5F, 0.48F}, .z = 333});
  // The waggle repeats every 1.4 seconds and has to be last in the sequence, because it never
  // ends.
  card->run(sequence(delay(2.5F), CustomerCard::slideTo(at(0.5F, 0.48F)),
                     forever(sequence(rotateTo(0.1F, -3), rotateTo(0.2F, 3), rotateTo(0.1F, 0), delay(1)))));
}

void UnlockNewScene::closeButtonCallback() {
  // The function captures nothing and works through the global services, so it does not depend on
  // this scene after the pop.
  leave(this, [] {
    playButtonSound();
    stage().pop();
    if (gameService().IsNeedShowMedal(coinService().getStage()) == -1) {
      // The pop has uncovered the screen that opened this one, and the map takes that screen's
      // place.
      stage().replace(MapScene::scene(), crossFade(0.5F));
    } else {
      gameService().setShowMedalNew(true);
      stage().push(MedalScene::scene(true, true), moveInFromBottom(0.3F));
    }
  });
}

}  // namespace sweetshop
