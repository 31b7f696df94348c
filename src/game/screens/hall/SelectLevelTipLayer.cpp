/*
 * Shows which cleaning comes next and leads on to it or back to the hall. The picture rises, three
 * fireworks go off, and only then does showControls bring in the title and the two buttons. The
 * kind is used just for choosing pictures; what the cleaning does is read from the shared order.
 */
#include "game/screens/hall/SelectLevelTipLayer.h"

#include "bridge/PXSpread.h"
#include "cleaning/CleanDirtyScene.h"
#include "game/screens/dialogs/PlainWarnings.h"
#include "game/screens/hall/HallScene.h"
#include "game/state/GameService.h"
#include "game/state/GameSharedService.h"
#include "kit/Motions.h"
#include "kit/Sounds.h"
#include "kit/widgets/KrBgLayer.h"

namespace sweetshop {
namespace {

constexpr auto kTiledWall = "ui/ui_bgg.jpg";
constexpr auto kAwning = "ui/ui_smjm_dt.png";
constexpr auto kMess = "ui/ui_wzbg_%d.png";
constexpr auto kTitle = "ui/ui_wzz_%d.png";
constexpr auto kStart = "ui/ui_smjm_jx_1.png";
constexpr auto kBack = "ui/ui_gb_1.png";
constexpr auto kBackPressed = "ui/ui_gb_2.png";
constexpr auto kFirework = "particles/flowerFirework.plist";

}  // namespace

Scene* SelectLevelTipLayer::scene(Kind kind) {
  Scene* scene = Scene::with(KrBgLayer::layerWithFile(kTiledWall));
  scene->addChild(make<SelectLevelTipLayer>(kind), 1);
  return scene;
}

bool SelectLevelTipLayer::init() {
  if (!KrIAPScene::init()) return false;
  // The enum's values are part of the picture names: kOvenAndTable loads ui/ui_wzz_2.png and
  // ui/ui_wzbg_2.png. Renumbering them would break the names.
  const int number = static_cast<int>(kind_);

  Sprite* awning = place(this, kAwning, {.at = kTopCentre, .anchor = kTopCentre, .z = 1});
  awning->setScaleX(width() / awning->width());
  // Waits above the top edge at scale 0 until showControls moves it down.
  title_ = place(this, format(kTitle, number), {.at = {0.5F, 1.2F}, .z = 2, .scale = 0});

  menu_ = place(this, Menu::create(), {.z = 10});
  // The items are there from the start at scale 0, so the menu is kept deaf until they are shown.
  menu_->setTouchEnabled(false);
  addItem({.normal = kStart, .onTap = [this] { clickStart(); }}, 1);
  backItem_ = addItem({.normal = kBack, .selected = kBackPressed, .onTap = [this] { goBack(); }}, 0);

  // The picture is up after 1 second, the fireworks follow at 1.3, 1.5 and 1.7, and the controls
  // at 2.3.
  place(this, format(kMess, number), {.at = {0.5F, -1}})
      ->run(sequence(delay(0.5F), easeBackOut(moveTo(0.5F, at(0.5F, 0.45F))), delay(0.3F), firework({0.3F, 0.5F}),
                     delay(0.2F), firework({0.7F, 0.8F}), delay(0.2F), firework({0.6F, 0.3F}),
                     after(0.6F, [this] { showControls(); })));
  return true;
}

// Into the top corner at that side: 0 is the left and 1 the right.
MenuItem* SelectLevelTipLayer::addItem(MenuItemSpec spec, float side) {
  MenuItem* item = MenuItem::create(std::move(spec));
  // The offset is in the item's own size and points inwards: for side 0 half a width to the right,
  // for side 1 half a width to the left, and 0.7 of the height down for both.
  return place(menu_, item, {.at = {side, 1}, .points = item->at(0.5F - side, -0.7F), .scale = 0});
}

ActionPtr SelectLevelTipLayer::firework(Vec2 at) {
  // Wrapped in a call so that the particles are made when the sequence gets there, not when it is
  // built.
  return call([this, at] { placeParticles(this, kFirework, {.at = at}); });
}

void SelectLevelTipLayer::showControls() {
  PXSpread::loadChartBoost();
  // Takes its height from the back button, so title and buttons stand in one line.
  title_->run(sequence(easeBackOut(moveTo(0.2F, {title_->x(), backItem_->y()})), scaleTo(0.2F, 1)));
  menu_->setTouchEnabled(true);
  for (const Ref<Node>& item : menu_->children()) popIn(item, 0.4F, 0.2F);
}

void SelectLevelTipLayer::clickStart() {
  leaveAfter(this, 0.6F, [] {
    order().willShowInmobi = true;
    logInfo("%d", order().cleanSceneType);
    stage().replace(CleanDirtyScene::scene());
  });
}

void SelectLevelTipLayer::goBack() {
  leave(this, [] {
    playButtonSound();
    // Has to be set before the hall is made, since HallScene::addRoom reads and clears it while
    // building.
    gameService().showPeopleDirectly = true;
    stage().replace(HallScene::scene(), slideInFromLeft(0.3F));
  });
}

void SelectLevelTipLayer::showAlert() {
  auto* tip = tip_.open(this, ShowTipPoplayer::create(), {.z = 100});
  if (!tip) return;
  tip->tips();
  tip->getOKButton()->onTap([this] {
    playButtonSound();
    tip_.close();
  });
}

}  // namespace sweetshop
