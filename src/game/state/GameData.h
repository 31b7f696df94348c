#pragma once

#include <optional>
#include <string>
#include <vector>

namespace sweetshop {

inline constexpr int kLevelCount = 50;
inline constexpr int kCustomerCount = 8;

// One customer of a level.
struct LevelOrder {
  int food = 0;      // The goods' id plus one, which is also the number of their medal.
  int customer = 0;  // Whose portrait shows, from 1.

  int goodsId() const { return food - 1; }
  bool operator==(const LevelOrder&) const = default;
};

struct LevelRecord {
  std::vector<LevelOrder> orders;
  std::string name;
  std::string address;
};

// A recipe medal. Medal n opens the goods of id n - 1.
struct MedalInfo {
  int type = 0;  // Its number, from 1.
  int cost = 0;
  int preGame = 0;
  int income = 0;
  int price = 0;
  int unlockLevel = 0;  // The stage from which it can be bought.
  int unlockPirce = 0;  // In coins; 0 for a medal that is owned from the start.
  std::string description;
};

// The levels and the medals of the two packaged data files.
struct GameData {
  std::vector<LevelRecord> levels;
  std::vector<MedalInfo> medals;
  // One line on the first thing that is wrong with the files. The game cannot be played while there is one.
  std::optional<std::string> problem;

  static GameData load();
};

}  // namespace sweetshop
