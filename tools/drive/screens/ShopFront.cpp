/*
 * Opens and plays the screens around a level, from the start page through map, hall and cleaning
 * intro to the unlock page, and sets up their widgets one at a time. Openers that depend on an
 * order place it before they build the scene. Most of the work is in playing the map, which
 * repeats one small decision until the screen is left. Several widgets take their content from the
 * level orders of the player's current stage, so they change with the saved stage.
 */
#include <algorithm>

#include "app/AppConfig.h"
#include "drive/Screens.h"
#include "engine/core/Clock.h"
#include "game/screens/StartScene.h"
#include "game/screens/hall/GuideIndicatorSprite.h"
#include "game/screens/hall/HallBgLayer.h"
#include "game/screens/hall/HallScene.h"
#include "game/screens/hall/SelectLevelTipLayer.h"
#include "game/screens/hall/UpGradePopLayer.h"
#include "game/screens/level/ShowTaskLayer.h"
#include "game/screens/level/SuccessOrFailLayer.h"
#include "game/screens/level/UnlockNewScene.h"
#include "game/screens/map/MapScene.h"
#include "game/screens/map/StagePot.h"
#include "game/state/CoinService.h"
#include "game/state/GameSharedService.h"
#include "kit/engagement/ChargingBoostNode.h"
#include "kit/engagement/DailyTaskButton.h"
#include "kit/engagement/LQBonusMenuItem.h"
#include "kit/engagement/LQ_BonusLayer.h"
#include "kit/engagement/MoreGamesButton.h"
#include "kit/engagement/RatingBarService.h"

// From the start screen to the cleaning, and from the end of a level back to the map.
namespace sweetshop::drive {
namespace {

// The pointer itself is captured, so pass text that lives as long as the table, such as a literal.
Routine leaveBy(const char* button) {
  return [button](Player& player) { player.leaveBy(button); };
}

// The highest open level's card leads on. The level may be scrolled away or lie behind the bottom bar: the road is
// dragged until it shows between the bars. A child may have opened a card, or be closing one.
void playMap(Player& player) {
  // Matches cards that are scrolled away or covered too, because their position is needed to know
  // which way to drag.
  const Query openLevel = picture("map/map_gkd_?.png").evenOutOfSight();
  const Query start = picture("ui/ui_jstart.png").inside(ofClass("ShowTaskLayer"));
  const Condition left = player.left();
  const auto goOn = [&] {
    // An open task card comes first, since the road behind it need not be touched. Tapping stops
    // when the map is left or the button goes; if the card was merely closed, the next round
    // starts afresh.
    if (player.sees(start)) return player.tapUntil(start, [&] { return left() || !player.sees(start); });
    const auto level = player.find(openLevel);
    const auto bar = player.find("map/map_by.png");
    // Without both the card and the bar there is nothing to measure against, so this round does
    // nothing and the next one looks again.
    if (!level || !bar) return;
    const float low = bar->box.top();
    // The usable band ends at 85% of the window's height and starts at the top edge of the bottom
    // bar; y grows upwards.
    const float high = player.window(0, 0.85F).y;
    const float middle = level->centre().y;
    // Being inside the band is not enough: the card must also be really in sight, as the query
    // above finds hidden ones.
    if (player.sees(same(*level)) && middle > low && middle < high) {
      player.tap(same(*level));
      // Gives the task card up to half a second to show its start button, and stops waiting as
      // soon as it does. Without the pause the next round could tap the level again while the card
      // is still opening.
      for (int steps = kStepsPerSecond / 2; steps > 0 && !player.sees(start); --steps) player.step();
      return;
    }
    const Vec2 from = player.window(0.5F, 0.5F);
    const float reach = 0.3F * player.window(0, 1).y;
    // Drags the card towards the middle of the band, by at most 30% of the window's height. With a
    // window 1000 high and a bar top at 100, the band is 100 to 850 and its middle 475. A card at
    // 1200 asks for -725 and gets -300; if the road follows the drag, the card is at 900, and the
    // next drag brings it to 600, inside the band.
    player.drag(from, from + Vec2{0, std::clamp((low + high) / 2 - middle, -reach, reach)}, 0.5F);
    // Lets the road settle before the next round measures the card again.
    player.wait(1);
  };
  player.repeatUntil(left, goOn, "the level's card to lead on");
}

// The hall may also open the medal wall by itself.
void playHall(Player& player) { player.leaveBy(picture("ui/ui_next_1.png") | "ui/ui_next.png" | "ui/ui_retry.png"); }

Scene* openHall(int goods) {
  orderInHall(goods);
  return HallScene::scene();
}

Scene* openCleaningIntro(int goods) {
  using enum SelectLevelTipLayer::Kind;
  constexpr int kOvenScene = 3;
  orderAtCleaning(goods);
  // Reads the order that the call above has just placed, so the two cannot be swapped. A
  // cleanSceneType of 3 gives kOvenAndTable, any other value kTable.
  return SelectLevelTipLayer::scene(order().cleanSceneType == kOvenScene ? kOvenAndTable : kTable);
}

const ScreenTable screens{
    {.name = "StartScene", .open = [](int) { return StartScene::scene(); }, .play = leaveBy("ui/ui_start1.png")},
    {.name = "MapScene", .open = [](int) { return MapScene::scene(); }, .play = playMap},
    {.name = "HallScene", .open = openHall, .play = playHall},
    {.name = "SelectLevelTipLayer", .open = openCleaningIntro, .play = leaveBy("ui/ui_smjm_jx_1.png")},
    {.name = "UnlockNewScene",
     .open = [](int) { return UnlockNewScene::scene(); },
     .play = leaveBy("ui/ui_jbbzjm_ok_1.png"),
     .over = "HallScene"},
};

// The widgets show the level of the player's stage.
const std::vector<LevelOrder>& stageOrders() { return gameService().getCurrentLevelByLevel(coinService().getStage()); }

void addTaskCard(Node* layer) {
  const int level = coinService().getStage();
  // The orders and the name both come from the same stage number, so the card's parts agree.
  place(layer, ShowTaskLayer::create())
      ->setPicture(level, stageOrders(), gameService().getCurrentNameAndAddressByLevel(level));
}

void addResultBoard(Node* layer) {
  const std::vector<LevelOrder>& orders = stageOrders();
  std::vector<CustomerResult> results;
  results.reserve(orders.size());
  for (const LevelOrder& each : orders) {
    // One result per order, in the same sequence, so the two lists line up by index. The cast
    // drops any fraction of the price: 12.75 would become 12.
    results.push_back({true, static_cast<int>(gameService().getGoodsInfoById(each.goodsId()).price)});
  }
  place(layer, SuccessOrFailLayer::create())->setPicture(orders, results);
}

void addRoom(Node* layer) {
  HallBgLayer* room = place(layer, HallBgLayer::create());
  room->setAllPeopleSprites(stageOrders(), false);
  // It is the button's parent that is switched on, since a node inside a hidden parent is not
  // drawn.
  room->getUpgradeButton()->parent()->setVisible(true);
}

void addUpgradeNews(Node* layer) {
  // Stays empty when there are no new goods, and the layer is then still shown with an empty list.
  std::vector<Sprite*> arrivals;
  for (const GoodsInfo& goods : gameService().getNewGoodsInfo()) arrivals.push_back(Sprite::create(goods.image));
  place(layer, UpGradePopLayer::create())->FoodsUnlock(arrivals);
}

void addBonusButton(Node* layer) {
  auto* item = LQBonusMenuItem::create({.normal = "ui/b1.png", .selected = "ui/b2.png", .disabled = "ui/b3.png"});
  layer->addChild(Menu::create({item}));
}

void addGuideArrow(Node* layer) {
  place(layer, GuideIndicatorSprite::create(GuideIndicatorSprite::Direction::kDown), {.at = kCentre})->runJumpAction();
}

// Through the service, above every scene, as the map asks for it: its buttons close it there. The configuration's
// switch is on only for the asking.
void showRatingDialog(Node* /*layer*/) {
  AppConfig* config = AppConfig::getInstance();
  const bool wasOn = config->getIsRatingPage();
  config->setIsRatingPage(true);
  lq::RatingBarService::showRating(true, 0);
  // Puts back the earlier value rather than false, so a configuration that already had the switch
  // on keeps it on.
  config->setIsRatingPage(wasOn);
}

void addMoreGames(Node* layer) {
  place(layer, MoreGamesButton::create(), {.at = kCentre, .visible = true})->startAnimation();
}

const WidgetTable widgets{
    {"ShowTaskLayer", addTaskCard},
    {"SuccessOrFailLayer", addResultBoard},
    {"HallBgLayer", addRoom},
    {"UpGradePopLayer", addUpgradeNews},
    {"StagePot",
     [](Node* layer) {
       place(layer, StagePot::create({}), {.at = {0.4F, 0.4F}});
     }},
    {"GuideIndicatorSprite", addGuideArrow},
    {"LQBonusMenuItem", addBonusButton},
    {"LQ_BonusLayer", [](Node* layer) { layer->addChild(LQ_BonusLayer::create()); }},
    {"RatingBarLayer", showRatingDialog},
    {"ChargingBoostNode", [](Node* layer) { place(layer, lq::ChargingBoostNode::create(false), {.at = kCentre}); }},
    {"DailyTaskButton",
     [](Node* layer) { place(layer, DailyTaskButton::create(), {.at = kCentre})->startAnimation(); }},
    {"MoreGamesButton", addMoreGames},
};

const InterruptionTable prompts{
    {ofClass("lq::RatingBarLayer"), [](Player& player) { player.tap("rating/ui_later_2.png"); }}};

}  // namespace
}  // namespace sweetshop::drive
