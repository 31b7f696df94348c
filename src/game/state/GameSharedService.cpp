/*
 * Carries the choice of goods from one screen to the next by setting the shared fields that depend
 * on their type.
 */
#include "game/state/GameSharedService.h"

namespace sweetshop {

// The type's value is the index, so the table has to follow the order of GoodsType: a coffee, 2,
// gives 4.
void GameSharedService::beginCleaning(const GoodsInfo& goods) {
  // By the goods' type. Cakes and cookies share their first table.
  constexpr std::array kFirstTables{0, 1, 4, 3, 3};
  profit = 0;
  cleanSceneType = kFirstTables[static_cast<size_t>(goods.type)];
}

void GameSharedService::beginCooking(const GoodsInfo& goods) {
  using enum GoodsInfo::GoodsType;
  switch (goods.type) {
    // An ice cream sets nothing here, and the fields of the other types keep the values of earlier
    // orders.
    case kIceCream:
      break;
    case kSmoothie:
      variant = goods.subType + 1;
      smoothieFlavourImage = smoothieFlavourImageOf(goods.subType);
      break;
    case kCoffee:
      coffeeType = goods.subType;
      break;
    case kChocolateCake:
    case kCookie:
      taste = goods.subType;
      break;
  }
}

const char* smoothieFlavourImageOf(int subType) {
  constexpr std::array kImages{"smoothies/bz/bs/bz_bs_mc_5.png", "smoothies/bz/bs/bz_bs_cm_5.png",
                               "smoothies/bz/bs/bz_bs_qkl_5.png", "smoothies/bz/bs/bz_bs_xc_5.png"};
  // A subtype out of range gets the last picture.
  return subType >= 0 && subType < std::ssize(kImages) ? kImages[subType] : kImages.back();
}

}  // namespace sweetshop
