/*
 * Makes the three cookies in the ordered shape and lays them out on the ordered plate. The left
 * cookie is put in the layer, and the other two on the plate itself.
 */
#include "cooking/cookie/Cookies.h"

#include "cooking/cookie/CookieShape.h"
#include "game/state/GameSharedService.h"

namespace sweetshop {
namespace {

constexpr auto kPlate = "plumwafer/zl/pz/pz_%d.png";

enum Depth { kPlateDepth = 3, kCookieDepth };

Sprite* bakedCookie(float rotation) {
  Sprite* cookie = Sprite::create(CookieShape::ofTheOrder().baked);
  cookie->setRotation(rotation);
  return cookie;
}

}  // namespace

Cookies Cookies::ofTheOrder() { return {bakedCookie(20), bakedCookie(-10), bakedCookie(-30)}; }

Sprite* Cookies::serveIn(Node* layer) const {
  // They may still hang in the last scene, so they are taken out before they get a new parent; the
  // Refs keep them alive in between.
  for (Sprite* cookie : all()) cookie->removeFromParent();
  Sprite* plate = addChosenPlate(layer);
  place(layer, left, {.points = plate->position() + left->at(-0.51F, 0.45F), .z = kCookieDepth});
  // These count from the plate's own corner: the size of the plates' pictures is what brings the three together.
  place(plate, right, {.points = plate->position() + left->at(0.43F, 0.1F), .z = kCookieDepth});
  place(plate, front, {.points = plate->position() + left->at(0.05F, -0.65F), .z = kCookieDepth});
  return plate;
}

// Variants count from zero, so variant 2 is plate 3.
std::string chosenPlate() { return format(kPlate, order().variant + 1); }

Sprite* addChosenPlate(Node* layer) { return place(layer, chosenPlate(), {.at = {0.5F, 0.45F}, .z = kPlateDepth}); }

}  // namespace sweetshop
