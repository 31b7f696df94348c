/*
 * Builds the two fixed tables of the game, the goods and the ingredients. The goods take their ids
 * from their place in the list and refer to ingredients by id in their recipes, so each id used in
 * a recipe needs a row in the ingredient table. Both functions build a new table on each call.
 */
#include "game/state/GoodsInfo.h"

#include "engine/core/Log.h"

namespace sweetshop {
namespace {

using enum GoodsInfo::GoodsType;

// The plates are listed in the order of GoodsType, so a new or moved type needs its plate at the
// same place.
const char* plateOf(GoodsInfo::GoodsType type) {
  constexpr std::array kPlates{"hall/hall_bp_5.png", "hall/hall_bp_3.png", "hall/hall_bp_2.png", "hall/hall_bp_4.png",
                               "hall/hall_bp_1.png"};
  return kPlates[static_cast<size_t>(type)];
}

}  // namespace

std::vector<GoodsInfo> makeGoodsTable() {
  using Recipe = std::map<int, int>;
  const Recipe iceCream{{0, 1}, {2, 1}, {3, 3}, {4, 1}, {5, 1}, {17, 1}};
  const Recipe cookie{{2, 1}, {3, 1}, {4, 1}, {5, 1}, {11, 1}, {12, 1}, {13, 1}, {14, 1}};
  const Recipe cake{{2, 1}, {3, 1}, {5, 1}, {11, 1}, {14, 1}, {15, 1}, {16, 1}};
  // Three ingredients are common to the smoothies and the fourth is the flavour. A flavour of 1, 4
  // or 9 would merge with a common one, since a map holds each key once. Flavour 0 costs 5 + 3 + 3
  // + 3 = 14 coins.
  const auto smoothie = [](int flavour) { return Recipe{{1, 1}, {4, 1}, {9, 1}, {flavour, 1}}; };

  struct Row {
    GoodsInfo::GoodsType type;
    int subType;
    std::array<int, 5> stepValues;
    int unlockHallLevel;
    std::string picture;
    Recipe recipe;
    float price;
  };
  // A row's place is its goods' id, and medal n belongs to the goods n - 1, so a row inserted in
  // the middle would shift stored ids and medals alike. A missing row would still compile and
  // leave an empty one at the end.
  const Row rows[kGoodsCount]{
      {kIceCream, 0, {15, 15, 15, 20, 0}, 0, "hall/hall_frostcup_4", iceCream, 93},
      {kSmoothie, 1, {20, 20, 25, 0, 0}, 0, "hall/hall_smoothies_1", smoothie(0), 79},
      {kCookie, 1, {13, 13, 13, 13, 13}, 5, "hall/hall_cookie_2", cookie, 99},
      {kSmoothie, 0, {20, 25, 30, 0, 0}, 1, "hall/hall_smoothies_2", smoothie(8), 89},
      {kCoffee, 1, {10, 20, 20, 25, 0}, 2, "hall/hall_coffee_2", {{4, 1}, {10, 1}}, 83},
      {kChocolateCake, 0, {10, 10, 15, 20, 20}, 6, "hall/hall_cake_4", cake, 102},
      {kSmoothie, 3, {20, 30, 35, 0, 0}, 3, "hall/hall_smoothies_3", smoothie(6), 99},
      {kChocolateCake, 2, {10, 10, 20, 20, 25}, 6, "hall/hall_cake_1", cake, 112},
      {kSmoothie, 2, {20, 30, 35, 0, 0}, 3, "hall/hall_smoothies_4", smoothie(7), 99},
      {kCookie, 0, {15, 15, 20, 20, 25}, 5, "hall/hall_cookie_1", cookie, 129},
      {kChocolateCake, 5, {15, 15, 20, 20, 25}, 6, "hall/hall_cake_3", cake, 122},
      {kCookie, 3, {15, 15, 20, 20, 25}, 5, "hall/hall_cookie_3", cookie, 129},
      {kCoffee, 2, {20, 25, 30, 30, 0}, 4, "hall/hall_coffee_1", {{1, 1}, {10, 2}}, 120},
      {kCookie, 2, {20, 20, 20, 20, 25}, 5, "hall/hall_cookie_4", cookie, 139},
      {kChocolateCake, 4, {20, 20, 20, 20, 25}, 6, "hall/hall_cake_2", cake, 132},
  };

  std::vector<GoodsInfo> table;
  for (const Row& row : rows) {
    // The size before the push is the new row's id. The picture is a stem for two files, such as
    // hall_cookie_2.png and hall_cookie_2_2.png.
    table.push_back({static_cast<int>(table.size()), row.type, row.subType, row.stepValues, row.unlockHallLevel,
                     row.picture + ".png", row.picture + "_2.png", plateOf(row.type), row.recipe, row.price});
  }
  return table;
}

std::vector<FoodInfo> makeFoodTable() {
  // Ingredient 17 stands between 6 and 7, so a position in this table is not an id. The last row,
  // 16, is also what a lookup of an unknown id gets.
  constexpr std::pair<int, float> kIdsAndPrices[]{{0, 3},  {1, 5},  {2, 3},  {3, 3},  {4, 3},  {5, 5},
                                                  {6, 3},  {17, 5}, {7, 3},  {8, 3},  {9, 3},  {10, 5},
                                                  {11, 5}, {12, 5}, {13, 5}, {14, 5}, {15, 5}, {16, 1}};
  std::vector<FoodInfo> table;
  for (const auto& [id, price] : kIdsAndPrices) {
    // Picture numbers run one ahead of the ids: ingredient 17 shows hall_sc_18.png.
    table.push_back({id, engine::format("hall/hall_sc_%d.png", id + 1), price});
  }
  return table;
}

}  // namespace sweetshop
