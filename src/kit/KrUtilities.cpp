/*
 * Gathers the helpers for fitting layers to the window, converting points between nodes, building
 * sprites and buttons, and handing on a screenshot. The screenshot takes two steps:
 * saveScreenToFile writes kScreenshotFile, and only then can save or mail pass that file to the
 * host. The point conversions all go through window space, and a null node stands for the window
 * in each of them.
 */
#include "kit/KrUtilities.h"

#include <algorithm>
#include <cmath>

#include "bridge/PXSharers.h"
#include "bridge/PXSpread.h"
#include "engine/render/Renderer.h"
#include "engine/storage/Files.h"
#include "engine/storage/Settings.h"

namespace sweetshop {
namespace {

constexpr auto kLock = "ui_xst.png";

Size sizeOrWindow(const Node* node) { return node ? node->size() : windowSize(); }

}  // namespace

namespace KrUtilities {

// The larger ratio covers both sides. A 320 by 480 layout in a 640 by 1136 window has the ratios 2
// and about 2.37, so it fills at 2.37 and fits at 2. Neither side of the size may be 0.
float calculateFillScaleTimes(Size size) {
  return std::max(windowSize().width / size.width, windowSize().height / size.height);
}

float calculateFitScaleTimes(Size size) {
  return std::min(windowSize().width / size.width, windowSize().height / size.height);
}

void scaleLayerTo(Vec2 pin, Node* layer, Size size) {
  const float scale = calculateFitScaleTimes(size);
  layer->setAnchor(kBottomLeft);
  layer->setScale(scale);
  // With the anchor at the bottom left, the position is the pinned place in the window less the
  // same place in the scaled layout. For kCentre in a 640 by 1136 window, 320 by 480 at scale 2
  // lands at (0, 88), which leaves 88 above and below.
  layer->setPosition(windowSize().at(pin) - size.at(pin) * scale);
}

Vec2 getLocationByTouchesInNode(Touches touches, const Node* node) { return node->toLocal(touches.front().location); }

Sprite* addLockOnNode(Node* node, int tag) { return place(node, kLock, {.at = kCentre, .tag = tag}); }

Sprite* mergeSprites(std::initializer_list<std::string_view> pictures) {
  Sprite* base = pictures.size() > 0 ? Sprite::create(*pictures.begin()) : nullptr;
  // An empty list and a missing first picture both end here, so the loop below can skip one entry
  // and has a base to place on.
  if (!base) return nullptr;
  for (const std::string_view picture : std::span(pictures).subspan(1)) place(base, picture, {.at = kCentre});
  return base;
}

void changZOrderForNode(Node* node, int z) {
  // Read before the removal, after which the node no longer has a parent. A node without one is
  // left as it is.
  Node* parent = node->parent();
  if (!parent) return;
  node->removeFromParent();
  parent->addChild(node, z);
}

bool isGlVersionCorrect() {
  return graphicsCapabilities().nonPowerOfTwoTextures && graphicsCapabilities().compressedTextures;
}

bool saveScreenToFile(std::string_view name, const std::vector<Node*>& nodes) {
  RenderTexture* picture = RenderTexture::create({std::trunc(windowSize().width), std::trunc(windowSize().height)});
  picture->begin();
  for (Node* node : nodes) {
    // Null entries are allowed and skipped, so callers can pass optional nodes.
    if (node) node->paint();
  }
  picture->end();

  const std::string path = files().writablePath().append(name);
  // Each screenshot reuses its path, so a texture cached from the previous picture would otherwise
  // be shown in place of the new one.
  textures().forget(path);
  return picture->save(path);
}

void save() { saveFileToAlbum(files().writablePath() + kScreenshotFile); }

void mail() {
  // Drops textures that nothing uses before the host's mail screen takes over.
  textures().purgeUnused();
  PXSharers::shareByEmailWithFile(files().writablePath() + kScreenshotFile);
}

void saveFileToAlbum(const std::string& path) { PXSharers::saveToAlbumWithFile(path); }

void sendLifeFullNotification(int seconds) {
  constexpr int kBonusesADay = 10;
  constexpr int kNotificationId = 1001;
  constexpr auto kNotificationKey = "bonus";
  // With 9 bonuses taken another is announced; from 10 on, the pending announcement under the same
  // key is cancelled instead.
  if (settings().getInt(kBonusCountKey) >= kBonusesADay) {
    PXSpread::cancalNotification(kNotificationKey);
  } else {
    PXSpread::setNotification("Congratulations! Here is Your Daily Bonus! Let's pick it up!", seconds, kNotificationKey,
                              kNotificationId);
  }
}

}  // namespace KrUtilities

namespace lq::Utilities {
namespace {

bool storageCreated = false;

}  // namespace

void createStorage() { storageCreated = true; }

}  // namespace lq::Utilities

Vec2 PointNodetoNode(Vec2 point, const Node* from, const Node* to, bool asFraction) {
  // A null `from` means the point is already in window space, and a null `to` leaves it there.
  const Vec2 world = from ? from->toWorld(point) : point;
  const Vec2 local = to ? to->toLocal(world) : world;
  return asFraction ? PointToPercentage(local, to) : local;
}

Vec2 PointNodetoNodePercentage(Vec2 fractions, const Node* from, const Node* to, bool asFraction) {
  // The input is always fractions of `from`; asFraction only decides the form of the result.
  return PointNodetoNode(PercentageToPoint(fractions, from), from, to, asFraction);
}

// In a node of 200 by 100, the point (50, 25) gives (0.25, 0.25). PercentageToPoint is the way
// back.
Vec2 PointToPercentage(Vec2 point, const Node* node) {
  const Size size = sizeOrWindow(node);
  return {size.width == 0 ? 0 : point.x / size.width, size.height == 0 ? 0 : point.y / size.height};
}

Vec2 PercentageToPoint(Vec2 fractions, const Node* node) { return sizeOrWindow(node).at(fractions); }

Sprite* CreateSprite(std::string_view picture, Vec2 fractions, Node* parent) {
  return place(parent, Sprite::create(picture), {.at = fractions});
}

Button* CreateButton(std::string_view picture, Vec2 fractions, Node* parent) {
  // Looked up first, so that a missing picture gives null and no button is made for it.
  if (!findPicture(picture)) return nullptr;
  Button* button = Button::create({.normal = picture});
  // Without a parent the fractions go unused, and the caller places the button itself.
  return parent ? place(parent, button, {.at = fractions}) : button;
}

}  // namespace sweetshop
