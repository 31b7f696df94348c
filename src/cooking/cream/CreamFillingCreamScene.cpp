/*
 * Lets the player carry cream from the machine to the cup in a bag, as often as they like.
 * Dragging the bag to the machine fills it, and letting go turns the load into a portion on the
 * cup. `load_` tells whether the bag is full, and `portions_` collects what has been dropped, for
 * the next scene.
 */
#include "cooking/cream/CreamFillingCreamScene.h"

#include "cooking/cream/CreamColdStorageScene.h"
#include "cooking/cream/CreamOrnamentCreamScene.h"
#include "game/state/GameSharedService.h"

namespace sweetshop {
namespace {

constexpr auto kMachineBack = "rosefrostcup/bjl/bjl_bjw_2.png";
constexpr auto kCreamInMachine = "rosefrostcup/bjl/bjl_bjlw.png";
constexpr auto kMachineFront = "rosefrostcup/bjl/bjl_bjw_1.png";
constexpr auto kBag = "rosefrostcup/bjl/bjl_sz_2.png";
constexpr auto kBagFront = "rosefrostcup/bjl/bjl_sz_1.png";

constexpr ItemSet kCups{.count = 10,
                        .thumbnails = "rosefrostcup/sl/rq/sl_rq_rqh_%d.png",
                        .flags = {DuvuzArIAP::isCreamIAPCup, DuvuzArIAP::setCreamIAPCup},
                        .kind = CBPopLayer::Kind::kCream};

constexpr Vec2 kMachinePlace = kSizeDevice.at(0.3F, 0.53F);
constexpr Vec2 kBagHome = kSizeDevice.at(0.57F, 0.49F);

// In widths of the bag.
constexpr Vec2 kTip{0.1F, 0.1F};
constexpr float kLoadingReach = 0.15F;

}  // namespace

CreamFillingCreamScene::CreamFillingCreamScene()
    : PickerScene({.background = kKitchenWall,
                   .back = {.scene = &CreamColdStorageScene::scene, .sound = {}},
                   .next = {.scene = [this] { return CreamOrnamentCreamScene::scene(portions_); }, .sound = {}}}) {}

bool CreamFillingCreamScene::init() {
  if (!PickerScene::init()) return false;
  titleBar()->getRightButton()->setVisible(false);
  addCounter(0, 0);
  place(bottomLayer(), kMachineBack, {.points = kMachinePlace, .z = 1});
  place(bottomLayer(), kCreamInMachine, {.at = {0.285F, 0.585F}, .z = 2});
  place(bottomLayer(), kMachineFront, {.points = kMachinePlace, .z = 3});

  order().cupIndex = 0;
  cup_ = IceCreamCup::standIn(bottomLayer(), {0.6F, 0.25F});

  bag_ = place(bottomLayer(), LQTouchableSprite::spriteWithFileName(kBag),
               {.points = kBagHome, .anchor = kBottomLeft, .z = 11});
  place(bag_, kBagFront, {.at = kCentre, .z = 100});
  bag_->setDelegate({.didMoveSprite = [this] { loadAtTheMachine(); }, .didEndMovingSprite = [this] { releaseBag(); }});

  addUndoButton(
      0.22F * width(), [this] { RefreshCallback(); }, ControlEvent::kDown);
  addItemBar(kCups);
  return true;
}

// Replaces the scene with a new one, so undo takes away every portion, not just the last.
void CreamFillingCreamScene::RefreshCallback() {
  leave(this, [] { stage().replace(scene()); });
}

void CreamFillingCreamScene::loadAtTheMachine() {
  // The bag is anchored at its lower left corner. For one 300 wide at (600, 500) the tip is at
  // (630, 530), and it loads within 45 of the machine's place.
  const Vec2 tip = bag_->position() + kTip * bag_->width();
  // This runs on every move, so a bag that is already full must not be filled again.
  if (load_ || distance(tip, kMachinePlace) > kLoadingReach * bag_->width()) return;
  load_ = place(bag_, kPortionPicture, {.at = {0.23F, 0.41F}, .z = 2, .opacity = 0});
  load_->run(spawn(fadeIn(1), rotateBy(1, 30)));
}

void CreamFillingCreamScene::releaseBag() {
  if (load_) {
    // From the bag's coordinates to the cup's by way of the world's, so that the portion appears
    // exactly where the load was seen. The load must still be there for this, so it is discarded
    // afterwards.
    const Vec2 spot = cup_.back->toLocal(bag_->toWorld(load_->position()));
    portions_.emplace_back(place(cup_.back, LQTouchableSprite::spriteWithFileName(kPortionPicture), {.points = spot}));
    discard(load_);
    showerWithStars(bottomLayer());
    swapSkipForNext();
  }
  // Full or empty, the bag goes back to its place.
  bag_->setPosition(kBagHome);
}

}  // namespace sweetshop
