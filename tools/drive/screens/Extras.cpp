/*
 * Shows the kit's extras one at a time, mostly on a layer handed in by the caller and with fruit
 * pictures as filling. The friend game ignores that layer: it prepares the recording host and the
 * app's settings, then asks its service to show itself. Function templates make several table
 * entries out of one function, for the three games and the two kinds of drop.
 */
#include "app/AppConfig.h"
#include "drive/RecordingHost.h"
#include "drive/Screens.h"
#include "kit/Layout.h"
#include "kit/extras/BaseLayer.h"
#include "kit/extras/DailyBonusNode.h"
#include "kit/extras/DropDiamondNode.h"
#include "kit/extras/FriendGameAdService.h"
#include "kit/extras/KrShopView.h"
#include "kit/extras/LQTouchableButton.h"
#include "kit/extras/ListScrollView.h"
#include "kit/extras/TestClipLayer.h"

namespace sweetshop::drive {
namespace {

using BonusType = lq::DailyBonusNode::BonusType;
using DropType = lq::DropDiamondNode::DropType;

// Wraps round after twelve pictures: index 0 gives picture 1, index 11 gives picture 12, and index
// 12 gives picture 1 again.
std::string fruit(int index) { return format("sl/sg/sl_sg_sg_%d.png", index % 12 + 1); }

// A fruit at each corner and edge.
void showBaseLayer(Node* layer) {
  auto* base = place(layer, make<lq::BaseLayer>());
  base->setBackground("ui_tcbg.jpg");
  int index = 0;
  // Pairs each edge node with the pin it stands for. The first element spells out std::pair
  // because the list's type is deduced from it; the rest are bare braces.
  for (const auto& [edge, pin] : {std::pair{base->scaleOnLeftBottom(1, ""), kBottomLeft},
                                  {base->scaleOnMiddleBottom(1, ""), kBottomCentre},
                                  {base->scaleOnRightBottom(1, ""), kBottomRight},
                                  {base->scaleOnLeftTop(1, ""), kTopLeft},
                                  {base->scaleOnMiddleTop(1, ""), kTopCentre},
                                  {base->scaleOnRightTop(1, ""), kTopRight}}) {
    // The pin is used twice, as the point on the device and as the fruit's own anchor, so a fruit
    // in a corner touches both sides and lies inside the window.
    place(edge, fruit(index++), {.points = kSizeDevice.at(pin), .anchor = pin});
  }
}

// As on a device whose host has that game to recommend.
template <int game>
void showFriendGame(Node* /*layer*/) {
  // The cast to a reference throws std::bad_cast unless the host is a RecordingHost. Its answers
  // are set before the service is asked to show anything.
  auto& recorder = dynamic_cast<RecordingHost&>(*host());
  recorder.answer("isFriendGamesHasAd", true);
  recorder.answer("getCurrentFriendGamesType", game);
  AppConfig::getInstance()->setIsFriendGame(true);
  auto* service = lq::FriendGameAdService::getInstance();
  service->showAD(false, lq::FriendGameAdService::ADPosition::kMiddleLeft);
  service->showAD(true, lq::FriendGameAdService::ADPosition::kMiddleLeft);
}

void showDailyBonus(Node* layer) { lq::DailyBonusNode::CreatDailyBonusBox(layer, BonusType::kOpensItself); }

void showDailyBonusBadge(Node* layer) {
  // Making the box begins the day; the badge is for later in it.
  make<lq::DailyBonusNode>(BonusType::kOpensItself);
  // The badge hangs on a picture of a box, not on the layer itself.
  lq::DailyBonusNode::CreatDailyBonusBox(place(layer, "ui/box1.png", {.at = kCentre}), BonusType::kTitleButton);
}

// As a template argument the type leaves a function of the one shape that the table takes.
template <DropType type>
void showDrop(Node* layer) {
  auto* drop = lq::DropDiamondNode::create();
  drop->setDropType(type);
  place(layer, drop, {.at = kCentre});
}

void showShopView(Node* layer) {
  place(place(layer, Layer::create()), KrShopView::spriteWithFileName("extensions/commonui/ui_dbj_1.png"),
        {.at = kCentre});
}

// More fruit than a window holds.
class FruitList final : public lq::ListScrollViewInterface {
 public:
  // At four to a row, 38 cells take ten rows, the last of them holding two.
  int cellCount(lq::ListScrollView* /*list*/) override { return 38; }
  int cellsPerRow(lq::ListScrollView* /*list*/) override { return 4; }
  Size marginSize(lq::ListScrollView* /*list*/) override { return {12, 0}; }
  Size cellSize(lq::ListScrollView* /*list*/) override { return {80, 80}; }
  Node* cellAtIndex(lq::ListScrollView* list, int index) override {
    return place(list, ButtonWidget::create({.normal = fruit(index)}));
  }
};

void showList(Node* layer) {
  // The list is handed a pointer to its source, so the source comes from immortal and not from a
  // local variable, which would be gone once this returns.
  layer->addChild(lq::ListScrollView::showListScrollView(&immortal<FruitList>(), layer->size()));
}

void showTouchableButton(Node* layer) {
  place(place(layer, lq::UILayer::create()), lq::LQTouchableButton::create(fruit(0)), {.at = kCentre});
}

const ScreenTable screens{{.name = "TestClipLayer", .open = [](int) { return TestClipLayer::scene(); }}};

const WidgetTable widgets{
    {"BaseLayer", showBaseLayer},
    {"FriendGameAdLayer", showFriendGame<0>},
    {"FriendGameFish", showFriendGame<1>},
    {"FriendGamePinwheel", showFriendGame<2>},
    {"DailyBonusNode", showDailyBonus},
    {"DailyBonusBadge", showDailyBonusBadge},
    {"DropDiamondNode", showDrop<DropType::kCoin>},
    {"DroppingDiamond", showDrop<DropType::kDiamond>},
    {"KrShopView", showShopView},
    {"ListScrollView", showList},
    {"LQTouchableButton", showTouchableButton},
};

}  // namespace
}  // namespace sweetshop::drive
