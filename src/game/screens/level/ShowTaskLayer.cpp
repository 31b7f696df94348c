/*
 * Presents a level before it starts, as one timed show on a frame that drops in from above.
 * setPicture starts all the parts at once, each with its own delay: level, customer card, banner
 * and goods. The start button comes last, after the time that showGoods returns.
 */
#include "game/screens/level/ShowTaskLayer.h"

#include <array>

#include "game/state/GameService.h"
#include "kit/popups/CPPopLayer.h"
#include "kit/widgets/Digits.h"

namespace sweetshop {
namespace {

constexpr auto kFrame = "ui/ui_kuang.png";
constexpr auto kClose = "ui/ui_gb_1.png";
constexpr auto kClosePressed = "ui/ui_gb_2.png";
constexpr auto kLevelWord = "ui/ui_level.png";
constexpr auto kLevelDigits = "ui/ui_level_";
constexpr auto kOrdersBanner = "ui/ui_task.png";
constexpr auto kStart = "ui/ui_jstart.png";

constexpr int kPriority = PomeliDraw::CPPopLayer::kTouchPriority;
constexpr int kFrontDepth = 333;
constexpr float kFirstGoodsSeconds = 1.7F;
constexpr float kRiseSeconds = 0.3F;

struct GoodsPlace {
  float x;
  float rotation;
};

// By the number of orders.
constexpr std::array<std::array<GoodsPlace, 4>, 4> kGoodsPlaces{{
    {{{0.5F, 0}}},
    {{{0.4F, 0}, {0.6F, -5}}},
    {{{0.3F, -10}, {0.5F, 0}, {0.7F, -3}}},
    {{{0.3F, -10}, {0.43F, 2}, {0.56F, -3}, {0.69F, 9}}},
}};

std::string goodsPicture(int goodsId) {
  // Maps a goods id to its picture's number: id 0 uses ui/ui_cake_15.png and id 14
  // ui/ui_cake_2.png.
  constexpr std::array<int, kGoodsCount> kNumbers{15, 14, 8, 12, 6, 4, 13, 1, 11, 7, 3, 9, 5, 10, 2};
  return format("ui/ui_cake_%d.png", kNumbers[static_cast<size_t>(gameService().getGoodsInfoById(goodsId).id)]);
}

}  // namespace

ShowTaskLayer::ShowTaskLayer() : frame_(place(this, kFrame, {.at = {0.5F, 1.5F}})) {
  cancleButton_ =
      place(frame_, Button::create({.normal = kClose, .pressed = kClosePressed, .priority = kPriority, .zoom = false}),
            {.at = {0.87F, 0.9F}, .z = 10});
  // One step in front of the customer card, which would otherwise cover it.
  nextButton_ = place(frame_, Button::create({.normal = kStart, .priority = kPriority, .zoom = false}),
                      {.at = {0.5F, 0.05F}, .z = kFrontDepth + 1, .scale = 0, .visible = false});
}

void ShowTaskLayer::setPicture(int level, const std::vector<LevelOrder>& orders, const NameAndAddress& nameAndAddress) {
  // The frame starts at 1.5 screen heights, so moving down by one height leaves it in the middle.
  frame_->run(easeBackOut(moveBy(0.3F, {0, -height()})));
  showLevel(level);
  place(frame_, CustomerCard::create(orders, nameAndAddress),
        {.at = {0.5F, 0.35F}, .points = {width(), 0}, .z = kFrontDepth})
      ->run(sequence(delay(0.8F), CustomerCard::slideTo(frame_->at(0.5F, 0.34F))));
  place(frame_, kOrdersBanner, {.at = {0.5F, 0.75F}, .scale = 0})
      ->run(sequence(delay(1.2F), scaleTo(0.3F, 1.2F), scaleTo(0.1F, 1)));
  // showGoods runs first, as its result is the delay: with three orders the last goods are up at
  // 2.6 seconds, and the button follows.
  nextButton_->run(sequence(delay(showGoods(orders)), showSelf(), scaleTo(0.2F, 1.2F)));
}

void ShowTaskLayer::showLevel(int level) {
  Sprite* word = place(frame_, kLevelWord, {.at = {0.5F, 0.85F}, .points = {width(), 0}});
  // A digit's width as a share of the word's: 30 to 120 gives 0.25. The first digit then stands at
  // 1.25 and the units at 1.5, both beyond the word's right end, and they slide in with it as its
  // children.
  const float pitch = Sprite::create(std::string(kLevelDigits) + "0.png")->width() / word->width();
  const Vec2 first{1 + pitch, 0.5F};
  placeDigits(word, kLevelDigits, level, {.single = first, .tens = first, .units = {1 + 2 * pitch, 0.5F}});
  word->run(sequence(delay(0.3F), moveTo(0.3F, frame_->at(0.49F, 0.85F)), shakeToRest(0.04F)));
}

float ShowTaskLayer::showGoods(const std::vector<LevelOrder>& orders) {
  // Without a matching row of places no goods are shown, and the button still comes, after 2
  // seconds.
  if (orders.empty() || orders.size() > kGoodsPlaces.size()) return kFirstGoodsSeconds + kRiseSeconds;

  float wait = kFirstGoodsSeconds;
  for (size_t i = 0; i < orders.size(); ++i) {
    const auto [x, rotation] = kGoodsPlaces[orders.size() - 1][i];
    // Starts hidden at the card's height and at a lower depth, so the goods rise from behind it by
    // 0.3 of the frame to 0.63.
    place(frame_, goodsPicture(orders[i].goodsId()), {.at = {x, 0.33F}, .z = 2, .rotation = rotation, .visible = false})
        ->run(sequence(delay(wait), showSelf(), easeBackOut(moveBy(kRiseSeconds, frame_->at(0, 0.3F)))));
    // The next one sets off as this one arrives, which also makes the final value the moment when
    // the last is up.
    wait += kRiseSeconds;
  }
  return wait;
}

}  // namespace sweetshop
