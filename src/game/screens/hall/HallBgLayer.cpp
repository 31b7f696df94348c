/*
 * Builds the hall from floor, door, shelf and buttons, and moves the line of customers across it.
 * setAllPeopleSprites fills queue_ with those still to be served, the front one being the customer
 * whose order is played. doEnterHallAnimation and doLeaveHallAnimation then move the sprites in
 * queue_, the latter also taking the front one out. The customers are children of the floor, so
 * their positions are in its coordinates and scale with it.
 */
#include "game/screens/hall/HallBgLayer.h"

#include <algorithm>

#include "game/state/GameService.h"
#include "game/state/GameSharedService.h"
#include "game/state/HallService.h"
#include "kit/KrUtilities.h"
#include "kit/Motions.h"
#include "kit/widgets/Digits.h"

namespace sweetshop {
namespace {

constexpr auto kFloor = "hall/normal/ui_floor.jpg";
constexpr auto kDoor = "hall/normal/ui_door.png";
constexpr auto kShelf = "hall/hall_bg.png";
constexpr auto kAlbum = "hall/hall_bx.png";
constexpr auto kCountBadge = "hall/hall_an.png";
constexpr auto kUpgradeBoard = "hall/hall_upgraded.png";
constexpr auto kUpgrade = "hall/hall_upgrade.png";
constexpr auto kLevelWord = "hall/hall_level.png";
constexpr auto kLevelDigits = "hall/hall_level_";
constexpr auto kFreeCoins = "hall/hall_freecoins_3.png";
constexpr auto kFreeCoinsPressed = "hall/hall_freecoins_4.png";
constexpr auto kGlint = "hall/hall_gy.png";

constexpr float kQueueY = 0.43F;
constexpr int kFirstCustomerDepth = 15;
constexpr int kShelfRows = 3;
constexpr int kShelfColumns = 5;

using Status = PeoplePortSprite::Status;

}  // namespace

HallBgLayer::HallBgLayer() : floor_(place(this, kFloor, {.at = kCentre})) {
  // Comes before the door is placed, because the door is a child of the layer and gets its
  // position through the floor's transform, scale included.
  floor_->setScale(KrUtilities::calculateFillScaleTimes(floor_->size()));
  addAlbumButton();
  place(this, kDoor, {.points = floor_->transform().apply(floor_->at(0.94F, 0.543F)), .z = 1});
  addUpgradeBoard();
  addVideoCoinButton();
  addShelf();
  reloadLevelInfo();
}

void HallBgLayer::addAlbumButton() {
  albumButton_ = place(floor_, Button::create({.normal = kAlbum}), {.at = {0.235F, 0.7F}, .anchor = kBottomCentre});
  Sprite* badge = place(albumButton_, kCountBadge, {.at = {0.78F, 0.8F}});
  place(badge, Label::create(std::to_string(gameService().getPhotosCount()), {.size = 14}), {.at = {0.45F, 0.55F}});
}

void HallBgLayer::addUpgradeBoard() {
  Sprite* board = place(this, kUpgradeBoard, {.anchor = Vec2{0, 0.2F}, .z = 3, .visible = false});
  upgradeButton_ = place(board, Button::create({.normal = kUpgrade}), {.at = {0.28F, 0.58F}});
  upgradePrice_ = place(upgradeButton_, Label::create("", {.size = 12}), {.at = {0.55F, 0.32F}});
  place(board, kLevelWord, {.at = {0.68F, 0.45F}});
  levelDigits_ = place(board, Node::create());
  // Gives the empty node the board's size, so that digit positions given as shares mean the same
  // as on the board. Holding the digits apart lets reloadLevelInfo clear them without touching the
  // rest.
  levelDigits_->setSize(board->size());
}

void HallBgLayer::addVideoCoinButton() {
  videoCoinButton_ = place(this, Button::create({.normal = kFreeCoins, .pressed = kFreeCoinsPressed, .zoom = false}),
                           {.at = kBottomRight, .anchor = kBottomRight, .z = 3});
  place(videoCoinButton_, kGlint, {.at = {0.23F, 0.65F}})->run(glimmer(0.6F));
  place(videoCoinButton_, kGlint, {.at = {0.82F, 0.6F}})->run(glimmer(0.75F));
}

void HallBgLayer::addShelf() {
  constexpr Rect kShowcase{0.131F, 0.525F, 0.755F, 0.412F};
  Sprite* shelf = place(this, kShelf, {.at = {0.5F, 0.41F}, .anchor = Vec2{0.51F, 1}, .z = 2});
  for (const GoodsInfo& goods : gameService().getAllGoodsInfo()) {
    const int shelfRow = goods.id / kShelfColumns;
    const auto row = static_cast<float>(shelfRow);
    const auto column = static_cast<float>(goods.id % kShelfColumns);
    // Ids count from the top left, five to a row. Id 7 gives row 1 and column 2, and so the cell
    // at (0.5, 0.5), the middle of the showcase. Ids 0 to 14 fill it; 15 would land below.
    const Vec2 cell = kShowcase.at({(column + 0.5F) / kShelfColumns, 1 - (row + 0.5F) / kShelfRows});
    Sprite* picture = place(shelf, goods.image, {.at = cell});
    place(picture, goods.plateImage, {.at = kBottomCentre, .anchor = Vec2{0.44F, 0}});
  }
}

void HallBgLayer::reloadLevelInfo() {
  constexpr Vec2 kFirstDigit{0.84F, 0.45F};
  // The old digits go first, or the new level would be drawn over them.
  levelDigits_->removeAllChildren();
  // Levels count from 0 but are shown from 1. The clamp keeps the shown number between 1 and 99,
  // which fits the two digit places.
  placeDigits(levelDigits_, kLevelDigits, std::clamp(hallService().getCurrentLevel(), 0, 98) + 1,
              {.single = kFirstDigit, .tens = kFirstDigit, .units = {0.9F, 0.45F}});
  upgradePrice_->setText(std::to_string(hallService().getCoinsForUpgrade()));
}

// Slot 0 is the middle of the floor and each further slot lies a quarter of its width to the left,
// so slot 2 is on the left edge and slot 3 beyond it.
Vec2 HallBgLayer::slot(int index) const { return floor_->at(0.5F - 0.25F * static_cast<float>(index), kQueueY); }

PeoplePortSprite* HallBgLayer::addCustomer(const LevelOrder& order, int index, Vec2 position) {
  return place(floor_, PeoplePortSprite::create(order.customer),
               {.points = position, .z = kFirstCustomerDepth - index});
}

// Places customers by their rank, their distance from the one now being served. If getPeople() is
// 2, order 0 is skipped, order 1 walks out, order 2 goes to slot 0 and order 3 to slot 1. With
// directly set nobody walks and the one just served is left out. queue_ is not emptied here, so it
// must be empty on entry.
void HallBgLayer::setAllPeopleSprites(const std::vector<LevelOrder>& orders, bool directly) {
  const int current = gameService().getPeople();
  int index = 0;
  for (const LevelOrder& each : orders) {
    const int rank = index - current;
    if (rank == -1 && !directly) {
      PeoplePortSprite* served = addCustomer(each, index, slot(0));
      // The target lies a full customer width past the floor's right edge, so that the sprite is
      // out of sight when it stops.
      served->run(sequence(delay(0.5F), moveTo(1.5F, floor_->at(1, kQueueY) + served->at(1, 0))));
    } else if (rank >= 0) {
      PeoplePortSprite* waiting = addCustomer(each, index, slot(rank));
      queue_.emplace_back(waiting);
      if (!directly) {
        const bool arriving = current == 0;
        // The first customers of all come in together from beyond the left edge; later on, each
        // starts one slot behind and moves up.
        waiting->setPosition(arriving ? floor_->at(-0.1F, kQueueY) : slot(rank + 1));
        // Each rank starts half a second after the one before. Rank 2 waits 1.5 seconds when
        // arriving and 2 otherwise, which leaves the served customer time to set off.
        waiting->run(sequence(delay(0.5F * static_cast<float>(rank) + (arriving ? 0.5F : 1)), moveTo(1, slot(rank))));
      }
      // Has to follow emplace_back, because takeOrder works on queue_.front().
      if (rank == 0) takeOrder(each);
    }
    ++index;
  }
}

void HallBgLayer::takeOrder(const LevelOrder& placed) {
  // Set first, since playingGoods() on the next line depends on it.
  gameService().setPlayingGoodsId(placed.goodsId());
  const GoodsInfo& goods = gameService().playingGoods();
  // The cast drops any fraction of the price.
  order().payment = static_cast<int>(goods.price);
  queue_.front()->setOrderFileName(goods.image);
  queue_.front()->setStatus(Status::kOrdering);
}

// Expects the customers to stand in their slots already, as setAllPeopleSprites leaves them with
// directly set.
void HallBgLayer::doEnterHallAnimation() {
  for (const Ref<PeoplePortSprite>& customer : queue_) {
    // The target is read before the next line moves the customer away; the other way round, the
    // walk would end where it starts. On a floor 1000 wide, a customer 100 wide goes back 550, so
    // the one at 500 starts from -50.
    customer->run(moveTo(1.5F, customer->position()));
    customer->setX(customer->x() - (floor_->width() + customer->width()) / 2);
  }
  startFirstOrderAfter(1.5F);
}

void HallBgLayer::doLeaveHallAnimation(Callback leaveHallFinished) {
  // With nobody in line nothing moves and leaveHallFinished is not called.
  if (queue_.empty()) return;
  PeoplePortSprite* leaving = queue_.front();
  // Taken out now, so that the next customer is the front for the moves below. The sprite itself
  // stays on the floor until removeSelf, which runs after the callback.
  queue_.erase(queue_.begin());
  leaving->setStatusAnimated(Status::kIdle);
  leaving->run(sequence(delay(0.5F), moveTo(1.2F, {floor_->width() + leaving->width() / 2, leaving->y()}),
                        call(std::move(leaveHallFinished)), removeSelf()));

  int rank = 0;
  // The rest move up once the delay is over, the new front to slot 0. They arrive at 1.5 + 0.3 =
  // 1.8 seconds, when the next order begins.
  for (const Ref<PeoplePortSprite>& customer : queue_) customer->run(sequence(delay(1.5F), moveTo(0.3F, slot(rank++))));
  startFirstOrderAfter(1.8F);
}

void HallBgLayer::startFirstOrderAfter(float seconds) {
  run(after(seconds, [this] {
    // The line is checked when the time is up, as it may have emptied since the call.
    if (!queue_.empty()) queue_.front()->setStatusAnimated(Status::kOrdering);
  }));
}

void HallBgLayer::doAlbumAnimation() {
  const float lean = 0.01F * albumButton_->width();
  // Two actions run side by side, one on scale and one on skew. Each cycle ends at scale 1 or skew
  // 0, so the button finishes in its normal shape.
  albumButton_->run(easeInOut(1.8F, repeat(4, sequence(scaleTo(0.25F, 1.05F), scaleTo(0.25F, 1)))));
  albumButton_->run(easeInOut(1.5F, repeat(3, sequence(skewTo(0.15F, lean, 0), skewTo(0.15F, 0, 0),
                                                       skewTo(0.15F, -lean, 0), skewTo(0.15F, 0, 0)))));
}

}  // namespace sweetshop
