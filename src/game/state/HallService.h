#pragma once

namespace sweetshop {

// The hall's level and the price of the next one.
class HallService {
 public:
  int getCurrentLevel() const;
  void setCurrentLevel(int level);
  int getCoinsForUpgrade() const;
};

HallService& hallService();

}  // namespace sweetshop
