/*
 * Runs the hall between orders: init builds the bar and the room, and beginCallFunc follows after
 * a delay to open the result board or bring up the next button. A tap on that button begins the
 * order and leads to SelectLevelTipLayer, or to the medals when the recipe is not owned. Progress
 * lives in the game, coin and hall services, so replacing the hall with a new one picks up where
 * they stand. An upgrade is paid first and then redrawn behind a blackout, and the dialogs share
 * one slot.
 */
#include "game/screens/hall/HallScene.h"

#include "game/screens/AlbumScene.h"
#include "game/screens/BuyCoinsScene.h"
#include "game/screens/Pointers.h"
#include "game/screens/hall/BonusCorner.h"
#include "game/screens/hall/HallBgLayer.h"
#include "game/screens/hall/SelectLevelTipLayer.h"
#include "game/screens/hall/UpGradePopLayer.h"
#include "game/screens/level/SuccessOrFailLayer.h"
#include "game/screens/level/UnlockNewScene.h"
#include "game/screens/map/MapScene.h"
#include "game/screens/medals/MedalScene.h"
#include "game/state/CoinService.h"
#include "game/state/GameService.h"
#include "game/state/GameSharedService.h"
#include "game/state/HallService.h"
#include "kit/KrLanguages.h"
#include "kit/Sounds.h"
#include "minigames/shell/MiniGameSharedService.h"

namespace sweetshop {
namespace {

constexpr auto kMedalButton = "ui/ui_xzgh.png";
constexpr auto kMedal = "ui/ui_xzgh_1.png";
constexpr auto kBrokenOven = "hall/ui_bzt.png";
constexpr auto kBell = "sound/alldown.mp3";

// Until this delay is over the medal button takes no touches and the next button stays at scale 0.
// It is the same when the customers are put in place directly.
constexpr float kWalkInSeconds = 2.3F;
constexpr float kBlackoutSeconds = 0.3F;
constexpr int kGuestsPerMiniGame = 3;
constexpr auto kPrizeKey = "TOOL_2";

// With three orders the counts 0 to 2 keep the level going and 3 ends it. An empty list counts as
// over at once. std::ssize gives a signed size for the comparison.
bool isLevelOver() { return gameService().getPeople() >= std::ssize(gameService().getCurrentLevelInfo()); }

// Medals are numbered one above the goods: goods 4 needs medal 5.
bool ownsOrderedRecipe() { return gameService().getMedalbyIndex(gameService().getPlayingGoodsId() + 1); }

bool isOrderBaked() {
  const GoodsInfo::GoodsType type = gameService().playingGoods().type;
  return type == GoodsInfo::GoodsType::kChocolateCake || type == GoodsInfo::GoodsType::kCookie;
}

// Holds for every third guest, at the indices 2, 5, 8 and so on, and only while one of the two
// flags is set.
bool isMiniGameDue() {
  const GameService& game = gameService();
  return game.getCurrentPlayingAnimalIndex() % kGuestsPerMiniGame == kGuestsPerMiniGame - 1 &&
         (game.getMiniGameIsWaitForDone() || game.getMiniGameIsWaitForSkip());
}

void loadShowTime() { gameService().setMiniGameIsWaitForDone(false); }

}  // namespace

bool HallScene::init() {
  if (!PlayScene::init()) return false;
  // Starts fully transparent; only upgradeHall fades it in.
  blackout_ = place(this, ColorLayer::create(kBlack, 0), {.z = 1});
  addBar();
  addRoom();
  addMedalButton();
  scheduleOnce("begin", kWalkInSeconds, [this] { beginCallFunc(); });
  if (isMiniGameDue()) scheduleOnce("show time", 0.5F, loadShowTime);
  return true;
}

void HallScene::addBar() {
  TitleBarLayer* bar = addTitleBar(this);
  bar->getLeftButton()->setVisible(true);
  bar->getLeftButton()->onTap([this] { backCallback(); });
  // Shrunk to nothing until beginCallFunc lets it grow.
  bar->getRightButton()->setScale(0);
  bar->getRightButton()->onTap([this] { nextButtonCallback(); });
  bar->getSkipButton()->setVisible(false);
  addCoinBag(VideoGetCoin::Place::kHigh, this)->setVisible(false);
}

void HallScene::addRoom() {
  room_ = place(this, HallBgLayer::create());
  room_->getAlbumButton()->onTap([this] { albumCallback(); });
  room_->getUpgradeButton()->onTap([this] { upgradeHall(); });
  room_->getVideoCoinButton()->onTap([this] { scheduleOnce("bonus", 0.2F, BonusCorner::showBonusLayer); });
  room_->getVideoCoinButton()->setVisible(false);
  // The flag is read and cleared in one step, so a return from SelectLevelTipLayer places the
  // customers directly just once and the next hall has them walk in again.
  room_->setAllPeopleSprites(gameService().getCurrentLevelInfo(),
                             std::exchange(gameService().showPeopleDirectly, false));
  place(room_, BonusCorner::create([this] { titleBar()->reloadCoins(false); }), {.z = 1000});
}

void HallScene::addMedalButton() {
  medalButton_ = Button::create({.normal = kMedalButton, .priority = -138, .onTap = [this] { gotoMedalScene(); }});
  // beginCallFunc switches the touch on, so the medals cannot be opened before the hall has
  // settled.
  place(this, medalButton_, {.at = {0.12F, 0.06F}})->setTouchEnabled(false);
  place(medalButton_, kMedal, {.at = kCentre});
  place(medalButton_, NewMedalBadge::create(), {.at = {0.8F, 0.85F}});
}

void HallScene::onEnter() {
  PlayScene::onEnter();
  // purchaseFinished only notes the purchase, and the flags change here. Clearing the note as it
  // is read keeps a second entry of this scene from setting them again.
  if (std::exchange(miniGameUnlocked_, false)) {
    gameService().setMiniGameIsWaitForDone(false);
    gameService().setMiniGameIsWaitForSkip(true);
  }
}

void HallScene::beginCallFunc() {
  // Comes first, because once the count has reached the end of the list there is no further order
  // to offer.
  if (isLevelOver()) return showResultBoard();
  // There is no return here: the medals are pushed over the hall, and the lines below still
  // prepare the next button for when the player comes back.
  if (!ownsOrderedRecipe()) leave(this, [] { stage().push(MedalScene::scene(false, true)); });

  Button* next = titleBar()->getRightButton();
  next->setVisible(true);
  // Grows in from 0 once, then pulses for good in a cycle of 1.9 seconds: 1 at rest, 0.4 up and
  // down, 0.5 at rest.
  next->run(
      sequence(scaleTo(0.2F, 1), forever(sequence(delay(1), scaleTo(0.2F, 1.2F), scaleTo(0.2F, 1), delay(0.5F)))));
  place(next, noddingArrow(), {.at = {-0.8F, -0.25F}, .anchor = kTopRight, .rotation = 210});
  medalButton_->setTouchEnabled(true);
  audio().playEffect(kBell);
}

void HallScene::nextButtonCallback() {
  playButtonSound();
  order().beginCleaning(gameService().playingGoods());
  // Only baked goods show the broken oven first, which takes a second: 0.4 and 0.1 to pop up and
  // 0.5 to be seen.
  if (!isOrderBaked()) return gotoNextSceneCallBack();

  // A second tap on the next button during the banner would place another one and move on twice.
  setBarTouchEnabled(false);
  Sprite* banner = place(this, kBrokenOven, {.at = {1, 0.55F}, .z = 100, .scale = 0});
  // Half its own width in from the right edge: on a screen of 800 a banner of 200 gets x 700.
  banner->setX(width() - banner->width() / 2);
  banner->run(sequence(scaleTo(0.4F, 1.3F), scaleTo(0.1F, 1), after(0.5F, [this, banner] {
                         // Without the recipe the medals are only pushed on top and this hall is
                         // seen again, so the banner has to go and the bar has to work. With it,
                         // the whole scene is replaced.
                         if (!ownsOrderedRecipe()) banner->removeFromParent();
                         setBarTouchEnabled(true);
                         gotoNextSceneCallBack();
                       })));
}

void HallScene::gotoNextSceneCallBack() {
  // Tested at the moment of leaving, so a player who has got the recipe since beginCallFunc goes
  // straight on.
  if (!ownsOrderedRecipe()) return gotoMedalScene();
  leave(this, [] {
    using enum SelectLevelTipLayer::Kind;
    stage().replace(SelectLevelTipLayer::scene(isOrderBaked() ? kOvenAndTable : kTable), slideInFromRight(0.3F));
  });
}

void HallScene::setBarTouchEnabled(bool enabled) {
  for (Button* button : {titleBar()->getRightButton(), titleBar()->getCoinButton(), titleBar()->getLeftButton()}) {
    button->setTouchEnabled(enabled);
  }
}

void HallScene::gotoMedalScene() {
  leave(this, [] {
    gameService().setShowMedalNew(false);
    stage().push(MedalScene::scene(false, false));
  });
}

void HallScene::albumCallback() {
  playButtonSound();
  // With no photos yet the tap only makes its sound, and the guideline stays unfinished.
  if (gameService().getPhotosCount() == 0) return;
  gameService().setIsFinishedGuideline(GuidelineType::kAlbum, true);
  leave(this, [] { stage().replace(AlbumScene::scene(), slideInFromRight(0.3F)); });
}

void HallScene::backCallback() {
  // It is the result board that opens the next stage: leaving before it would throw a won level away.
  if (isLevelOver() && !resultBoard_.isOpen()) return;
  leave(this, [] {
    playButtonSound();
    stage().replace(MapScene::scene(), slideInFromLeft(0.3F));
  });
}

void HallScene::showResultBoard() {
  auto* board = resultBoard_.open(this, SuccessOrFailLayer::create(), {.animated = false});
  // The outcome is not looked at here: the board gets the orders and the level's data, and all
  // three of its buttons are bound either way.
  board->setPicture(gameService().getCurrentLevelInfo(), gameService().getCurrentLevelData());
  board->getNextButton()->onTap([this] { nextGame(); });
  board->getRetryButton()->onTap([this] { retryGame(); });
  board->getGiveUpButton()->onTap([this] { giveUpGame(); });
}

void HallScene::nextGame() {
  leave(this, [] {
    GameService& game = gameService();
    // After level 4 the stage has to be 5. The unlock flag is cleared only when that holds, since
    // && stops at a false left side; otherwise it stays set for later.
    if (coinService().getStage() == game.getCurrentLevel() + 1 && std::exchange(game.newStageUnlocked, false)) {
      stage().push(UnlockNewScene::scene(), moveInFromBottom(0.3F));
    } else {
      stage().replace(MapScene::scene(), slideInFromRight(0.3F));
    }
  });
}

void HallScene::retryGame() {
  leave(this, [] {
    // Both calls have to come before the new hall is made, which reads the orders as it is built.
    // With the old count of people it would find the level over and open the result board again.
    gameService().getCurrentLevelByLevel(gameService().getCurrentLevel());
    gameService().setPeople(0);
    stage().replace(HallScene::scene(), slideInFromRight(0.3F));
  });
}

void HallScene::giveUpGame() {
  leave(this, [] { stage().replace(MapScene::scene(), slideInFromRight(0.3F)); });
}

void HallScene::videoDismissNext(int type) {
  const int coins = coinsForVideo(type);
  auto* reward = coins > 0 ? dialog_.open(parent(), WarningPopLayer::create()) : nullptr;
  if (!reward) return;
  reward->setVideoReward(type);
  // The coins are added when a button is tapped, not when the dialog opens.
  reward->onEitherButton([this, coins] {
    PopLayerClose();
    coinService().addCoins(coins);
    titleBar()->reloadCoins(true);
  });
}

void HallScene::PopLayerClose() {
  playButtonSound();
  dialog_.close();
}

void HallScene::upgradeHall() {
  // While the blackout is running a further tap is ignored, so one upgrade cannot be paid for
  // twice.
  if (blackout_->actionCount() > 0) return;
  playButtonSound();
  gameService().setIsFinishedGuideline(GuidelineType::kUpgrade, true);

  const int price = hallService().getCoinsForUpgrade();
  // With a price of 500 and 320 coins left, the warning asks for 180.
  if (!coinService().useCoins(price)) return warnOfTooFewCoins(price - coinService().getRemainCoins());
  hallService().setCurrentLevel(hallService().getCurrentLevel() + 1);
  // The room is redrawn at full black, between the two fades, so the change itself is not seen.
  blackout_->run(sequence(fadeTo(kBlackoutSeconds, kOpaque), call([this] { upgradeHallProcessedCallback(); }),
                          fadeTo(kBlackoutSeconds, 0)));
}

void HallScene::warnOfTooFewCoins(int missing) {
  auto* warning = dialog_.open(parent(), WarningPopLayer::create());
  if (!warning) return;
  warning->setTitle(localized("No Enough Coins!"));
  warning->setPicture(localized("You Need %d Coins", missing));
  warning->getOKButton()->setVisible(false);
  warning->getCancleButton()->setVisible(true);
  warning->getCancleButton()->onTap([this] { PopLayerClose(); });

  Button* getMore = warning->getIncreaseCoinsButton();
  getMore->setVisible(true);
  // Centred on the board, as the OK button that would share the row is hidden.
  getMore->setX(getMore->parent()->width() / 2);
  getMore->onTap([this] {
    // Closed before the shop is pushed, so the warning is gone when the player returns.
    PopLayerClose();
    BuyCoinsScene::pushOver(this);
  });
}

void HallScene::upgradeHallProcessedCallback() {
  titleBar()->reloadCoins(false);
  room_->reloadLevelInfo();
  auto* news = dialog_.open(parent(), UpGradePopLayer::create());
  // Without a dialog only the announcement is lost: the level is already raised and the room
  // redrawn.
  if (!news) return;
  news->getCancleButton()->onTap([this] { PopLayerClose(); });
  std::vector<Sprite*> arrivals;
  // These have no parent yet; FoodsUnlock places them in its row in this order.
  for (const GoodsInfo& goods : gameService().getNewGoodsInfo()) arrivals.push_back(Sprite::create(goods.image));
  news->FoodsUnlock(arrivals);
}

void HallScene::playMiniGameToUnlock() {
  // Whole division numbers the games from 0: guest 2 gives 0, guest 5 gives 1 and guest 8 gives 2.
  gameService().setMiniGamePlayIndex(gameService().getCurrentPlayingAnimalIndex() / kGuestsPerMiniGame);
  MiniGamePropInfo* prize = MiniGamePropInfo::create();
  prize->keyName = kPrizeKey;
  miniGameService().setProp(prize);
}

void HallScene::skipMiniGame() {
  leave(this, [] {
    // Cleared before the new hall is made, whose init asks isMiniGameDue.
    gameService().setMiniGameIsWaitForSkip(false);
    stage().replace(HallScene::scene());
  });
}

}  // namespace sweetshop
