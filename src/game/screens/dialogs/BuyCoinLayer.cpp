/*
 * Turns each row of a fixed table into a button whose tap hands that row's offer to the opener's
 * callback. No balance is read or changed here, so a player who is short of diamonds is the
 * callback's concern.
 */
#include "game/screens/dialogs/BuyCoinLayer.h"

namespace sweetshop {
namespace {

constexpr auto kBoard = "ui/ui_dbt.png";

// The pictures show the amounts.
constexpr struct {
  const char* picture;
  float height;
  int tag;
  BuyCoinLayer::Offer offer;
} kRows[]{
    {"ui/ui_un_9.png", 0.75F, 111, {.diamonds = 20, .coins = 200}},
    {"ui/ui_un_11.png", 0.5F, 222, {.diamonds = 100, .coins = 1100}},
    {"ui/ui_un_12.png", 0.25F, 333, {.diamonds = 200, .coins = 2400}},
};

}  // namespace

BuyCoinLayer::BuyCoinLayer(const OnOffer& onOffer) : Dialog(kBoard) {
  cancelButton_ = addButton(kCloseLook, {.at = {0.98F, 0.98F}, .z = 10});
  for (const auto& row : kRows) {
    Button* button = addButton({.normal = row.picture, .zoom = true}, {.at = {0.5F, row.height}, .tag = row.tag});
    // Both are captured by copy, since the constructor's reference may be gone by the time of a
    // tap.
    button->onTap([onOffer, offer = row.offer] { onOffer(offer); });
  }
}

}  // namespace sweetshop
