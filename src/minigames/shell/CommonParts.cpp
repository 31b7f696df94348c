/*
 * Builds the parts that the shell's screens share: pictures, buttons, stretched bars and whole
 * page scenes. Picture names are turned into paths of the common folder here, so callers pass bare
 * file names. A button is created first and then placed in its parent's menu, which is made for
 * the first button and found again by tag for the later ones.
 */
#include "minigames/shell/CommonParts.h"

#include "minigames/shell/MiniGameBgLayer.h"
#include "minigames/shell/MiniGameUtil.h"

namespace sweetshop::shell {
namespace {

using MiniGameUtil::getUICommonPath;

// Another Menu with this tag under the same parent would be taken for the shared one. The size is
// copied once, when the menu is made, so a parent should have its final size before its first
// button.
Menu* menuOf(Node* parent) {
  constexpr int kMenuTag = 1;
  if (auto* menu = parent->childByTag<Menu>(kMenuTag)) return menu;
  Menu* menu = place(parent, Menu::create(), {.tag = kMenuTag});
  menu->setSize(parent->size());
  return menu;
}

}  // namespace

void playClick() { audio().playEffect("sound/MiniGames/Common/button.wav"); }

Sprite* placePicture(Node* parent, std::string_view picture, const Placement& placement) {
  return place(parent, getUICommonPath(picture), placement);
}

MenuItem* createButton(const ButtonPictures& pictures, Callback onTap) {
  // An empty name stays empty instead of turning into a path; kCloseButton, for one, has no
  // disabled picture.
  const auto path = [](std::string_view picture) { return picture.empty() ? "" : getUICommonPath(picture); };
  return MenuItem::create({.normal = path(pictures.normal),
                           .selected = path(pictures.selected),
                           .disabled = path(pictures.disabled),
                           .onTap = std::move(onTap)});
}

MenuItem* placeButton(Node* parent, const ButtonPictures& pictures, const Placement& placement, Callback onTap) {
  return place(menuOf(parent), createButton(pictures, std::move(onTap)), placement);
}

Layer* createTopLayer() {
  Layer* layer = Layer::create();
  layer->setSize(kMiniGameSizeDevice);
  MiniGameUtil::scaleLayerToMiddleTop(layer);
  return layer;
}

Sprite* placeBar(Node* topLayer, std::string_view picture, int z, float drop) {
  Sprite* bar = placePicture(topLayer, picture, {.at = kTopCentre, .points = {0, -drop}, .anchor = kTopCentre, .z = z});
  // Only the width is stretched: a bar 160 wide on a layer 320 wide gets a factor of 2. A bar
  // without width is left alone, as the division would fail.
  if (bar->width() > 0) bar->setScaleX(topLayer->width() / bar->width());
  return bar;
}

Scene* pageScene(std::string_view background, Node* page, Node* topLayer) {
  Scene* scene = Scene::create();
  scene->addChild(MiniGameBgLayer::layerWithFile(getUICommonPath(background)), 0);
  scene->addChild(page, 1);
  scene->addChild(topLayer, 4);
  return scene;
}

}  // namespace sweetshop::shell
