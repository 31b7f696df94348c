#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "game/state/GoodsInfo.h"

namespace engine {
class Node;
class Sprite;
}  // namespace engine

namespace sweetshop {

class CoffeeCharacterSprite;
class CreamCharacterSprite;

// The order in progress: what one screen decided and a later one needs. Nothing of it is stored, and nothing is
// cleared between orders: each overwrites what it uses.
class GameSharedService {
 public:
  static GameSharedService* getGameInstance() { return &engine::immortal<GameSharedService>(); }

  // Leaving the hall: no profit yet, and the table that these goods are served on is to be cleaned.
  void beginCleaning(const GoodsInfo& goods);
  // Leaving the ingredient shop: tells the cooking chain which variant of its goods to make.
  void beginCooking(const GoodsInfo& goods);

  int payment = 0;  // The goods' price, and after the settlement what was really paid.
  int profit = 0;   // Cleaning coins, plus the payment, less the ingredients.
  // By the step's index in its chain. Kept for the whole level, so a skip also costs in the level's later orders.
  std::map<int, bool> skippedSteps;

  int cleanSceneType = 0;
  engine::Ref<engine::Node> draggedWormScar;

  int taste = 1;     // Of a chocolate cake or cookies.
  int variant = 0;   // A smoothie's flavour from 1, or the plate of the cookies.
  int cupIndex = 0;  // A coffee's cup, an ice cream's cream or a smoothie's jelly.
  int coffeeType = 0;
  int coffeeCreamIndex = 0;
  std::string smoothieFlavourImage;
  std::string smoothieDaubImage;
  std::string smoothieCupImage;
  std::string smoothieJamImage;

  engine::Ref<CoffeeCharacterSprite> coffeeCharacter;
  engine::Ref<CreamCharacterSprite> creamCharacter;
  engine::Ref<engine::Node> decorationNode;            // The decorated dish, on its way to the display.
  std::vector<engine::Ref<engine::Sprite>> ornaments;  // The cream portions of an ice-cream cup.

  bool musicOn = true;
  // Asks the next screen for an interstitial. The game shows none.
  bool willShowInmobi = false;
};

inline GameSharedService& order() { return *GameSharedService::getGameInstance(); }

// The base picture of the smoothie of that subtype.
const char* smoothieFlavourImageOf(int subType);

}  // namespace sweetshop
