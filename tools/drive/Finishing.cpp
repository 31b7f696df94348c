/*
 * Plays the screens where items are picked, toppings are placed and the result is shown, from
 * single taps up to whole routines. The picker and the toppings first look whether the
 * order-finished pop-up is up already, and then go straight to confirmChoice, so they can take
 * over a screen that is partly played.
 */
#include "drive/Finishing.h"

#include <algorithm>
#include <array>

namespace sweetshop::drive {
namespace {

constexpr auto kNext = "ui/ui_next_1.png";
constexpr auto kOrderDone = "ui/ui_tcan.png";
constexpr auto kBackToHall = "hall/ui_fhd_1.png";
constexpr std::array kDrawers{"uiall/ui_kl_1.png", "uiall/ui_ny_3.png", "uiall/ui_sg_1.png", "uiall/ui_zs_1.png"};

constexpr float kBarGlideSeconds = 1.3F;

// In reading order.
void tapItem(Player& player, const char* list, size_t index) {
  std::vector<Seen> items = player.findAll(ofClass("NormalTool").inside(ofClass(list)));
  if (index >= items.size()) player.fail("there is no item " + std::to_string(index) + " to choose");
  // The negated y puts the highest row first, and x orders within a row: boxes at (10, 100), (110,
  // 200) and (10, 200) come out as (10, 200), (110, 200), (10, 100).
  std::ranges::sort(items, {}, [](const Seen& item) { return std::pair(-item.box.y, item.box.x); });
  player.tap(items[index]);
}

void dragNewestTopping(Player& player, Vec2 offset) {
  const Seen topping = player.waitFor("zl/*");
  player.drag(topping, topping.centre() + offset);
}

}  // namespace

void pickFromBar(Player& player, size_t index) {
  player.waitFor(ofClass("ToolsBar"));
  player.wait(kBarGlideSeconds);
  tapItem(player, "ToolsBar", index);
}

void pickTopping(Player& player, size_t category, size_t index) {
  player.tapUntil(kDrawers.at(category), player.seen(ofClass("ItemsListPopLayer")));
  tapItem(player, "ItemsListPopLayer", index);
}

bool isOrderSettled(Player& player) { return player.sees(ofClass("AchieveLayer")); }

void confirmChoice(Player& player) {
  // Made before next is pressed, because the press itself may leave the screen.
  const Condition left = player.left();
  player.tapUntil(kNext, [&] { return left() || isOrderSettled(player); });
  // Still being here means that the pop-up ended the tapping, and its own button leads on.
  if (!left()) player.leaveBy(kOrderDone);
}

void playPicker(Player& player) {
  if (!isOrderSettled(player)) pickFromBar(player);
  confirmChoice(player);
}

void playToppings(Player& player) {
  if (!isOrderSettled(player)) {
    pickTopping(player, 0, 1);
    dragNewestTopping(player, {-16, -4});
    pickTopping(player, 2, 0);
    dragNewestTopping(player, {18, 6});
  }
  confirmChoice(player);
}

void playDisplay(Player& player) {
  player.tap(player.window(0.62F, 0.33F));
  player.wait(0.8F);
  player.leaveBy(kBackToHall);
}

}  // namespace sweetshop::drive
