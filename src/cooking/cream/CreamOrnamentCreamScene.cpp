/*
 * Shows the piped portions in the chosen cup and dresses them again at each pick from the sauce
 * bar. makeServing rebuilds the portions from the order, and flatten turns the serving and its
 * cover into one picture. itemPicked uses both: the old look becomes the cover, and the newly
 * sauced serving goes beneath it, to be bared as touch moves stamp an eraser into the cover. For
 * the next scene, makeDessert hands over the flattened picture, or plain nodes where render
 * textures can't be used.
 */
#include "cooking/cream/CreamOrnamentCreamScene.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "cooking/cream/CreamDecorateScene.h"
#include "cooking/cream/CreamFillingCreamScene.h"
#include "game/state/GameSharedService.h"
#include "kit/KrUtilities.h"
#include "kit/Sounds.h"

namespace sweetshop {
namespace {

constexpr auto kStand = "uiall/uiall_bjt.png";
constexpr auto kSauce = "rosefrostcup/zl/jl/zl_jl_jl_%d.png";
constexpr auto kEraser = "uiall/uiall_mouth.png";

constexpr ItemSet kSauces{.count = 10,
                          .thumbnails = "rosefrostcup/sl/jl/sl_jl_jl_%d.png",
                          .flags = {DuvuzArIAP::isCreamIAPOrnament, DuvuzArIAP::setCreamIAPOrnament},
                          .kind = CBPopLayer::Kind::kCream};

// Under the foot of each cup, in fractions of the reference height.
constexpr std::array kStandHeights{0.17F, 0.19F, 0.17F, 0.17F, 0.19F, 0.25F, 0.19F, 0.19F, 0.19F, 0.19F};

// This comes to 6: above the serving at 5, below the toppings at 7 and the cup's front at 9.
constexpr int kCoverDepth = IceCreamCup::kDessertDepth + 1;

}  // namespace

Scene* CreamOrnamentCreamScene::scene(Portions portions) {
  // The portions come in by value, so undo can pass the order's own list: it is copied before this
  // assignment replaces it.
  order().ornaments = std::move(portions);
  return Scene::with(make<CreamOrnamentCreamScene>());
}

CreamOrnamentCreamScene::CreamOrnamentCreamScene()
    : PickerScene({.background = kKitchenWall,
                   .back = {.scene = &CreamFillingCreamScene::scene, .sound = {}},
                   .next = {.scene = [this] { return CreamDecorateScene::scene(makeDessert()); }},
                   .coinBagPlace = VideoGetCoin::Place::kHigh}) {}

bool CreamOrnamentCreamScene::init() {
  if (!PickerScene::init()) return false;
  addCounter();
  // at() throws on an index outside the table, so cupIndex must be from 0 to 9 here.
  place(bottomLayer(), kStand, {.at = {0.5F, kStandHeights.at(static_cast<size_t>(order().cupIndex))}, .z = 2});
  cup_ = IceCreamCup::standIn(bottomLayer());
  showServing();

  addUndoButton(0.22F * kSizeDevice.height, [this] { unDoToClearRenderTexture(); });
  undoButton()->setVisible(false);
  addItemBar(kSauces);
  setTouchEnabled(true);
  return true;
}

Node* CreamOrnamentCreamScene::makeServing() const {
  Node* serving = Node::create();
  // Portions are placed from the corner of the cup's back, and this shifts them into the layer.
  // With a back of 100 by 80 centred on (300, 200), the corner is (250, 160), and a portion at
  // (40, 50) goes to (290, 210).
  const Vec2 cupCorner = cup_.back->position() - cup_.back->size().centre();
  for (const Sprite* portion : order().ornaments) {
    const Placement spot{.points = cupCorner + portion->position()};
    place(serving, kPortionPicture, spot);
    if (sauceIndex_) place(serving, format(kSauce, *sauceIndex_ + 1), spot);
  }
  return serving;
}

void CreamOrnamentCreamScene::showServing() {
  discard(serving_);
  serving_ = place(bottomLayer(), makeServing(), {.z = IceCreamCup::kDessertDepth});
}

RenderTexture* CreamOrnamentCreamScene::flatten() const {
  // In a tall window a portion can stand above the reference height.
  const Size size{kSizeDevice.width, std::max(kSizeDevice.height, std::ceil(height()))};
  RenderTexture* picture = RenderTexture::create(size);
  picture->setPosition(size.centre());
  picture->stamp(serving_);
  if (cover_) picture->stamp(cover_);
  return picture;
}

Node* CreamOrnamentCreamScene::makeDessert() const {
  return KrUtilities::isGlVersionCorrect() ? flatten() : makeServing();
}

void CreamOrnamentCreamScene::itemPicked(int index) {
  undoButton()->setVisible(true);
  playButtonSound();
  if (KrUtilities::isGlVersionCorrect()) {
    // Must be taken while the old serving, the old cover and the old sauceIndex_ are still in
    // place, because flatten draws the first two. Done later, it would catch the new sauce, and
    // rubbing would have nothing to reveal.
    RenderTexture* cover = flatten();
    discard(cover_);
    cover_ = cover;
    bottomLayer()->addChild(cover, kCoverDepth);
  }
  sauceIndex_ = index;
  showServing();
}

void CreamOrnamentCreamScene::onTouchesMoved(Touches touches) {
  // There is no cover before the first pick, nor at any time where render textures don't work.
  if (!cover_) return;
  Sprite* eraser = Sprite::create(kEraser);
  eraser->setBlend(kBlendErase);
  eraser->setPosition(KrUtilities::getLocationByTouchesInNode(touches, bottomLayer()));
  cover_->stamp(eraser);
}

void CreamOrnamentCreamScene::unDoToClearRenderTexture() {
  leave(this, [] { stage().replace(scene(order().ornaments)); });
}

}  // namespace sweetshop
