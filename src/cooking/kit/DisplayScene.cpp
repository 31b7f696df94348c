/*
 * Builds the closing screen of an order and handles its taps. init lays out the background, the
 * pinned dish layer, the controls and the stars; a derived scene then fills the dish and supplies
 * the edible picture, from which each touch erases a bite. The mail, save and next buttons all go
 * through photograph, which is handed just the background and the dish, so buttons, hint and stars
 * stay out of the picture.
 */
#include "cooking/kit/DisplayScene.h"

#include <algorithm>
#include <cmath>

#include "bridge/PXSpread.h"
#include "cooking/kit/LQMessageSprite.h"
#include "game/screens/hall/HallScene.h"
#include "game/state/CoinService.h"
#include "game/state/GameService.h"
#include "game/state/GameSharedService.h"
#include "kit/KrUtilities.h"
#include "kit/Motions.h"
#include "kit/Sounds.h"
#include "kit/engagement/ChargingBoostNode.h"
#include "kit/widgets/Kr3058wSprite.h"
#include "kit/widgets/KrBgLayer.h"

namespace sweetshop {
namespace {

constexpr auto kNext = "hall/ui_fhd_1.png";
constexpr auto kNextPressed = "hall/ui_fhd_2.png";
constexpr auto kPortal = "ui/ui_wz_1.png";
constexpr auto kPortalPressed = "ui/ui_wz_2.png";
constexpr auto kMail = "ui/ui_mail_1.png";
constexpr auto kMailPressed = "ui/ui_mail_2.png";
constexpr auto kSave = "ui/ui_home_1.png";
constexpr auto kSavePressed = "ui/ui_home_2.png";
constexpr auto kStar = "uiall/ui_gy.png";
constexpr auto kMouth = "uiall/uiall_mouth.png";
constexpr auto kCrumbs = "uiall/eat.plist";
constexpr auto kBiteSound = "sound/bite.mp3";

constexpr int kStarCount = 5;

// kDishDepth takes the next value, -1, which puts the dish in front of the background and behind
// the controls.
enum Depth { kBackgroundDepth = -2, kDishDepth, kButtonDepth = 2, kStarDepth = 11, kBoostDepth = 1000 };

}  // namespace

bool DisplayScene::init() {
  if (!PlayScene::init()) return false;
  background_ = place(this, KrBgLayer::layerWithFile(spec_.background),
                      {.z = kBackgroundDepth, .scale = KrUtilities::calculateFillScaleTimes()});
  dish_ = addPinnedLayer(this, kBottomCentre, kDishDepth);

  addCornerButtons();
  buttons_ = addPinnedLayer(this, kBottomCentre, kButtonDepth);
  addSharingButtons(buttons_);
  // With the hint switched off in the spec, hint_ stays null, so its users test it first.
  if (spec_.hint) hint_ = place(buttons_, LQMessageSprite::spriteWithText("click_to_eat"), {.at = kCentre, .z = 21});

  Node* stars = addPinnedLayer(this, kTopLeft, kStarDepth);
  for (int star = 0; star < kStarCount; ++star) addStar(stars);

  coinService().addPlayBodyNum();
  place(this, lq::ChargingBoostNode::create(true), {.at = kTopCentre, .points = {0, -40}, .z = kBoostDepth});
  setTouchEnabled(true);
  return true;
}

void DisplayScene::addCornerButtons() {
  Button* next = Button::create({.normal = kNext, .pressed = kNextPressed, .onTap = [this] { nextItemClick(); }});
  place(this, next, {.at = kTopRight, .points = -next->at(0.8F, 0.8F), .z = kButtonDepth});
  // One pulse takes 0.5 + 0.2 + 0.2 + 1 = 1.9 seconds, and then starts again.
  next->run(forever(sequence(delay(0.5F), scaleTo(0.2F, 1.2F), scaleTo(0.2F, 1), delay(1))));

  Button* portal = Button::create({.normal = kPortal, .pressed = kPortalPressed, .onTap = PXSpread::open3058wUrl});
  place(this, portal, {.at = kTopLeft, .points = portal->at(0.7F, -0.8F)});
  place(portal, Kr3058wSprite::create(0, 0.9F * next->width(), 2), {.points = next->at(0.55F, 0.55F), .scale = 0.7F});
}

void DisplayScene::addSharingButtons(Node* layer) {
  place(layer, Button::create({.normal = kMail, .pressed = kMailPressed, .onTap = [this] { emailClickCallBack(); }}),
        {.at = {0.5F, 0.1F}});
  place(layer,
        Button::create({.normal = kSave, .pressed = kSavePressed, .onTap = [this] { screenshotsClickCallBack(); }}),
        {.at = {0.75F, 0.1F}});
}

// Each star is succeeded by another, somewhere else.
void DisplayScene::addStar(Node* layer) {
  // A braced list is evaluated left to right, so these numbers are drawn in a fixed order. As
  // arguments of the nested calls below, their order would be unspecified.
  const float chance[] = {randomUnit(), randomUnit(), randomUnit(), randomUnit()};
  Sprite* star = place(layer, kStar, {.at = {randomUnit(), randomUnit()}, .scale = 0, .opacity = 0});
  // Size and opacity run side by side, each for its own random time. The successor is added before
  // the star removes itself, so the number of stars holds at kStarCount.
  star->run(sequence(spawn(scaleTo(chance[0], 1), fadeIn(chance[1])), delay(0.1F),
                     spawn(scaleTo(chance[2], 0), fadeOut(chance[3])), call([this, layer] { addStar(layer); }),
                     removeSelf()));
}

// The anchor's height is the sunk share: with 0.25, the point a quarter of the way up the counter
// rests on the dish's bottom edge. The pointer is kept so that touchTargetShowing can tell the
// counter from food.
void DisplayScene::addCounter(float sunkShare) {
  counter_ = place(dish_, kCounter, {.at = kBottomCentre, .anchor = Vec2{0.5F, sunkShare}, .z = 1});
}

void DisplayScene::makeEdible(const std::vector<Node*>& food, int z) {
  // In a tall window a topping can stand above the reference height.
  const Size size{kSizeDevice.width, std::max(kSizeDevice.height, std::ceil(height()))};
  // Placed by its centre, the picture has its lower left corner on the dish's origin: one of 600
  // by 900 stands at 300, 450. Dish coordinates therefore serve unchanged for stamping the food
  // here and the bites later.
  edible_ = place(dish_, RenderTexture::create(size), {.points = size.centre(), .z = z});
  for (Node* part : food) edible_->stamp(part);
}

// The first entry finds the flag true, clears it and leaves the hint up. Later entries find it
// false and hide the hint.
void DisplayScene::onEnterFinished() {
  if (!std::exchange(firstEntry_, false)) hideHint();
}

void DisplayScene::hideHint() {
  if (hint_) hint_->setVisible(false);
}

// Null means no food: before init has made the dish, for a node outside it, and for the counter,
// which lies in the dish but is not eaten.
const Node* DisplayScene::touchTargetShowing(const Node& drawn) const {
  const Node* food = dish_ ? dish_->childHolding(drawn) : nullptr;
  return food == counter_ ? nullptr : food;
}

void DisplayScene::onTouchesBegan(Touches touches) {
  hideHint();
  audio().playEffect(kBiteSound);
  if (!edible_) return;

  const Vec2 point = KrUtilities::getLocationByTouchesInNode(touches, dish_);
  Sprite* mouth = Sprite::create(kMouth);
  // The mouth never joins the scene. Drawn once with the erasing blend, it leaves a lasting hole
  // in the picture, so it must be stamped at the touch's place in the dish.
  mouth->setBlend(kBlendErase);
  mouth->setPosition(point);
  edible_->stamp(mouth);
  placeParticles(dish_, kCrumbs, {.points = point, .z = spec_.crumbsDepth});
}

void DisplayScene::emailClickCallBack() {
  playSubButtonSound();
  if (photograph(KrUtilities::kScreenshotFile)) KrUtilities::mail();
}

void DisplayScene::screenshotsClickCallBack() {
  if (spec_.saveSound) playSubButtonSound();
  if (photograph(KrUtilities::kScreenshotFile)) KrUtilities::save();
}

// The photo is taken before nextPeople and before the scene is replaced, while the finished dish
// still stands here.
void DisplayScene::nextItemClick() {
  leave(this, [this] {
    order().willShowInmobi = true;
    if (spec_.nextSound) playSubButtonSound();
    saveToLocalAlbum();
    gameService().nextPeople();
    stage().replace(HallScene::scene(), slideInFromRight(0.5F));
  });
}

// A photo counts only once it is written.
void DisplayScene::saveToLocalAlbum() {
  if (photograph(gameService().nextPhotoName())) gameService().genNewPhotoName();
}

bool DisplayScene::photograph(std::string_view file) const {
  // Once backgroundNode has moved the background into the dish, it is drawn as the dish's child.
  // Passing it separately as well would draw it twice, so null goes in its place.
  const bool backgroundIsInDish = background_->parent() == dish_;
  return KrUtilities::saveScreenToFile(file, {backgroundIsInDish ? nullptr : background_.get(), dish_});
}

}  // namespace sweetshop
