/*
 * Turns a set of items into buttons and decides at each tap whether the item is picked or offered
 * for unlocking. A locked item is stored in offer_ and shown in a dialog, from which diamonds
 * unlock it through its flags, while a watched video frees it for as long as this scene lives. A
 * purchase in the mini-games' panel arrives through purchaseFinished and uses the same stored
 * offer. The undo button is placed here too, and kept clear of the controls below it.
 */
#include "cooking/kit/ChoiceScene.h"

#include "bridge/PXSpread.h"
#include "game/screens/dialogs/WarningPopLayer.h"
#include "game/state/CoinService.h"
#include "kit/KrUtilities.h"
#include "kit/Layout.h"
#include "kit/Sounds.h"
#include "kit/extras/KrMiniGameIAP.h"

namespace sweetshop {
namespace {

constexpr auto kPadlock = "ui/ui_getfreeb.png";
constexpr auto kUndo = "uiall/uiall_button_undo.png";

constexpr int kPadlockTag = 3333;
constexpr int kUndoDepth = 20;
// Before the items and the dish, after a pop-up.
constexpr int kUndoPriority = -127;
constexpr int kVideoWatched = 1;

}  // namespace

ButtonScrollView::Buttons ChoiceScene::makeItems(const ItemSet& set) {
  ButtonScrollView::Buttons items;
  for (int index = 0; index < set.count; ++index) {
    Tool* item = NormalTool::create(index, {.normal = set.thumbnail(index)});
    item->setTag(index);
    // The set is captured by value, so the button doesn't depend on the caller's ItemSet staying
    // alive.
    item->onTap([this, set, index, item] { chooseItem(set, index, item); });
    if (isLocked(set, index)) place(item, kPadlock, {.at = {0.5F, 0.3F}, .z = 1, .tag = kPadlockTag});
    items.emplace_back(item);
  }
  return items;
}

// With a freeCount of 2, items 0 and 1 are open whatever their flags say. Item 2 is locked while
// its flag says so, unless its thumbnail is in freedForVisit_.
bool ChoiceScene::isLocked(const ItemSet& set, int index) const {
  return index >= set.freeCount && set.flags.isLocked(index) && !freedForVisit_.contains(set.thumbnail(index));
}

void ChoiceScene::chooseItem(const ItemSet& set, int index, Node* button) {
  // A second finger may have been resting on an item since before the dialog opened.
  if (unlockDialog_.isOpen()) return;
  itemTapped();
  if (isLocked(set, index)) return offerUnlock({set, index, button});
  itemPicked(index);
}

void ChoiceScene::offerUnlock(const Offer& offer) {
  // Must outlast the dialog, since the diamond and video paths close it first and read the offer
  // afterwards.
  offer_ = offer;
  CBPopLayer* dialog = unlockDialog_.open(this, CBPopLayer::create());
  dialog->getCancleButton()->onTap([this] { BuyPopLayerClose(); });
  dialog->getOKButton()->onTap([this] { clockToollCallBack(); });
  dialog->getFreeButton()->onTap([this] { freeTool(); });
  dialog->unlockTool(offer.set.price(offer.index), offer.set.thumbnail(offer.index), offer.set.kind);
}

void ChoiceScene::BuyPopLayerClose() {
  playButtonSound();
  unlockDialog_.close();
}

void ChoiceScene::clockToollCallBack() {
  BuyPopLayerClose();
  const auto& [set, index, button] = *offer_;
  // The item may have been freed since it was offered, and then no diamonds are taken.
  if (!isLocked(set, index)) return;
  if (!coinService().useDiamonds(set.price(index))) return titleBar()->buyDiamondCallback();
  titleBar()->reloadCoins(false);
  button->removeChildByTag(kPadlockTag);
  set.flags.unlock(index);
}

void ChoiceScene::freeTool() {
  playButtonSound();
  if (!PXSpread::isVideoOnlyReady()) return showNoVideoWarning();
  titleBar()->setIsGetCoin(false);
  PXSpread::showVideoOnly();
}

void ChoiceScene::showNoVideoWarning() {
  WarningPopLayer* warning = noVideoWarning_.open(this, WarningPopLayer::create());
  if (!warning) return;
  warning->novideo();
  warning->onEitherButton([this] {
    playButtonSound();
    noVideoWarning_.close();
  });
}

void ChoiceScene::itemVideoFinished(int type) {
  BuyPopLayerClose();
  // A video can also end when no locked item has been tapped, and then there is nothing to free.
  if (type == kVideoWatched && offer_) freeOfferForVisit();
}

void ChoiceScene::purchaseFinished(Node* /*node*/) {
  const std::optional<int> first = firstProTool();
  if (!offer_ || !first) return;
  freeOfferForVisit();
  // If the first item on show has the number 20, the one at index 3 is recorded as 23.
  KrMiniGameIAP::setMiniGameIAPProTools(*first + offer_->index);
}

void ChoiceScene::freeOfferForVisit() {
  offer_->button->removeChildByTag(kPadlockTag);
  freedForVisit_.insert(offer_->set.thumbnail(offer_->index));
}

Button* ChoiceScene::addUndoButton(float y, Callback undo, ControlEvent trigger, Vec2 anchor) {
  Button* button = Button::create({.normal = kUndo, .priority = kUndoPriority});
  button->on(trigger, playSubButtonSound);
  button->on(trigger, std::move(undo));
  const float scale = KrUtilities::calculateFitScaleTimes();
  undo_ = place(this, button, {.points = {0, y * scale}, .anchor = anchor, .z = kUndoDepth, .scale = scale});
  undoPlacedAt_ = y * scale;
  restUndo();
  coinBag()->restAbove(button);
  return button;
}

void ChoiceScene::keepUndoAbove(std::span<Node* const> controls) {
  underUndo_.insert(underUndo_.end(), controls.begin(), controls.end());
  restUndo();
}

void ChoiceScene::restUndo() {
  if (!undo_) return;
  // Back to the placed height first, so the rise is measured from there and repeated calls don't
  // add up: placed at 100 with a rise of 30, the button stands at 130 after each call.
  undo_->setPosition({undo_->position().x, undoPlacedAt_});
  const float rise = riseOverControls(*this, worldTransform().inverse().bounds(undo_->worldBox()), underUndo_);
  undo_->setPosition({undo_->position().x, undoPlacedAt_ + rise});
}

void ChoiceScene::settleOrder(Skips skips) {
  if (!isLeaving(this)) Settlement::begin(this, titleBar(), skips, [this] { goToNextStep(); });
}

}  // namespace sweetshop
