/*
 * Lays out the map screen and handles the ways off it. A tap on an open level goes through
 * selectRoom, which opens the task card and makes that level current; the card's start button then
 * swaps the map for the hall. The medal wall, the colouring book and the stage celebration are
 * pushed instead, so the map stays beneath them. Buying a stage runs from the pot's button through
 * buyStage, which takes the payment, opens the level on the road and schedules both the next pot
 * and the celebration.
 */
#include "game/screens/map/MapScene.h"

#include "bridge/PXSpread.h"
#include "coloring/book/ColorinBooksScene.h"
#include "game/screens/MiniGameEntry.h"
#include "game/screens/Pointers.h"
#include "game/screens/StartScene.h"
#include "game/screens/hall/HallScene.h"
#include "game/screens/level/ShowTaskLayer.h"
#include "game/screens/level/UnlockNewScene.h"
#include "game/screens/map/LevelRoad.h"
#include "game/screens/map/StagePot.h"
#include "game/screens/medals/MedalScene.h"
#include "game/state/CoinService.h"
#include "game/state/GameService.h"
#include "game/state/GameSharedService.h"
#include "kit/Motions.h"
#include "kit/Sounds.h"
#include "kit/engagement/ChargingBoostNode.h"
#include "kit/engagement/RatingBarService.h"
#include "minigames/shell/MiniGameUtil.h"

namespace sweetshop {
namespace {

constexpr auto kBottomBar = "map/map_by.png";
constexpr auto kMapSign = "map/map_map.png";
constexpr auto kMedals = "ui/ui_frostcups.png";
constexpr auto kMiniGames = "map/map_minigame.png";
constexpr auto kColouring = "map/map_coloring.png";

Button* addBarButton(Node* bar, std::string_view picture, float x, Callback onTap) {
  Button* button = Button::create({.normal = picture, .priority = -128, .zoom = false, .onTap = std::move(onTap)});
  place(bar, button, {.at = {x, 0.4F}})->run(pulse(0.65F, 0.95F));
  return button;
}

}  // namespace

bool MapScene::init() {
  if (!PlayScene::init()) return false;

  TitleBarLayer* bar = addTitleBar(this, 500);
  bar->getLeftButton()->setVisible(true);
  bar->getLeftButton()->onTap([this] { backCallback(); });
  bar->getSkipButton()->setVisible(false);
  bar->getDailyTaskButton()->setVisible(false);
  bar->getMoreGamsButton()->setVisible(false);
  addCoinBag(VideoGetCoin::Place::kLow, this, 499);

  // The road opens its levels from the stage given here; a stage bought later reaches it through
  // openNextLevel.
  road_ = place(this, LevelRoad::create(coinService().getStage(), [this](int level) { selectRoom(level); }),
                {.at = kBottomCentre, .points = {0, 30}, .anchor = kBottomCentre});
  addBottomBar();
  place(this, lq::ChargingBoostNode::create(true), {.at = kCentreRight, .points = {-40, 0}, .z = 1000});
  return true;
}

void MapScene::addBottomBar() {
  Sprite* bar = place(this, kBottomBar, {.at = {0.5F, 0.1F}, .z = 498});
  place(bar, kMapSign, {.at = {0.2F, 0.4F}});
  Button* medals = addBarButton(bar, kMedals, 0.4F, [this] { gotoMedalScene(); });
  place(medals, NewMedalBadge::create(), {.at = {0.16F, 0.9F}});
  addBarButton(bar, kMiniGames, 0.6F, [this] { playMiniGame(); });
  addBarButton(bar, kColouring, 0.78F, [this] { playColorGame(); });
}

// The glide waits until the scene has finished entering; before that the road stands at the offset
// its constructor chose.
void MapScene::onEnterFinished() {
  road_->beginScrollViewAni();
  if (coinService().isShowRaingLayer()) {
    // Lowered before the prompt, so entering the map again does not ask again until the flag is
    // raised anew.
    coinService().setShowRaingLayer(false);
    lq::RatingBarService::showRating(0);
  }
}

void MapScene::selectRoom(int level) {
  // The card opens over a road that stands still.
  stopAllActions();
  road_->stopMoving();
  auto* card = taskCard_.open(this, ShowTaskLayer::create(), {.animated = false});
  // Without a card nothing below runs, so the current level and the progress in it stay as they
  // were.
  if (!card) return;
  playButtonSound();

  GameService& game = gameService();
  card->setPicture(level, game.getCurrentLevelByLevel(level), game.getCurrentNameAndAddressByLevel(level));
  card->getCancleButton()->onTap([this] { PopLayerClose(); });
  card->getNextButton()->onTap([this] { nextButtonCallback(); });
  // The level becomes current as soon as its card opens, not when it is started. The result board
  // later compares it with the highest stage to decide whether a win opens another. Clearing the
  // customer count and the skipped steps makes the level begin afresh.
  game.setCurrentLevel(level);
  game.setPeople(0);
  order().skippedSteps.clear();
}

void MapScene::PopLayerClose() {
  playButtonSound();
  taskCard_.close();
}

void MapScene::nextButtonCallback() {
  leave(this, [] {
    playButtonSound();
    stage().replace(HallScene::scene(), slideInFromRight(0.3F));
  });
}

void MapScene::backCallback() {
  leave(this, [] {
    playButtonSound();
    stage().replace(StartScene::scene(), fadeTransition(0.3F));
  });
}

void MapScene::gotoMedalScene() {
  leave(this, [] {
    // UnlockNewScene raises this flag when a stage brings a medal; going to the wall lowers it.
    gameService().setShowMedalNew(false);
    playButtonSound();
    stage().push(MedalScene::scene(false, false));
  });
}

void MapScene::playMiniGame() {
  playButtonSound();
  openMiniGames(this);
  PXSpread::flurryLogEventForApp("StartScene:MiniGameMainPage");
}

void MapScene::playColorGame() {
  leave(this, [] {
    order().willShowInmobi = true;
    playButtonSound();
    // The coin count is handed over before the book's scene is built on the next line.
    MiniGameUtil::setTotalCoins(coinService().getRemainCoins());
    stage().push(ColorinBooksScene::scene());
  });
}

// An earlier pot is dropped first, so pot_ stands for the only one on offer. The pot hangs in the
// road's container and therefore scrolls with the tiles.
void MapScene::showStagePot() {
  discard(pot_);
  pot_ = place(road_->container(), StagePot::create([this] { buyStage(); }),
               {.points = road_->onTile(StagePot::placeOnMap()), .z = 100});
}

void MapScene::buyStage() {
  playButtonSound();
  CoinService& wallet = coinService();
  // The coins are only checked here and are spent after the diamonds have gone through, so being
  // short of either costs nothing. With enough coins but too few diamonds, useDiamonds refuses and
  // the coins are still untouched.
  if (wallet.getRemainCoins() < wallet.getNeedCoins()) return titleBar()->showWarning(false);
  if (!wallet.useDiamonds(wallet.getNeedDiamonds())) return titleBar()->showWarning(true);
  wallet.useCoins(wallet.getNeedCoins());
  wallet.addStage();
  titleBar()->reloadCoins(false);

  // The pot removes itself once it has shrunk, so pot_ is cleared at once; otherwise the discard
  // in showStagePot would work on a node that is gone.
  std::exchange(pot_, nullptr)->dismiss();
  road_->openNextLevel();
  // At 0.9 seconds the old pot, which shrinks for 0.5, has left, and the new one comes before the
  // celebration at 1.3. The stage has already risen here: buying at stage 5 makes it 6, and no
  // further pot follows.
  if (wallet.getStage() <= StagePot::kLastStageOnSale) scheduleOnce("next pot", 0.9F, [this] { showStagePot(); });
  leaveAfter(this, 1.3F, [] { stage().push(UnlockNewScene::scene(), moveInFromBottom(0.3F)); });
}

}  // namespace sweetshop
