/*
 * Builds a touch-swallowing layer that can carry a background, a title bar with buttons, and an
 * icon. createFurnished adds these in a fixed order, since the buttons and the icon sit on the
 * title bar. The background may stand in the scene instead of the layer, so the layer has to take
 * it away itself. Without title buttons, a touch may close the layer.
 */
#include "kit/popups/KrPopLayer.h"

#include "kit/KrUtilities.h"

namespace sweetshop::KrUI {
namespace {

constexpr float kLeftSide = 0;
constexpr float kRightSide = 1;

}  // namespace

KrPopLayer* KrPopLayer::create(std::initializer_list<Node*> children) {
  auto* layer = make<KrPopLayer>();
  for (Node* child : children) layer->addChild(child);
  return layer;
}

KrPopLayer* KrPopLayer::createFurnished(const PopLayerFurniture& furniture) {
  KrPopLayer* layer = create();
  if (!furniture.background.empty() && furniture.scene) {
    layer->background_ =
        place(furniture.scene, furniture.background,
              {.points = windowSize().centre(), .scale = KrUtilities::calculateFillScaleTimes(kSizeDevice)});
  } else if (!furniture.background.empty()) {
    layer->background_ = place(layer, furniture.background, {.points = kSizeDevice.centre()});
  }
  // Without a title bar there is nothing to hold buttons or an icon, so those names are ignored.
  if (furniture.titleBackground.empty()) return layer;

  layer->setTitleBackground(furniture.titleBackground);
  if (!furniture.backNormal.empty()) layer->addTitleButton(furniture.backNormal, furniture.backSelected, kLeftSide);
  if (!furniture.rightNormal.empty()) layer->addTitleButton(furniture.rightNormal, furniture.rightSelected, kRightSide);
  if (!furniture.icon.empty()) layer->setIcon(furniture.icon);
  return layer;
}

KrPopLayer::KrPopLayer() : ColorLayer(kBlack, 0) {
  setTouchMode(TouchMode::kSwallow);
  setTouchPriority(kMenuPriority);
  Node::setTouchEnabled(true);
}

// Covers a layer that is destroyed without its own removeFromParent having been called.
KrPopLayer::~KrPopLayer() { discard(background_); }

Sprite* KrPopLayer::setTitleBackground(std::string_view picture) {
  discard(titleBackground_);
  titleBackground_ = place(this, picture, {.points = kSizeDevice.at(kTopLeft), .anchor = kTopLeft});
  return titleBackground_;
}

void KrPopLayer::setIcon(std::string_view picture) {
  // The icon needs the title bar as its parent, so this does nothing before setTitleBackground.
  if (!titleBackground_) return;
  discard(icon_);
  icon_ = place(titleBackground_, picture, {.at = kCentre});
}

void KrPopLayer::removeFromParent() {
  Node::removeFromParent();
  // A background in the scene is not a child of this layer and would otherwise stay behind.
  if (background_) background_->removeFromParent();
}

bool KrPopLayer::onTouchBegan(const Touch& /*touch*/) {
  // A layer that is not shown lets the touch go on to others. A shown one claims it even when it
  // closes, so the closing tap does not reach what lies beneath.
  if (!isShown()) return false;
  if (selfDismiss_) removeFromParent();
  return true;
}

void KrPopLayer::onEnter() {
  if (entered_) entered_();
}

void KrPopLayer::onExit() {
  if (left_) left_();
}

void KrPopLayer::addTitleButton(std::string_view normal, std::string_view selected, float side) {
  MenuItem* item = MenuItem::create({.normal = normal, .selected = selected, .onTap = [this] { closeView(); }});
  // Keeps the whole button inside the screen: one 60 wide on a width of 320 is centred at 30 on
  // the left side and at 290 on the right.
  const float x = mix(item->width() / 2, kSizeDevice.width - item->width() / 2, side);
  place(titleBackground_, Menu::create({item}), {.at = kCentreLeft, .points = {x, 0}});
  // With a button to close it, the layer no longer goes away at a touch elsewhere.
  selfDismiss_ = false;
}

}  // namespace sweetshop::KrUI
