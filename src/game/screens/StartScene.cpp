/*
 * Builds the first screen in init, giving its buttons growing waits so that they arrive in turn,
 * and ties them to the map, the mini-games, the shortcut prompt and the music. The music setting
 * lives in order().musicOn: a tap flips it, and applyMusicSwitch brings pictures and sound into
 * line. The shortcut button follows didAddToScreen, read once at build time and again on an event
 * observed while the scene is on the stage.
 */
#include "game/screens/StartScene.h"

#include <algorithm>

#include "bridge/PXAD.h"
#include "bridge/PXJni.h"
#include "bridge/PXSpread.h"
#include "game/screens/MiniGameEntry.h"
#include "game/screens/map/MapScene.h"
#include "game/state/GameSharedService.h"
#include "kit/Events.h"
#include "kit/Motions.h"
#include "kit/Sounds.h"
#include "kit/engagement/ChargingBoostNode.h"
#include "kit/engagement/DailyTaskButton.h"
#include "kit/engagement/MoreGamesButton.h"
#include "kit/widgets/Kr3058wSprite.h"
#include "kit/widgets/KrBgLayer.h"

namespace sweetshop {
namespace {

constexpr auto kStreet = "home/ui_kjbg.jpg";
constexpr auto kShopSign = "home/ui_pt.png";
constexpr auto kPlaySign = "ui/ui_start1.png";
constexpr auto kPeppermint = "ui/ui_start2.png";
constexpr auto kPortal = "ui/ui_play1.png";
constexpr auto kShortcut = "ui/ui_jkb_1.png";
constexpr auto kShortcutPressed = "ui/ui_jkb_2.png";
constexpr auto kMusicOn = "ui/ui_volume_1.png";
constexpr auto kMusicOnPressed = "ui/ui_volume_2.png";
constexpr auto kMusicOff = "ui/ui_volume_3.png";
constexpr auto kMusicOffPressed = "ui/ui_volume_4.png";
constexpr auto kRate = "ui/ui_collection_1.png";
constexpr auto kRatePressed = "ui/ui_collection_2.png";

constexpr float kSettleSeconds = 0.2F;
// The length of a whole pop-in: the growth, then the settling time passed to popIn. Whatever must
// follow a button's arrival adds this to that button's wait.
constexpr float kPopSeconds = kPopInGrowSeconds + kSettleSeconds;

void open3058wClick() {
  playButtonSound();
  PXSpread::open3058wUrl();
  PXSpread::flurryLogEventForApp("StartScene:open3058wClick");
}

void rateItemClick() {
  playButtonSound();
  PXSpread::gotoRateApp();
}

}  // namespace

Scene* StartScene::scene() {
  Scene* scene = Scene::with(KrBgLayer::layerWithFile(kStreet));
  scene->addChild(make<StartScene>(), 1);
  return scene;
}

bool StartScene::init() {
  if (!KrIAPScene::init()) return false;
  PXSpread::flurryLogEventForApp("StartScene");

  initTitleSpr();
  initPlayBtn(0.5F);
  initStart3058w(0.9F);
  initShortcut(1.3F);
  DailyTaskButton* miniGames = DailyTaskButton::create();
  miniGames->onTap([this] { playMiniGame(); });
  initPulsingBtn(miniGames, {0.35F, 0.06F}, 1.7F);
  MoreGamesButton* moreGames = MoreGamesButton::create();
  // This one beats from the start, under its pop-in, and starts again once it has popped in.
  moreGames->startAnimation();
  initPulsingBtn(moreGames, {0.65F, 0.05F}, 2);
  initMusicBtn(2.3F);
  place(this, lq::ChargingBoostNode::create(false), {.at = kTopRight, .points = {-40, -40}, .z = 1000});
  return true;
}

void StartScene::initTitleSpr() {
  // The sign starts at nothing, slides down while growing to 0.3 of its size, rests briefly, then
  // grows to full size: 0.3 + 0.02 + 0.3, or 0.62 seconds in all.
  place(this, kShopSign, {.at = {0.5F, 0.85F}, .scale = 0})
      ->run(sequence(spawn(moveTo(0.3F, at(0.5F, 0.8F)), scaleTo(0.3F, 0.3F)), delay(0.02F), scaleTo(0.3F, 1)));
}

void StartScene::initPlayBtn(float wait) {
  Sprite* peppermint = Sprite::create(kPeppermint);
  // The button has no picture of its own, just the peppermint's size, so its tap area stays still
  // while the peppermint, a child, turns and swells.
  Button* play =
      place(this, Button::create({.size = peppermint->size(), .onTap = [this] { toStart(); }}), {.at = {0.5F, 0.45F}});
  // The turn lasts 2.4 seconds, as do the two halves of the swell, 1.2 and 1.2, so neither waits
  // for the other and the loop runs on without a pause.
  place(play, peppermint, {.at = kCentre})
      ->run(forever(spawn(rotateBy(2.4F, 40), sequence(scaleTo(1.2F, 1.1F), scaleTo(1.2F, 1)))));
  place(play, kPlaySign, {.at = kCentre, .z = 1})->run(pulse(2, 0.9F));
  popIn(play, wait, kSettleSeconds);
}

void StartScene::initStart3058w(float wait) {
  Button* portal = place(this, Button::create({.normal = kPortal, .onTap = open3058wClick}), {.at = {0.75F, 0.2F}});
  place(portal, Kr3058wSprite::create(0, 0.95F * portal->width(), wait + kPopSeconds), {.at = kCentre, .scale = 0.7F});
  popIn(portal, wait, kSettleSeconds);
}

void StartScene::initShortcut(float wait) {
  shortcutButton_ = Button::create(
      {.normal = kShortcut, .pressed = kShortcutPressed, .zoom = false, .onTap = [this] { showAddToShortcut(); }});
  place(this, shortcutButton_, {.at = {0.25F, 0.2F}});
  popIn(shortcutButton_, wait, kSettleSeconds, 0.8F);
  // Comes after the button is stored, because it works on shortcutButton_, and hides it at once if
  // the shortcut has already been added.
  showShortcutBtn();
}

void StartScene::initPulsingBtn(PulsingButton* button, Vec2 at, float wait) {
  place(this, button, {.at = at});
  // So low, and lower still in a squarer window, it would pop in and beat past the window's foot.
  button->keepInside(Rect::of(size()), std::max(PulsingButton::kSwell, kPopInOvershoot));
  popIn(button, wait, kSettleSeconds);
  // The beat begins half a second after the pop-in ends. For the mini-games button, whose wait is
  // 1.7, that is 2.2 seconds plus the length of the pop-in.
  button->run(after(wait + kPopSeconds + 0.5F, [button] { button->startAnimation(); }));
}

void StartScene::initMusicBtn(float wait) {
  Menu* menu = place(this, Menu::create());
  musicItem_ =
      place(menu, MenuItem::create({.normal = kMusicOn, .onTap = [this] { musicItemClick(); }}), {.at = {0.1F, 0.95F}});
  popIn(musicItem_, wait, kSettleSeconds);
  // The item is created with the picture for music on, whatever the setting; this call corrects it
  // and starts or stops the music to match.
  applyMusicSwitch();

  place(menu, MenuItem::create({.normal = kRate, .selected = kRatePressed, .onTap = rateItemClick}),
        {.at = {0.9F, 0.05F}, .visible = false});
}

void StartScene::onEnter() {
  KrIAPScene::onEnter();
  PXAD::showAD(false, true, 0);
  observe(events::kShortcutChecked, [this] { showShortcutBtn(); });
}

void StartScene::onExit() {
  KrIAPScene::onExit();
  unobserve(events::kShortcutChecked);
}

void StartScene::onBackKey() { PXJni::showExitConfirmDlg(); }

void StartScene::toStart() {
  leave(this, [] {
    playButtonSound();
    // The opposite of openMiniGames, which sets this flag to true before it pushes its page.
    order().willShowInmobi = false;
    stage().replace(MapScene::scene(), slideInFromRight(0.3F));
  });
}

void StartScene::playMiniGame() {
  playButtonSound();
  openMiniGames(this);
  PXSpread::flurryLogEventForApp("StartScene:MiniGameMainPage");
}

void StartScene::showShortcutBtn() {
  // While the prompt is open the button is left as it is, even if the event arrives.
  if (!isShortcutPromptOpen()) shortcutButton_->setVisible(!PXSpread::didAddToScreen());
}

void StartScene::addToShortcut() {
  KrIAPScene::addToShortcut();
  // Hidden directly, without waiting for didAddToScreen to report the new shortcut.
  shortcutButton_->setVisible(false);
}

void StartScene::musicItemClick() {
  playButtonSound();
  order().musicOn = !order().musicOn;
  applyMusicSwitch();
}

void StartScene::applyMusicSwitch() {
  const bool on = order().musicOn;
  // Both states change together; otherwise a pressed item would show the picture of the other
  // setting.
  musicItem_->setPicture(ControlState::kNormal, on ? kMusicOn : kMusicOff);
  musicItem_->setPicture(ControlState::kSelected, on ? kMusicOnPressed : kMusicOffPressed);
  if (on) {
    audio().playMusic(kMusic);
  } else {
    audio().stopMusic();
  }
}

}  // namespace sweetshop
