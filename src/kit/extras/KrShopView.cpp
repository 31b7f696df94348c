/*
 * Runs a small panel with a coins button and a back button, which pops up when it enters and
 * shrinks when it is closed. Closing goes from closeMenu through the animation to removeMenu,
 * which takes the parent away.
 */
#include "kit/extras/KrShopView.h"

#include "kit/KrLanguages.h"

namespace sweetshop {
namespace {

constexpr auto kCoinsButton = "ui_jq_btn.png";
constexpr auto kCoinsButtonPressed = "ui_jq_btn1.png";
constexpr auto kBack = "ui_fh_btn.png";
constexpr auto kBackPressed = "ui_fh_btn1.png";

constexpr int kCoinsTag = 1001;

}  // namespace

bool KrShopView::init() {
  if (!Sprite::init()) return false;
  initSprite();
  return true;
}

void KrShopView::onEnter() {
  // The panel may enter more than once, but its menus are added only the first time.
  if (!coinsMenu_) addMenus();
  setScale(0.1F);
  run(sequence(scaleTo(0.2F, 1.1F), scaleTo(0.1F, 1)));
}

void KrShopView::addMenus() {
  MenuItem* coins = MenuItem::create({.normal = kCoinsButton, .selected = kCoinsButtonPressed});
  coins->setTag(kCoinsTag);
  const LabelStyle style{.size = 18, .color = {255, 255, 162}, .box = {100, 20}, .align = kCentreLeft};
  place(coins, Label::create(localized("Get Free Coins"), style), {.at = {0.25F, 0.5F}, .anchor = kCentreLeft, .z = 1});
  coinsMenu_ = place(this, Menu::create({coins}), {.at = {0.5F, 0.6F}});
  coinsMenu_->alignInColumn(-5);

  MenuItem* back = MenuItem::create({.normal = kBack, .selected = kBackPressed, .onTap = [this] { closeMenu(); }});
  place(this, Menu::create({back}), {.at = {0.5F, 1.0F / 9}});
}

void KrShopView::closeMenu() {
  // Blocked input keeps a second tap from starting the closing again. The entrance is stopped
  // because it drives the same scale.
  setInputBlocked(true);
  stopAllActions();
  run(sequence(scaleTo(0.1F, 1.1F), scaleTo(0.2F, 0.1F), call([this] { removeMenu(); })));
}

void KrShopView::removeMenu() {
  // The parent takes this view with it, so this has to be the last step of the closing.
  if (parent()) parent()->removeFromParent();
}

}  // namespace sweetshop
