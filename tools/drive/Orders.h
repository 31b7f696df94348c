#pragma once

namespace engine {
class Scene;
}

// Brings the game's services to where a one-customer order has got, for opening a screen in the middle of its road.
// Each includes the ones before it.
namespace sweetshop::drive {

// The only customer of the highest open level has ordered the goods, whose medal is owned.
void orderInHall(int goods);
// The table is to be cleaned.
void orderAtCleaning(int goods);
// The ingredients are in the stores, and the chain knows its variant.
void orderAtCooking(int goods);

// Opens a screen that needs no more than that.
template <class CookingScreen>
engine::Scene* cooking(int goods) {
  orderAtCooking(goods);
  return CookingScreen::scene();
}

}  // namespace sweetshop::drive
