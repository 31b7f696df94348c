/*
 * Runs the scene where the player cleans a table with a shelf of tools, one tool for each kind of
 * dirt. Tool gestures go to the scars, which report back when they are fixed; a finished kind
 * unlocks the next tool, and finishing them all shows the forward button. Both ways out ask first
 * and then open the settlement board, whose buttons retry, give up or go on. The shared order
 * carries the table's type from one scene to the next, so it must be set before the scene is
 * replaced.
 */
#include "cleaning/CleanDirtyScene.h"

#include <algorithm>

#include "cleaning/ScarService.h"
#include "cleaning/dirt/PlateSprite.h"
#include "game/screens/Pointers.h"
#include "game/screens/dialogs/AccountLayer.h"
#include "game/screens/hall/HallScene.h"
#include "game/screens/hall/PeoplePortSprite.h"
#include "game/screens/shop/BuyFoodsScene.h"
#include "game/state/GameService.h"
#include "game/state/GameSharedService.h"
#include "kit/KrUtilities.h"
#include "kit/Sounds.h"

namespace sweetshop {
namespace {

constexpr auto kShelf = "new/tool/ql_tool_gjl.png";
constexpr auto kServingTable = "new/tool/ql_bg_1_2.png";
constexpr auto kStove = "new/tool/ql_bg_2_2.png";
constexpr auto kWishBubble = "hall/hall_1.png";
constexpr auto kItemDoneSound = "sound/onedown.mp3";
constexpr auto kAllDoneSound = "sound/alldown.mp3";

// These order the scene's own children: the tray passes above the table, and the shelf above both.
// Scars are children of the table, so their depths count only inside it.
constexpr int kRoomDepth = -2;
constexpr int kTableDepth = 1;
constexpr int kTrayDepth = 52;
constexpr int kShelfDepth = 100;
constexpr int kQuestionDepth = 100;
constexpr int kSettlementDepth = 1000;

constexpr Transition kOnward = slideInFromRight(0.3F);

using GoodsType = GoodsInfo::GoodsType;

// An order's cleaning is worth 35 coins, whether it has one table or two.
std::array<int, CleanDirtyScene::kToolCount> coinsPerTool(GoodsType goods, SceneInfo::SceneType table) {
  // Goods with a single table get 5 + 5 + 5 + 20 = 35 at once.
  if (goods != GoodsType::kCookie && goods != GoodsType::kChocolateCake) return {5, 5, 5, 20};
  // True for cookies in the kitchen and for chocolate cake at the other table. That table pays 3 +
  // 3 + 3 + 14 = 23 and its partner 4 x 3 = 12, together 35.
  const bool richerTable = (table == SceneInfo::kKitchen) == (goods == GoodsType::kCookie);
  return {3, 3, 3, richerTable ? 14 : 3};
}

}  // namespace

bool CleanDirtyScene::init() {
  if (!PlayScene::init()) return false;
  // showPelple changes this type before it opens the second table, so the same scene class serves
  // both.
  levelInfo_ = ScarService::getNewLevelInfoOfSceneType(static_cast<SceneInfo::SceneType>(order().cleanSceneType));
  logInfo("m_levelNum=%d", levelInfo_.sceneType);
  // The order outlives the scene, so a pointer left from an earlier table would refer to a scar
  // that is gone.
  order().draggedWormScar = nullptr;

  addControls();
  addRoom();
  addToolShelf();
  addTable();
  plateSprite_ = place(this, PlateSprite::create(), {.at = {0, 0.2F}, .z = kTrayDepth, .visible = false});
  // Waits one full width to the left, where the slide-out also ends.
  plateSprite_->setX(-plateSprite_->width());
  return true;
}

void CleanDirtyScene::addControls() {
  TitleBarLayer* bar = addTitleBar(this);
  PulsingButton* miniGames = bar->getDailyTaskButton();
  PulsingButton* moreGames = bar->getMoreGamsButton();
  miniGames->setPosition({width() - miniGames->width() / 2, 0.7F * height()});
  moreGames->setPosition({moreGames->width() / 2, 0.7F * height()});
  for (PulsingButton* button : {miniGames, moreGames}) button->keepInside(Rect::of(size()));

  bar->getSkipButton()->setVisible(false);
  bar->getSkipCleanButton()->setVisible(true);
  // Both ways out lead to the same settlement; only the question differs.
  bar->getSkipCleanButton()->on(ControlEvent::kDown, [this] { askToSettle(&WarningPopLayer::skipTools); });
  bar->getRightButton()->on(ControlEvent::kDown, [this] { askToSettle(&WarningPopLayer::passAllTools); });
  addCoinBag(VideoGetCoin::Place::kLowest, this);
}

void CleanDirtyScene::addRoom() {
  if (levelInfo_.background.empty()) return;
  Sprite* room = place(this, levelInfo_.background, {.at = kCentre, .z = kRoomDepth});
  // Scaled to fill the screen, whatever its shape.
  room->setScale(KrUtilities::calculateFillScaleTimes(room->size()));
}

void CleanDirtyScene::addToolShelf() {
  Node* holder = place(this, Node::create(), {.at = kBottomCentre, .anchor = Vec2{0.5F, 0.05F}, .z = kShelfDepth});
  Sprite* shelf = place(holder, kShelf);
  holder->setSize(shelf->size());
  shelf->setPosition(holder->at(0.5F, 0.3F));

  toolsBar_ = place(holder, ItemsBarSprite::createWithSize({width(), 0.84F * shelf->height()}), {.at = {0.5F, 0.42F}});
  toolsBar_->setDelegate(this);
  toolsBar_->setAllItemsCount(kToolCount);
  toolsBar_->setItemsPerPage(kToolCount);
  // The bar gets its tools from itemsBarItemAtIndex, so delegate and counts are set first, and
  // toolAt is useful only afterwards.
  toolsBar_->reloadData();
  // The bag was made in addControls, which therefore has to run before this.
  coinBag()->restAbove(toolsBar_);
  // Starts at 1: the first tool is usable from the beginning, and scarIsFixed frees the others one
  // by one.
  for (int slot = 1; slot < std::ssize(levelInfo_.scarTypes); ++slot) toolAt(slot)->setCanUse(false);
}

void CleanDirtyScene::addTable() {
  const bool inKitchen = levelInfo_.sceneType == SceneInfo::kKitchen;
  Sprite* table = place(this, inKitchen ? kStove : kServingTable,
                        {.at = {0.5F, inKitchen ? 0.65F : 0.56F}, .anchor = kTopCentre, .z = kTableDepth});
  if (!inKitchen) scarService().setTableSprite(table);

  for (const auto& [type, items] : levelInfo_.scars) {
    for (const ScarInfo& item : items) {
      ScarSprite* scar = ScarSprite::genScarSpriteWithType(type, item, table->size());
      // A type may yield no sprite; such an item is skipped and does not hold up its kind.
      if (!scar) continue;
      scar->setDelegate(this);
      scarSprites_[type].push_back(place(table, scar, {.at = kCentre, .z = ScarSprite::kDepth + item.zOrder}));
    }
  }
}

Node* CleanDirtyScene::itemsBarItemAtIndex(ItemsBarSprite* /*bar*/, int index) {
  // Fewer kinds of dirt than slots leave the remaining slots without a tool.
  if (index >= std::ssize(levelInfo_.scarTypes)) return nullptr;
  // Where a kind of dirt accepts several tools, the first one goes on the shelf.
  const ToolType type = getToolTypesOfScarType(levelInfo_.scarTypes[static_cast<size_t>(index)]).front();
  auto* tool = static_cast<ToolBarTool*>(Tool::genToolWithType(type, index));

  // Picking it up ends its pulse, or its way home.
  tool->on(ControlEvent::kDown, [tool] {
    tool->stopAllActions();
    tool->setScale(1);
  });
  // Ties tool events to one scar method. The handlers outlive this call, so they capture the tool
  // and the gesture by value.
  const auto route = [this, tool](ControlEvent events, Gesture gesture) {
    tool->on(events, [this, tool, gesture] { tellEveryScar(gesture, tool); });
  };
  route(ControlEvent::kDown, &ScarSprite::toolTouchDown);
  route(ControlEvent::kDrag, &ScarSprite::toolMoved);
  // Letting go includes a cancel, so scars also hear of it when the finger is taken away.
  route(ToolBarTool::kLetGo, &ScarSprite::toolTouchUp);
  route(ControlEvent::kValueChanged, &ScarSprite::toolTouchValueChanged);
  return tool;
}

ToolBarTool* CleanDirtyScene::toolAt(int slot) const {
  return static_cast<ToolBarTool*>(toolsBar_->getItemAtIndex(slot));
}

// Tells scars of all kinds, not just the tool's own, and leaves it to them to react. The tool's
// effect point is turned into world coordinates once, then into each scar's local ones.
void CleanDirtyScene::tellEveryScar(Gesture gesture, ToolBarTool* tool) {
  const Vec2 point = tool->toWorld(tool->getEffectPoint());
  for (const auto& [type, scars] : scarSprites_) {
    for (ScarSprite* scar : scars) (scar->*gesture)(scar->toLocal(point), tool);
  }
}

void CleanDirtyScene::scarProcessedStep(ScarSprite* scar, TrayStep step) {
  // Measured in tray widths: for a tray 500 wide, -1 ends at x = -500, out of view, and 0.2 at x =
  // 100.
  const auto slideTo = [this](float widths) {
    return easeInOut(1.5F, moveTo(0.7F, {widths * plateSprite_->width(), plateSprite_->y()}));
  };
  // Without this, a slide-out still running would pull against the new move and then hide a tray
  // that has just been called in.
  plateSprite_->stopAllActions();
  if (step == TrayStep::kSlideOut) return plateSprite_->run(sequence(slideTo(-1), hideSelf()));
  plateSprite_->setVisible(true);
  plateSprite_->run(slideTo(0.2F));
  scar->setPlateSprite(plateSprite_);
}

void CleanDirtyScene::scarIsFixed(ScarSprite* scar) {
  audio().playEffect(kItemDoneSound);
  const ScarType type = scar->getScarInfo().type;
  // The place in scarTypes is also the tool's slot and the index into kindDone_, so these must
  // keep the same order.
  const auto slot = static_cast<int>(std::ranges::find(levelInfo_.scarTypes, type) - levelInfo_.scarTypes.begin());
  // A stain or a fire is fixed as it begins to fade, and says so a second later: its kind is complete when the last
  // of its items has said so, and only then.
  reported_.insert(scar);
  bool& done = kindDone_[static_cast<size_t>(slot)];
  const auto isReported = [this](const ScarSprite* each) { return reported_.contains(each) && each->isDone(); };
  // With three stains, the first two reports stop here and the third goes on. The done flag stops
  // later reports from unlocking again.
  if (done || !std::ranges::all_of(scarSprites_[type], isReported)) return;
  done = true;

  // The last slot has no successor to unlock.
  if (slot + 1 < kToolCount) {
    toolAt(slot + 1)->setCanUse(true);
    toolsBar_->getItemAnimatiom(slot + 1);
  }
  // The flag was set above, so the last kind counts itself. The closing sound then replaces the
  // second item sound.
  if (std::ranges::all_of(kindDone_, std::identity{})) return showAllClean();
  audio().playEffect(kItemDoneSound);
}

void CleanDirtyScene::showAllClean() {
  audio().playEffect(kAllDoneSound);
  titleBar()->getSkipCleanButton()->setVisible(false);
  Button* forward = titleBar()->getRightButton();
  forward->setVisible(true);
  nextArrow_ = place(forward, noddingArrow(), {.at = {-0.4F, -0.6F}, .anchor = kTopRight, .rotation = 180});
}

// The member pointer selects which question the pop-up shows. Declining only closes it; agreeing
// opens the settlement, even with dirt left.
void CleanDirtyScene::askToSettle(void (WarningPopLayer::*question)()) {
  if (auto* warning = popLayer_.open(this, WarningPopLayer::create(), {.z = kQuestionDepth})) {
    (warning->*question)();
    warning->offerChoice([this] { PopLayerClose(); }, [this] { showSettlement(); });
  }
}

void CleanDirtyScene::PopLayerClose() {
  playButtonSound();
  popLayer_.close();
}

void CleanDirtyScene::showSettlement() {
  // Question and board share popLayer_, so the question is closed before the board opens.
  PopLayerClose();
  // The board may be reached with dirt left, when no arrow has been made.
  discard(nextArrow_);

  std::vector<AccountLayer::Task> tasks;
  const GoodsInfo& goods = gameService().playingGoods();
  // When the goods do not match the playing id, the board opens with no tasks.
  if (goods.id == gameService().getPlayingGoodsId()) {
    const auto coins = coinsPerTool(goods.type, levelInfo_.sceneType);
    for (size_t slot = 0; slot < levelInfo_.scarTypes.size(); ++slot) {
      // Unfinished kinds are listed too, with their flag false.
      tasks.push_back({toolAt(static_cast<int>(slot))->getIconName(), coins[slot], kindDone_[slot]});
    }
  }

  AccountLayer* board = popLayer_.open(this, AccountLayer::create(), {.z = kSettlementDepth});
  board->setPicture(tasks);
  board->getNextButton()->onTap([this] { showPelple(); });
  board->getRetryButton1()->onTap([this] { retryGame(); });
  board->getRetryButton2()->onTap([this] { retryGame(); });
  board->getGiveUpButton()->onTap([this] { giveUpGame(); });
}

void CleanDirtyScene::retryGame() {
  // cleanSceneType is untouched, so the new scene has the same type of table.
  leave(this, [] { stage().replace(scene(), kOnward); });
}

void CleanDirtyScene::giveUpGame() {
  leave(this, [] {
    // Settled before the hall is built, so that the hall starts from the new state.
    gameService().giveUpPeople(order().profit);
    stage().replace(HallScene::scene(), kOnward);
  });
}

void CleanDirtyScene::showPelple() {
  // If leaving is refused, nothing below happens: no coin reload, no change to the order, no
  // second scene.
  if (!beginLeaving(this)) return;
  titleBar()->reloadCoins(false);
  PopLayerClose();
  if (levelInfo_.sceneType != SceneInfo::kKitchen) return revealCustomer();

  // The kitchen is the first of two tables. Cookies go on to the worm table, other goods to the
  // torn one, and the order must say so before scene() builds it.
  const bool cookies = gameService().playingGoods().type == GoodsType::kCookie;
  order().cleanSceneType = cookies ? SceneInfo::kWormTable : SceneInfo::kTornTable;
  stage().replace(scene(), kOnward);
}

// The customer sits down behind the clean table and thinks of what they ordered.
void CleanDirtyScene::revealCustomer() {
  const std::vector<LevelOrder>& orders = gameService().getCurrentLevelInfo();
  const auto current = static_cast<size_t>(gameService().getPeople());
  // Past the end of the orders customer 1 is used: with five orders, index 5 falls back.
  const int number = current < orders.size() ? orders[current].customer : 1;

  Sprite* customer = place(this, customerBodyPicture(number), {.at = {0.5F, 0.6F}, .scale = 1.3F, .opacity = 0});
  Sprite* lips = place(customer, customerLipsPicture(number, 1), {.at = {0.463F, 0.61F}, .z = 2, .opacity = 0});
  for (Sprite* part : {customer, lips}) part->run(sequence(delay(0.5F), fadeIn(1)));

  // A child of the customer, as the goods picture is of the bubble, so they move and scale
  // together.
  Sprite* wish = place(customer, kWishBubble, {.at = {0.77F, 0.65F}, .anchor = Vec2{0.28F, 0.3F}, .scale = 0});
  place(wish, gameService().playingGoods().image, {.at = {0.45F, 0.67F}});
  wish->run(sequence(delay(1.5F), easeBounceOut(scaleTo(0.7F, 0.7F))));

  // The customer is fully visible at 0.5 + 1 = 1.5 seconds, when the bubble starts; that ends at
  // 2.2, leaving 0.8 seconds to see the wish.
  run(after(3, [] { stage().replace(BuyFoodsScene::scene(), kOnward); }));
}

}  // namespace sweetshop
