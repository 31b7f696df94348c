/*
 * Stacks the smoothie from three pictures: the flavour and the top are children of the cup, behind
 * it by their negative z.
 */
#include "cooking/smoothies/Smoothie.h"

#include "game/state/GameSharedService.h"

namespace sweetshop {

Smoothie Smoothie::standIn(Node* layer, std::string_view cupPicture, std::string_view topPicture) {
  Sprite* cup = place(layer, cupPicture, {.at = kSmoothiePlace, .z = 4});
  place(cup, order().smoothieFlavourImage, {.at = {0.508F, 0.914F}, .z = -2});
  return {cup, place(cup, topPicture, {.at = {0.508F, 1.11F}, .z = -1})};
}

}  // namespace sweetshop
