/*
 * Builds the offer of a single medal in two steps. setPicture lays everything out on a dark sheet,
 * with the stars transparent and the price buttons at scale 0; when the medal has grown,
 * NextAnimation sets the stars twinkling and brings the prices in. The button getters answer null
 * until setPicture has run, so the opener binds the buttons after it.
 */
#include "game/screens/medals/MedalLayer.h"

#include "game/screens/ButtonBehindDialogs.h"
#include "game/screens/medals/MedalPictures.h"

namespace sweetshop {
namespace {

constexpr auto kStar = "uiall/ui_gy.png";
constexpr auto kClose = "ui/ui_bgx.png";
constexpr auto kCoinPlate = "ui/ui_jbgm.png";
constexpr auto kCoin = "ui/ui_jbgm_jb.png";
constexpr auto kDiamondPlate = "ui/ui_zsgm.png";
constexpr auto kDiamond = "ui/ui_jbgm_zs.png";

constexpr int kPricePriority = -128;

struct Star {
  Vec2 at;
  float scale;
};
// Positions are fractions of the medal's picture, whose children the stars are, so they spread out
// as it grows.
constexpr Star kStars[]{{{0.24F, 0.76F}, 0.5F}, {{0.3F, 0.2F}, 0.4F}, {{0.86F, 0.45F}, 0.5F}, {{0.75F, 0.32F}, 0.2F}};

Button* priceButton(std::string_view plate, std::string_view currency, int price) {
  Button* button = ButtonBehindDialogs::create({.normal = plate, .priority = kPricePriority});
  place(button, currency, {.at = {0.3F, 0.5F}});
  place(button, Label::create(std::to_string(price), {.size = 30, .outline = kMedalOutline}), {.at = {0.6F, 0.5F}});
  return button;
}

// Each star twinkles at a pace of its own.
ActionPtr starsAnimation(float index) {
  // The index must stay below 7, or the first fade-in would have no time left. The four stars use
  // 0 to 3: a round lasts 2.6 seconds for the first and 2.45 for the last, so they drift apart.
  return forever(sequence(fadeOut(0.6F + 0.05F * index), fadeIn(0.7F - 0.1F * index), fadeOut(0.5F - 0.05F * index),
                          fadeIn(0.8F + 0.05F * index)));
}

}  // namespace

void MedalLayer::setPicture(const MedalInfo& medal) {
  ColorLayer* dark = place(this, ColorLayer::create(kBlack, 0));
  dark->run(fadeIn(0.3F));

  Sprite* picture = place(dark, medalPicture(medal.type, MedalState::kAvailable), {.at = {0.5F, 0.6F}});
  for (const Star& star : kStars)
    stars_.push_back(place(picture, kStar, {.at = star.at, .scale = star.scale, .opacity = 0}));
  picture->run(sequence(scaleTo(0.1F, 1.8F), call([this] { NextAnimation(); })));

  coinButton_ = place(dark, priceButton(kCoinPlate, kCoin, medal.unlockPirce), {.at = {0.25F, 0.2F}, .scale = 0});
  // The price in diamonds is a tenth of that in coins with the remainder dropped: 255 coins become
  // 25 diamonds.
  gemButton_ =
      place(dark, priceButton(kDiamondPlate, kDiamond, priceInDiamonds(medal)), {.at = {0.75F, 0.2F}, .scale = 0});
  cancleButton_ = ButtonBehindDialogs::create({.normal = kClose, .priority = kPricePriority - 1});
  place(dark, cancleButton_, {.at = {0.94F, 0.95F}, .z = 333});
}

void MedalLayer::NextAnimation() {
  // The stars start half a second apart, the fourth after 1.5 seconds, while the price buttons
  // below do not wait for them.
  for (float index = 0; Sprite * star : stars_) {
    star->run(after(0.5F * index, [star, index] { star->run(starsAnimation(index)); }));
    ++index;
  }
  for (Button* button : {coinButton_, gemButton_}) button->run(easeBackOut(scaleTo(0.7F, 1)));
}

}  // namespace sweetshop
