/*
 * Puts a coin counter and a close button above a table of offers. The table calls fillRow for each
 * row, and addOffer builds an offer's plate and ties its button to the action. The counter jumps
 * to the balance when the screen is entered, and counts its way there after a video. The warning
 * that there is no video is held by dialog_, through which it is opened and closed again.
 */
#include "game/screens/BuyCoinsScene.h"

#include "bridge/PXSpread.h"
#include "game/screens/Currency.h"
#include "game/screens/MiniGameEntry.h"
#include "kit/KrLanguages.h"
#include "kit/Sounds.h"

namespace sweetshop {
namespace {

constexpr auto kCounterPlate = "hall/hall_jb_1.png";
constexpr auto kClose = "ui/ui_bgx.png";
constexpr auto kHeader = "hall/hall_shop.png";
constexpr auto kRowPlate = "hall/hall_buybg.png";
constexpr auto kRowButton = "hall/hall_an_1.png";
constexpr auto kVideoIcon = "ui/ui_add2.png";
constexpr auto kGamesIcon = "ui/ui_minigame.png";

// The order is that of the rows from the top down. kRowCount has to stay last, as it gives the
// table its number of rows.
enum Row { kHeaderRow, kVideoRow, kGamesRow, kRowCount };

void addOffer(Node* row, const char* icon, const char* title, const char* subtitle, Callback onTap) {
  constexpr Vec2 kIndent{60, 0};
  Sprite* plate = place(row, kRowPlate, {.at = kCentre});
  place(plate, icon, {.at = kCentreLeft, .points = {4, 0}, .anchor = kCentreLeft, .z = 1});
  place(plate, Label::create(localized(title), {.size = 13, .color = {25, 25, 25}}),
        {.at = {0, 0.65F}, .points = kIndent, .anchor = kCentreLeft});
  const Label* promise = place(plate, Label::create(localized(subtitle), {.size = 14, .color = {95, 95, 95}}),
                               {.at = {0, 0.25F}, .points = kIndent, .anchor = kCentreLeft});
  // The coin follows the end of the subtitle, whose width changes with the language: a text 50
  // wide that starts at 60 puts it at 112.
  place(plate, kCoinIcon,
        {.points = promise->position() + Vec2{promise->width() + 2, 0}, .anchor = Vec2{0, 0.47F}, .scale = 0.8F});

  Button* button =
      place(plate, Button::create({.normal = kRowButton, .onTap = playButtonSound}), {.at = {0.82F, 0.45F}});
  button->onTap(std::move(onTap));
}

}  // namespace

Scene* BuyCoinsScene::scene() { return Scene::with(make<BuyCoinsScene>()); }

void BuyCoinsScene::pushOver(Node* screen) {
  leave(screen, [] { stage().push(scene(), moveInFromBottom(0.3F)); });
}

bool BuyCoinsScene::init() {
  if (!PlayScene::init()) return false;
  addShopWall();

  Sprite* counter = place(this, kCounterPlate, {.z = 50});
  counter->setPosition({0.6F * counter->width(), height() - 0.7F * counter->height()});
  coinLabel_ = place(counter, CoinCounter::create(18), {.at = kCentre});

  Button* close = Button::create({.normal = kClose, .priority = -127, .onTap = [this] { closeButtonCallback(); }});
  // The offset depends on the button's own size, so the button is created before it is placed.
  place(this, close, {.at = kTopRight, .points = {-close->width() / 2 - 10, -close->height() / 2 - 10}});

  const TableRows rows{.count = kRowCount, .height = 70, .fill = [this](Node* row, int index) { fillRow(row, index); }};
  // The height is taken from coinLabel_, which must exist by now: a label 20 high leaves 48 free.
  // TableView's init fills the rows, possibly before table_ is assigned, so fillRow must not use
  // table_.
  table_ = place(this, TableView::create({width(), height() - 2.4F * coinLabel_->height()}, rows), {.z = 1});
  return true;
}

void BuyCoinsScene::fillRow(Node* row, int index) {
  if (index == kHeaderRow) {
    place(row, kHeader, {.at = kCentre});
  } else if (index == kVideoRow) {
    addOffer(row, kVideoIcon, "WATCH VIDEOS", "Bonus: 2", [this] { watchVideo(); });
  } else {
    addOffer(row, kGamesIcon, "Play Games", "Earn more coins.", [this] { openMiniGames(this); });
  }
}

void BuyCoinsScene::onEnter() {
  PlayScene::onEnter();
  // The balance may have changed since the label was created, so each entry reads it again.
  coinLabel_->showBalance();
}

void BuyCoinsScene::watchVideo() {
  if (PXSpread::isCBVideoReady()) {
    PXSpread::showCBVideo();
  } else {
    showNoVideoWarning();
  }
}

void BuyCoinsScene::videoDismissNext(int type) {
  // Comes first because the count heads for the balance as it is when the count starts.
  PlayScene::videoDismissNext(type);
  if (type == 1) coinLabel_->countToBalance();
}

void BuyCoinsScene::showFbFinishedPopLayer() {
  coinLabel_->countToBalance();
  table_->reload();
}

void BuyCoinsScene::showNoVideoWarning() {
  // Opened on the parent, so the warning is a sibling of this layer and not a child.
  auto* warning = dialog_.open(parent(), WarningPopLayer::create(), {.size = size()});
  // The slot may give no warning back, and then there is nothing to fill in.
  if (!warning) return;
  warning->setTitle(localized("Get Free Coins!"));
  warning->setPicture("Sorry! No free offers at this time, check back later!");
  warning->onEitherButton([this] { buyPopLayerClose(); });
  // Both buttons got the same handler, so the one that is left still closes the warning.
  warning->getOKButton()->setVisible(false);
}

void BuyCoinsScene::buyPopLayerClose() {
  playButtonSound();
  dialog_.close();
}

void BuyCoinsScene::closeButtonCallback() {
  leave(this, [] {
    playButtonSound();
    // Popping uncovers the screen that this one was pushed over.
    stage().pop();
  });
}

}  // namespace sweetshop
