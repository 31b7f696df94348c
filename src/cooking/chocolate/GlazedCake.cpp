/*
 * Builds the cake's sprites for the ordered flavour and hands the same three sprites from one
 * layer to the next.
 */
#include "cooking/chocolate/GlazedCake.h"

#include "cooking/chocolate/Flavour.h"
#include "kit/Layout.h"

namespace sweetshop {
namespace {

constexpr auto kPlate = "mudtorte/tj/tj_pz.png";
constexpr auto kSponge = "mudtorte/tj/tj_dgp.png";
constexpr auto kGlaze = "mudtorte/tj/tj_jam_cover_";

}  // namespace

GlazedCake GlazedCake::ofTheOrder() {
  GlazedCake cake{Sprite::create(kPlate), Sprite::create(kSponge), Sprite::create(inCakeFlavour(kGlaze))};
  cake.plate->setPosition(kSizeDevice.at(0.5F, 0.22F));
  cake.sponge->setPosition(kSizeDevice.at(0.5F, 0.27F));
  cake.glaze->setPosition(cake.sponge->position() + cake.sponge->at(0, 0.05F));
  return cake;
}

void GlazedCake::moveInto(Node* layer) const {
  for (int depth = 2; Sprite * part : {plate.get(), sponge.get(), glaze.get()}) {
    // A node has one parent at a time, so each part leaves its old layer first; the Ref keeps it
    // alive in between.
    part->removeFromParent();
    layer->addChild(part, depth++);
  }
}

}  // namespace sweetshop
