/*
 * Runs a worm through its stages: crawling, sprayed, asleep, carried, on the tray. The spray
 * starts it by coming near; from then on the button's own press, drag and release events drive it.
 * The order's draggedWormScar marks the worm under way, and the tray slides in and out with that
 * mark. The spray's touch, turned off when it is taken over, comes back once the worm has landed.
 */
#include "cleaning/ScarService.h"
#include "cleaning/dirt/Effects.h"
#include "cleaning/dirt/PlateSprite.h"
#include "cleaning/dirt/ScarSprite.h"
#include "game/state/GameSharedService.h"

namespace sweetshop {
namespace {

constexpr auto kWorm = "new/tool/ql_tool_czzl_1.png";
constexpr auto kArchedWorm = "new/tool/ql_tool_czzl_2.png";
constexpr auto kSleepingWorm = "new/tool/ql_tool_czzl_3.png";

}  // namespace

// A worm, which is sprayed and then carried to the tray by hand. The spray rests until it is there, so worms are dealt
// with one at a time.
class InsecticideScarSprite : public ScarSprite {
 public:
  // The picture is placed inside the button, so wormButton_ must stay declared before itemImage_.
  // Touch is off at first, or the worm could be carried away unsprayed.
  InsecticideScarSprite(const ScarInfo& info, Size table)
      : ScarSprite(info, table),
        wormButton_(place(this, make<WormButton>(), {.at = info.position, .rotation = info.rotation})),
        itemImage_(place(wormButton_, kWorm, {.anchor = kBottomLeft})) {
    itemImage_->run(forever(animate({kWorm, kArchedWorm}, 0.3F)));
    wormButton_->setSize(itemImage_->size());
    wormButton_->setZoomsOnPress(false);
    wormButton_->setTouchEnabled(false);
    wormButton_->on(ControlEvent::kDown, [this] { wormPressed(); });
    wormButton_->on(ControlEvent::kDrag, [this] { wormDragged(); });
    wormButton_->on(WormButton::kLetGo, [this] { wormReleased(); });
  }

 private:
  using WormButton = Carried<Pomeli::MovableButton>;

  void onToolDown(Vec2 /*point*/, ToolBarTool* /*tool*/) override {}

  // The spray acts within a box twice the worm's size. It travels for 0.3 s of the 0.5 s wait,
  // which leaves 0.2 s at the worm; the way home takes another 0.3 s, so the worm can be picked up
  // after 0.8 s.
  void onToolMoved(Vec2 point, ToolBarTool* tool) override {
    if (!Rect::around(getHintPositon(), wormButton_->size() * 2).contains(point)) return;
    sprayTool_ = tool;
    tool->run(takeOver(tool, toWorld(getHintPositon() + wormButton_->at(0.5F, -0.5F))));
    itemImage_->stopAllActions();
    itemImage_->setPicture(kSleepingWorm);
    run(after(0.5F, [this] { sendHome(sprayTool_, [this] { offerWorm(); }); }));
  }

  void offerWorm() {
    wormButton_->setMovable(true);
    wormButton_->setTouchEnabled(true);
    showHintHand();
  }

  bool isDragged() const { return order().draggedWormScar.get() == this; }

  void wormPressed() {
    hideHintHand(false);
    order().draggedWormScar = this;
    delegate()->scarProcessedStep(this, TrayStep::kSlideIn);
    // Beside the tray and one step above it, so that the worm is drawn over it.
    reparentInPlace(wormButton_, getPlateSprite()->parent(), getPlateSprite()->z() + 1);
  }

  // The worm leaves its parent before the tray adopts it, and wormButton_ keeps it alive in
  // between. The stars are placed after that, so they appear where it came to lie.
  void wormDragged() {
    PlateSprite* tray = getPlateSprite();
    if (!isDragged() || !tray->catches(wormButton_->worldBox().centre())) return;
    setFixed(true);
    wormButton_->setTouchEnabled(false);
    wormButton_->removeFromParent();
    tray->pushBackBtn(wormButton_);
    showerStars(tray->parent(), tray->toParent(wormButton_->worldBox().centre()));
    endDrag();
    delegate()->scarIsFixed(this);
    sprayTool_->setTouchEnabled(true);
  }

  // After a landing the mark is already cleared, so letting go does not pull the worm off the
  // tray. Otherwise it returns to its old spot, still touchable, for another try.
  void wormReleased() {
    if (!isDragged()) return;
    endDrag();
    place(scarService().getTableSprite(), wormButton_, {.points = getHintPositon(), .z = kDepth});
  }

  void endDrag() {
    order().draggedWormScar = nullptr;
    delegate()->scarProcessedStep(this, TrayStep::kSlideOut);
  }

  Ref<WormButton> wormButton_;
  Sprite* itemImage_;
  ToolBarTool* sprayTool_ = nullptr;
};

namespace {

const ScarRegister registration{createScar<InsecticideScarSprite>, kScarTypeInsecticide, kToolTypeInsecticide};

}  // namespace
}  // namespace sweetshop
