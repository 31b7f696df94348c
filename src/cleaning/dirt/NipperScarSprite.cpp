/*
 * Lets the nipper pull a nail and drop it on the tray in one held movement. The nipper itself
 * remembers whose nail it holds, so the nails sharing it can tell whether a move concerns them.
 * The nail on the table is hidden while a copy travels, and it is shown again if the nipper is
 * released too early.
 */
#include "cleaning/dirt/PlateSprite.h"
#include "cleaning/dirt/ScarSprite.h"
#include "cleaning/tools/CleaningTools.h"

namespace sweetshop {
namespace {

constexpr auto kNail = "new/tool/ql_tool_cyst.png";
constexpr Vec2 kNailHead{0.58F, 0.85F};

}  // namespace

// A nail, which the nipper pulls out and carries to the tray.
class NipperScarSprite : public ScarSprite {
 public:
  NipperScarSprite(const ScarInfo& info, Size table)
      : ScarSprite(info, table), itemImage_(place(this, kNail, {.at = info.position, .rotation = info.rotation})) {}

 private:
  void onToolMoved(Vec2 point, ToolBarTool* tool) override {
    auto* nipper = static_cast<ToolNipper*>(tool);
    // The holder watches for the tray. The other nails stay put until the nipper is empty, so it
    // carries one at a time.
    if (nipper->getEditingScar() == this) {
      if (getPlateSprite()->catches(toWorld(point))) dropOnTray(nipper);
    } else if (!nipper->getEditingScar() && Rect::around(getHintPositon(), itemImage_->size() * 2).contains(point)) {
      pullOut(nipper);
    }
  }

  // Does nothing after a drop, since the nipper has then forgotten this nail.
  void onToolUp(ToolBarTool* tool) override {
    auto* nipper = static_cast<ToolNipper*>(tool);
    if (nipper->getEditingScar() != this) return;
    letGo(nipper);
    itemImage_->setVisible(true);
  }

  void pullOut(ToolNipper* nipper) {
    hideHint(false);
    itemImage_->setVisible(false);
    Sprite* nail = make<Sprite>(itemImage_->frame());
    nail->setAnchor(kNailHead);
    nipper->setNailSprite(nail);
    nipper->setEditingScar(this);
    nipper->CatchScarSucceedAction();
    delegate()->scarProcessedStep(this, TrayStep::kSlideIn);
  }

  // The local reference keeps the nail alive, because letGo takes it from the nipper before the
  // tray receives it.
  void dropOnTray(ToolNipper* nipper) {
    const Ref<Sprite> nail = nipper->getNailSprite();
    setFixed(true);
    letGo(nipper);
    getPlateSprite()->pushBackNail(nail);
    complete();
  }

  void letGo(ToolNipper* nipper) {
    nipper->setEditingScar(nullptr);
    nipper->setNailSprite(nullptr);
    nipper->FinishPushScarAction();
    delegate()->scarProcessedStep(this, TrayStep::kSlideOut);
  }

  Sprite* itemImage_;
};

namespace {

const ScarRegister registration{createScar<NipperScarSprite>, kScarTypeNipper, kToolTypeNipper};

}  // namespace
}  // namespace sweetshop
