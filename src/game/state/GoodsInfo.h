#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

namespace sweetshop {

// Something a customer can order.
struct GoodsInfo {
  enum class GoodsType { kIceCream, kSmoothie, kCoffee, kChocolateCake, kCookie };

  int id = 0;
  GoodsType type = GoodsType::kIceCream;
  int subType = 0;                  // The variant that the cooking chain makes.
  std::array<int, 5> stepValues{};  // What the customer holds back for each skipped step.
  int unlockHallLevel = 0;
  std::string image;
  std::string image2;
  std::string plateImage;
  std::map<int, int> recipe;  // Ingredient id to count.
  float price = 0;
};

// An ingredient. Its picture is its only label.
struct FoodInfo {
  int id = 0;
  std::string image;
  float price = 0;
};

inline constexpr int kGoodsCount = 15;

// In id order.
std::vector<GoodsInfo> makeGoodsTable();
// In the order of the shop's shelves.
std::vector<FoodInfo> makeFoodTable();

}  // namespace sweetshop
