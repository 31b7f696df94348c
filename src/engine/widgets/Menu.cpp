/*
 * Follows one finger over a set of items and activates the one it is lifted from. finger_ holds
 * the touch being followed and selected_ the item now under it; a touch that begins on an item
 * sets both, moves change only the selection, and the end or loss of the touch clears both. itemAt
 * makes the choice for new and moving touches alike. The align methods place the items around the
 * menu's own position.
 */
#include "engine/widgets/Menu.h"

#include "engine/input/TouchDispatcher.h"

#include <cmath>

namespace engine {

Menu::Menu(const std::vector<MenuItem*>& items) {
  setPosition(size().centre());
  setTouchMode(TouchMode::kSwallow);
  setTouchPriority(kMenuPriority);
  Node::setTouchEnabled(true);
  for (MenuItem* item : items) addChild(item);
}

void Menu::alignInRow(float padding) { align({1, 0}, padding); }

void Menu::alignInColumn(float padding) { align({0, -1}, padding); }

// Sets the items one after another, centred on the origin, by their scaled extent along the
// direction. Starting at -padding leaves one gap fewer than there are items. Widths of 40 and 60
// with a padding of 10 make 110, so the first centre is at -55 + 20 = -35 and the second at -5 +
// 30 = 25.
void Menu::align(Vec2 direction, float padding) {
  const auto extent = [direction](const Node* item) {
    return std::abs(item->width() * item->scaleX() * direction.x + item->height() * item->scaleY() * direction.y);
  };
  float total = -padding;
  for (const Node* item : children()) total += extent(item) + padding;

  float edge = -total / 2;
  for (Node* item : children()) {
    item->setPosition(direction * (edge + extent(item) / 2));
    edge += extent(item) + padding;
  }
}

MenuItem* Menu::itemAt(Vec2 world) const {
  if (!enabled_ || !isShown() || !isReachableAt(world)) return nullptr;
  std::vector<MenuItem*> under;
  for (Node* child : children()) {
    auto* item = dynamic_cast<MenuItem*>(child);
    if (item && item->isVisible() && item->isEnabled() && item->covers(world)) under.push_back(item);
  }
  // A single candidate is taken without asking what is seen there. If what is seen is none of the
  // candidates, the first in child order wins.
  if (under.size() > 1) {
    // The one seen there, or where none of them is seen, the one seen nearest.
    const Node* seen = touchDispatcher().seenAt(world).target;
    if (!seen) seen = touchDispatcher().seenNearest(world, std::vector<const Node*>(under.begin(), under.end()));
    for (MenuItem* item : under) {
      if (item == seen) return item;
    }
  }
  return under.empty() ? nullptr : under.front();
}

const Node* Menu::touchTargetShowing(const Node& drawn) const {
  const auto* item = dynamic_cast<const MenuItem*>(childHolding(drawn));
  return item && item->isVisible() && item->isEnabled() ? item : nullptr;
}

void Menu::setOpacity(int opacity) {
  Node::setOpacity(opacity);
  for (Node* item : children()) item->setOpacity(opacity);
}

void Menu::setColor(Color color) {
  Node::setColor(color);
  for (Node* item : children()) item->setColor(color);
}

bool Menu::onTouchBegan(const Touch& touch) {
  MenuItem* item = finger_ ? nullptr : itemAt(touch.location);
  if (!item) return false;
  finger_ = touch.id;
  select(item);
  return true;
}

void Menu::onTouchMoved(const Touch& touch) {
  if (finger_ == touch.id) select(itemAt(touch.location));
}

// The touch is forgotten before the item is activated, because the callback may change this menu
// or start something new. The local Ref holds the item meanwhile, and an item that has left the
// menu or is hidden by now is not activated.
void Menu::onTouchEnded(const Touch& touch) {
  if (finger_ != touch.id) return;
  const Ref<MenuItem> item = selected_;
  select(nullptr);
  forgetTouch();
  if (item && enabled_ && item->parent() == this && item->isShown()) item->activate();
}

void Menu::onTouchCancelled(const Touch& touch) {
  if (finger_ == touch.id) onTouchLost();
}

void Menu::onTouchLost() {
  select(nullptr);
  forgetTouch();
}

// It does not call setSelected, so whoever wants the item to look normal again must call
// select(nullptr) first.
void Menu::forgetTouch() {
  finger_.reset();
  selected_ = nullptr;
}

// The early return spares an item repeated setSelected calls while the finger moves about within
// it.
void Menu::select(MenuItem* item) {
  if (item == selected_) return;
  if (selected_) selected_->setSelected(false);
  selected_ = item;
  if (item) item->setSelected(true);
}

}  // namespace engine
