/*
 * Lays items out in cells of a scroll view and runs the travelling finger of the hint. A cell's
 * tag is its item's index in tools_, and both the press callbacks and playHint depend on that
 * match. The bar also takes touches itself, ahead of the scroll view and the items, but claims
 * them only while disabled.
 */
#include "cooking/kit/ToolsBar.h"

#include <algorithm>

namespace sweetshop {
namespace {

constexpr auto kStrip = "ui/ui_xdt.png";
constexpr auto kFinger = "ui/ui_finger.png";
constexpr auto kHintTimer = "hint";

constexpr int kBlockerPriority = -1128;
constexpr int kScrollPriority = -228;
// After a pop-up's, so that nothing is tappable through one.
constexpr int kItemPriority = -126;

constexpr float kGlideSeconds = 1.2F;
constexpr Vec2 kItemFoot{0.5F, 0.2F};
constexpr int kPressedCellDepth = 100;

}  // namespace

void ToolsBarScrollView::setContentOffset(Vec2 offset, bool animated) {
  if (animated) return scrollTo(offset, kGlideSeconds);
  setOffset(offset);
}

bool ToolsBar::init() {
  const Sprite* strip = place(this, kStrip, {.at = kBottomCentre, .anchor = kBottomCentre, .z = -1});
  // The bar takes its height from the strip, and the scroll view below is created with that size,
  // so this has to come first.
  setSize({width(), strip->height()});
  setAnchor(kBottomLeft);
  setPositionedByAnchor(true);

  scrollView_ = place(this, ToolsBarScrollView::create(size()), {.anchor = kBottomLeft});
  // Without clipping, an item carried above the bar is still drawn.
  scrollView_->setClipping(false);
  scrollView_->setTouchPriority(kScrollPriority);
  finger_ = place(this, kFinger, {.anchor = Vec2{0.13F, 1}, .scale = 1.5F, .opacity = 0, .visible = false});

  setTouchMode(TouchMode::kSwallow);
  setTouchPriority(kBlockerPriority);
  setTouchEnabled(true);
  return true;
}

void ToolsBar::setTools(Items items) {
  tools_ = std::move(items);
  scrollView_->container()->removeAllChildren();

  float itemsWidth = 0;
  for (const Node* item : tools_) itemsWidth += item->width();
  const bool scrolls = itemsWidth > width();
  const auto gapCount = static_cast<float>(tools_.size() + 1);
  // When the items fit, the leftover space is shared out, with a gap at both ends. In a bar 800
  // wide, five items of 100 leave 300 for 6 gaps of 50. Ten such items scroll: the gap is 800 / 16
  // = 50 and the content 1000 + 11 * 50 = 1550 wide.
  const float gap = scrolls ? width() / 16 : (width() - itemsWidth) / gapCount;
  scrollView_->setContentSize({scrolls ? itemsWidth + gap * gapCount : width(), height()});
  scrollView_->setTouchEnabled(scrolls);
  scrollView_->setAllButtons(tools_);

  float x = gap;
  for (int index = 0; Pomeli::MovableButton * item : tools_) {
    addCell(item, index++, x);
    x += item->width() + gap;
  }
}

void ToolsBar::addCell(Pomeli::MovableButton* item, int index, float x) {
  Node* cell = place(scrollView_, Node::create(), {.points = {x, 0}, .tag = index});
  cell->setSize({item->width(), height()});
  item->setTouchPriority(kItemPriority);
  place(cell, item, {.at = kItemFoot, .anchor = kBottomCentre});

  // A pressed item is drawn above its neighbours. The cell is found by its tag: the item may outlive it.
  const auto setDepth = [item, index](int depth) {
    if (Node* home = item->parent(); home && home->tag() == index) home->setZ(depth);
  };
  item->on(ControlEvent::kDown, [setDepth] { setDepth(kPressedCellDepth); });
  item->on(ControlEvent::kUp, [setDepth] { setDepth(0); });
}

void ToolsBar::goToBegin(bool animated) { scrollView_->setContentOffset({}, animated); }

void ToolsBar::goToEnd(bool animated) {
  // The offset is zero or negative: a view of 800 over content of 1550 gives -750. When the items
  // fit, the content is as wide as the view and the result is 0.
  scrollView_->setContentOffset({scrollView_->width() - scrollView_->contentSize().width, 0}, animated);
}

void ToolsBar::pushBackToolAnimated(Pomeli::MovableButton* item, bool animated) {
  if (std::ranges::find(tools_, item, &Ref<Pomeli::MovableButton>::get) != tools_.end()) {
    // The same foot point that addCell uses, in the cell's space: for an item 100 wide in a bar
    // 150 high it is (50, 30).
    const Vec2 home = Size{item->width(), height()}.at(kItemFoot);
    if (animated) {
      item->stopAllActions();
      item->run(moveTo(0.3F, home));
    } else {
      item->setPosition(home);
    }
  }
  // Stands outside the search, so the touch is called off for an item that is not in the list too.
  item->setEndTouching(true);
}

void ToolsBar::showHint(float delay, int index) {
  hintIndex_ = index;
  unschedule(kHintTimer);
  // The finger's next lap is one of its own actions, so this ends a running hint before the new
  // delay starts.
  finger_->stopAllActions();
  scheduleOnce(kHintTimer, delay, [this] { playHint(); });
}

void ToolsBar::hideHint() {
  unschedule(kHintTimer);
  finger_->stopAllActions();
  finger_->setVisible(false);
  finger_->setOpacity(0);
}

void ToolsBar::playHint() {
  for (int index = hintIndex_; const Node* cell = scrollView_->container()->childByTag(index); ++index) {
    // Skips cells whose left edge has scrolled out of view: with an offset of -200, a cell at 150
    // lands at -50 and is passed over, while one at 300 lands at 100 and is used. When no cell is
    // left, the hint stops.
    if (cell->x() + scrollView_->offset().x < 0) continue;
    const Node* item = tools_[static_cast<size_t>(index)];
    // Items are anchored at their foot, so half the height leads to the middle of the picture. The
    // point goes through world space because the finger belongs to the bar and does not scroll.
    const Vec2 start = toLocal(cell->toWorld(item->position() + Vec2{0, item->height() / 2}));
    finger_->setPosition(start);
    finger_->setOpacity(0);
    finger_->setVisible(true);
    // A lap moves for 2.6 seconds and rests for 2. It then calls playHint afresh, so the finger
    // follows whatever has been scrolled into view.
    finger_->run(sequence(fadeTo(0.7F, kOpaque), moveTo(1.6F, toLocal(windowSize().centre())), fadeTo(0.3F, 0),
                          placeAt(start), after(2, [this] { playHint(); })));
    return;
  }
}

// While the bar is enabled this answers false, which leaves the touch to the scroll view and the
// items.
bool ToolsBar::onTouchBegan(const Touch& touch) { return !enabled_ && covers(touch.location); }

}  // namespace sweetshop
