/*
 * Plays the ice cream steps, partly by chaining the shared cooking gestures in a fixed order and
 * partly by drags of its own.
 */
#include "drive/IceCream.h"

#include "drive/Cooking.h"

namespace sweetshop::drive {

void addCreamJuiceAndSugar(Player& player) {
  pourByTilt(player);
  pourByTap(player);
  shake(player);
}

void crackEggs(Player& player) {
  constexpr auto kEgg = "rosefrostcup/yl/yl_egg_1.png";
  const auto crack = [&] {
    player.drag(kEgg, "rosefrostcup/yl/yl_gz.png");
    player.wait(0.8F);
  };
  // Without this wait, eggs that have not appeared yet would count as gone and nothing would be
  // cracked.
  player.waitFor(kEgg);
  player.repeatUntil(player.gone(kEgg), crack, "the eggs to crack");
}

void addMilkAndVanillaAndSwitchOn(Player& player) {
  pourByTap(player);
  pourByTilt(player);
  turnDial(player);
}

void pipePortion(Player& player, Vec2 where) {
  const Seen bag = player.waitFor("rosefrostcup/bjl/bjl_sz_2.png");
  player.down(bag);
  // Aims a point of the bag, not the finger: if that point lies 20 left of the bag's middle, the
  // finger stops 20 right of the target. The next slide aims a different point.
  player.slide(player.waitFor("rosefrostcup/bjl/bjl_bjw_1.png").centre() + bag.centre() - bag.at(0.1F, 0.14F));
  player.slide(where + bag.centre() - bag.at(0.23F, 0.41F), 1);
  player.up();
}

}  // namespace sweetshop::drive
