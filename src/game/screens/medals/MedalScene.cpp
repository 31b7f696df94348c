/*
 * Hangs the medals on a scrolling wall and runs the sale of one at a time. A key press, or the
 * automatic offer on entry, goes to IceButtonCallback, which stores selectedMedal_ and swells that
 * medal before showPop opens the dialog. Both ways of paying check ownership, charge, award the
 * medal and send an icon flying, and the end of that flight closes the dialog just as its close
 * button does. The steps after the choice rely on selectedMedal_, so it must not change while an
 * offer is under way.
 */
#include "game/screens/medals/MedalScene.h"

#include "bridge/PXAD.h"
#include "game/screens/Currency.h"
#include "game/screens/map/MapScene.h"
#include "game/screens/medals/MedalPictures.h"
#include "game/state/CoinService.h"
#include "game/state/GameService.h"
#include "game/state/GameSharedService.h"
#include "kit/Sounds.h"

namespace sweetshop {
namespace {

constexpr auto kWall = "ui/ui_xzjm.jpg";
constexpr auto kLevelTag = "ui/ui_xztb.png";
constexpr auto kKey = "ui/ui_xzunlock.png";
constexpr auto kClose = "ui/ui_bgx.png";

constexpr int kPriority = -127;
// Rounded up: 15 medals take 8 rows, the last holding a single one.
constexpr int kRows = (kMedalCount + 1) / 2;
constexpr float kTitleHeight = 50;
constexpr Placement kOnTheRibbon{.at = {0.5F, 0.25F}, .z = 1};
// Of the action with which a medal swells before its offer.
constexpr int kOpeningTag = 1;

}  // namespace

bool MedalScene::init() {
  if (!PlayScene::init()) return false;
  TitleBarLayer* bar = addTitleBar(this, 999);
  bar->getDailyTaskButton()->setVisible(false);
  bar->getMoreGamsButton()->setVisible(false);
  bar->getSkipButton()->setVisible(false);

  place(this, kWall, {.anchor = kBottomLeft, .z = 1})->setScaleY(1.12F);
  hangMedals();

  Button* close = Button::create(
      {.normal = kClose, .priority = kPriority, .zoom = false, .onTap = [this] { DelaycloseButtonCallback(); }});
  place(this, close, {.at = {0.94F, 0.95F}, .z = 333});
  return true;
}

void MedalScene::hangMedals() {
  ScrollView* wall = ScrollView::create({width(), height() - kTitleHeight}, ScrollDirection::kVertical);
  place(this, wall, {.at = kBottomCentre, .anchor = kBottomCentre, .z = 99});

  for (int index = 0; index < kMedalCount; ++index) {
    Sprite* medal = medalSprites_.emplace_back(makeMedal(index + 1));
    // Heights count from the bottom, so the first row gets the largest. Medal 1 has 7 rows below
    // it and its centre at 7.5 medal heights; medal 15 has none and stands at 0.5. The content
    // height below is taken from the first medal, which supposes that they are equally tall.
    const auto rowsBelow = static_cast<float>(kRows - 1 - index / 2);
    place(wall, medal,
          {.at = {index % 2 == 0 ? 0.25F : 0.75F, 0}, .points = {0, (rowsBelow + 0.5F) * medal->height()}});
  }
  wall->setContentSize({width(), kRows * medalSprites_.front()->height()});
  // Begins at the first row, which lies at the top of the content.
  wall->setOffset(wall->topOffset());
}

Sprite* MedalScene::makeMedal(int medal) {
  const int unlockLevel = gameService().getIceDataByLevel(medal).unlockLevel;
  Sprite* sprite = Sprite::create();
  // The level is tested before ownership, and reaching the unlock level exactly is enough for the
  // medal to be on offer.
  if (coinService().getStage() < unlockLevel) {
    sprite->setPicture(medalPicture(medal, MedalState::kLocked));
    Sprite* tag = place(sprite, kLevelTag, kOnTheRibbon);
    place(tag, Label::create(format("Lv.%d", unlockLevel), {.size = 20, .outline = kMedalOutline}),
          {.at = {0.5F, 0.7F}});
  } else if (!gameService().getMedalbyIndex(medal)) {
    sprite->setPicture(medalPicture(medal, MedalState::kAvailable));
    Button* key =
        Button::create({.normal = kKey, .priority = kPriority, .onTap = [this, medal] { IceButtonCallback(medal); }});
    place(sprite, key, kOnTheRibbon);
  } else {
    sprite->setPicture(medalPicture(medal, MedalState::kOwned));
    sprite->setScale(1.05F);
  }
  return sprite;
}

void MedalScene::onEnterFinished() {
  const int pending = gameService().IsNeedShowMedal(coinService().getStage());
  if (!autoShow_ || pending < 0) return;
  // Cleared so that the offer is not repeated when the wall is entered again. The pending value
  // counts from 0 and medals from 1, so a pending 2 offers medal 3.
  autoShow_ = false;
  scheduleOnce("offer", 0.5F, [this, pending] { IceButtonCallback(pending + 1); });
}

void MedalScene::IceButtonCallback(int medal) {
  // Asked before selectedMedal_ changes, so it concerns the medal chosen earlier. The tag covers
  // the 0.3 seconds of swelling, when the dialog does not exist yet; after that medalLayer_ itself
  // holds off another offer.
  if (medalLayer_ || selectedSprite()->hasAction(kOpeningTag)) return;
  PXAD::showAD(false, true, 0);
  selectedMedal_ = medal;
  selectedSprite()->run(sequence(scaleTo(0.3F, 1.1F), call([this] { showPop(); })), kOpeningTag);
}

void MedalScene::showPop() {
  medalLayer_ = place(this, MedalLayer::create(), {.z = 888});
  // Creates the dialog's buttons, so it has to come before they are bound.
  medalLayer_->setPicture(gameService().getIceDataByLevel(selectedMedal_));
  medalLayer_->getCancleButton()->onTap([this] { MedalLayerCloseButtonCallback(); });
  medalLayer_->getCoinButton()->onTap([this] { unLockByCoin(); });
  medalLayer_->getGemButton()->onTap([this] { unLockByGem(); });
}

void MedalScene::unLockByCoin() {
  // The dialog stays open for about a second while the icon flies, and this keeps another press
  // from charging again.
  if (gameService().getMedalbyIndex(selectedMedal_)) return;
  const int price = gameService().getIceDataByLevel(selectedMedal_).unlockPirce;
  // When the coins fall short the dialog stays open, and the title bar's buyCoinCallback takes
  // over.
  if (!coinService().useCoins(price)) return titleBar()->buyCoinCallback();
  awardMedal();
  showUlockAnimation(kCoinIcon, 0.75F, 0.25F);
}

void MedalScene::unLockByGem() {
  if (gameService().getMedalbyIndex(selectedMedal_)) return;
  const int price = priceInDiamonds(gameService().getIceDataByLevel(selectedMedal_));
  if (!coinService().useDiamonds(price)) return titleBar()->buyDiamondCallback();
  awardMedal();
  showUlockAnimation(kDiamondIcon, 0.25F, 0.75F);
}

// Called only after the payment has gone through; the counters are reloaded last.
void MedalScene::awardMedal() {
  gameService().setShowMedalNew(false);
  gameService().setMedalbyIndex(selectedMedal_, true);
  titleBar()->reloadCoins(false);
}

// The payment flies from its counter down to its price.
void MedalScene::showUlockAnimation(std::string_view icon, float fromAcross, float toAcross) {
  // In front of the dialog at 888. The flight ends at the height of MedalLayer's price buttons, a
  // fifth of the way up.
  flyingIcon_ = place(this, icon, {.at = {fromAcross, 0.9F}, .z = 10000});
  flyingIcon_->run(sequence(delay(0.3F), easeSineInOut(scaleTo(0.3F, 2)),
                            easeSineInOut(spawn(moveTo(0.35F, at(toAcross, 0.2F)), scaleTo(0.35F, 0.5F))),
                            call([this] { MedalLayerCloseButtonCallback(); })));
}

void MedalScene::MedalLayerCloseButtonCallback() {
  // Both the close button and the end of the flight lead here. Whichever comes first discards the
  // dialog, and a later call does nothing.
  if (!medalLayer_) return;
  discard(medalLayer_);
  discard(flyingIcon_);

  Sprite* medal = selectedSprite();
  // Ownership tells a purchase from a refusal. For a bought medal, removing the children takes the
  // key away before the picture changes.
  if (gameService().getMedalbyIndex(selectedMedal_)) {
    medal->removeAllChildren();
    medal->setPicture(medalPicture(selectedMedal_, MedalState::kOwned));
  }
  medal->run(sequence(delay(0.2F), scaleTo(0.3F, 1)));
  // Leaves the wall whether the medal was bought or declined.
  if (closesAfterOffer_) leaveAfter(this, 0.5F, [this] { popWall(); });
}

void MedalScene::DelaycloseButtonCallback() {
  order().willShowInmobi = true;
  leaveAfter(this, 0.6F, [this] { popWall(); });
}

void MedalScene::closeButtonCallback() {
  leave(this, [this] { popWall(); });
}

void MedalScene::popWall() const {
  playButtonSound();
  // The pop uncovers the scene beneath the wall; when the way leads back to the map, that scene is
  // the one replaced.
  stage().pop();
  if (backToMap_) stage().replace(MapScene::scene(), crossFade(0.5F));
}

}  // namespace sweetshop
