/*
 * Builds the card once from the level's orders and texts and leaves it hidden; the action from
 * slideTo shows it and brings it in.
 */
#include "game/screens/level/CustomerCard.h"

namespace sweetshop {
namespace {

constexpr auto kCard = "ui/ui_mpt.png";
constexpr auto kPortrait = "ui/ui_rwt_%d.png";

}  // namespace

CustomerCard::CustomerCard(const std::vector<LevelOrder>& orders, const NameAndAddress& nameAndAddress)
    : Sprite(kCard) {
  setVisible(false);
  float x = 0.3F;
  for (const LevelOrder& each : orders) {
    // Customer 0 has no portrait but keeps the gap: customers 7, 0 and 3 leave 0.44 empty and
    // stand at 0.3 and 0.58.
    if (each.customer != 0) place(this, format(kPortrait, each.customer), {.at = {x, 0.68F}, .z = 2});
    x += 0.14F;
  }
  for (const auto& [key, text] : nameAndAddress) {
    // Every key other than "name" goes to the lower line.
    place(this, Label::create(text, {.size = 16, .color = kBoardBrown}), {.at = {0.5F, key == "name" ? 0.4F : 0.2F}});
  }
}

ActionPtr CustomerCard::slideTo(Vec2 place) {
  return sequence(showSelf(), moveTo(0.3F, place), shakeToRest(0.1F), delay(0.5F));
}

ActionPtr shakeToRest(float lastSwingSeconds) {
  // The moves add up to -5, so the thing rests 5 points left of where the slide ended.
  return sequence(moveBy(0.04F, {-10, 0}), moveBy(0.04F, {1, 0}), moveBy(lastSwingSeconds, {8, 0}),
                  moveBy(lastSwingSeconds, {-4, 0}));
}

}  // namespace sweetshop
