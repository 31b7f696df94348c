/*
 * Offers a pair of static functions for each set of items, one that asks and one that opens. Both
 * pass the set's key and the item's index to two private helpers, which do the reading and writing
 * in the settings. There is no object and no state in memory, so an unlock shows at the next
 * question.
 */
#pragma once

namespace sweetshop {

// Which items have been bought. For each set of items, `is...` answers true while an item is still locked, and
// `set...` opens it for good. Which items are free from the start is up to the screen that offers them.
class DuvuzArIAP {
 public:
  // The two operations of one set, for a screen that serves several sets.
  struct Family {
    // A plain function pointer, so static members such as `isCreamIAPCup` fit directly.
    bool (*isLocked)(int index);
    // Has to come from the same set as `isLocked`. With `isCreamIAPCup` beside `setCoffeeIAPCup`,
    // a purchase would open a coffee cup and leave the cream cup locked.
    void (*unlock)(int index);
  };

  // Plates, cups, creams, sauces and candles.
  static bool isCookiesIAPPlate(int index) { return isLocked("KeySelectCookiesPlate", index); }
  // The key must equal the one in the question above: index 2 writes "KeySelectCookiesPlate_2",
  // which is what `isCookiesIAPPlate(2)` reads.
  static void setCookiesIAPPlate(int index) { unlock("KeySelectCookiesPlate", index); }
  static bool isCookiesIAPDecor(int index) { return isLocked("KeySelectCookiesDecor", index); }
  // Purchases hang on the text of the key, not on the function's name. Another text here and in
  // the question would show items already bought as locked.
  static void setCookiesIAPDecor(int index) { unlock("KeySelectCookiesDecor", index); }
  static bool isCreamIAPCup(int index) { return isLocked("KeySelectCreamIAPCup", index); }
  static void setCreamIAPCup(int index) { unlock("KeySelectCreamIAPCup", index); }
  static bool isCreamIAPOrnament(int index) { return isLocked("KeySelectCreamIAPOrnament", index); }
  static void setCreamIAPOrnament(int index) { unlock("KeySelectCreamIAPOrnament", index); }
  static bool isSmoothiesIAPDaub(int index) { return isLocked("KeySelectSmoothiesIAPDaub", index); }
  static void setSmoothiesIAPDaub(int index) { unlock("KeySelectSmoothiesIAPDaub", index); }
  static bool isSmoothiesIAPCup(int index) { return isLocked("KeySelectSmoothiesIAPCup", index); }
  // Cream, smoothies and coffee each have their own key for cups, so cup 1 bought for one of them
  // stays locked for the others.
  static void setSmoothiesIAPCup(int index) { unlock("KeySelectSmoothiesIAPCup", index); }
  static bool isSmoothiesIAPJam(int index) { return isLocked("KeySelectSmoothiesIAPJam", index); }
  static void setSmoothiesIAPJam(int index) { unlock("KeySelectSmoothiesIAPJam", index); }
  static bool isCoffeeIAPCup(int index) { return isLocked("KeySelectCoffeeIAPCup", index); }
  static void setCoffeeIAPCup(int index) { unlock("KeySelectCoffeeIAPCup", index); }
  static bool isCoffeeIAPJam(int index) { return isLocked("KeySelectCoffeeIAPJam", index); }
  static void setCoffeeIAPJam(int index) { unlock("KeySelectCoffeeIAPJam", index); }
  static bool isChocolateIAP(int index) { return isLocked("KeySelectChocolateIAP", index); }
  // Chocolate has a single set in this group, so its items share one range of indexes.
  static void setChocolateIAP(int index) { unlock("KeySelectChocolateIAP", index); }

  // The four pages of toppings.
  static bool isDecorate1IAP(int index) { return isLocked("KeySelectDecorate1IAP", index); }
  // The page is part of the key, so indexes may repeat from page to page: item 3 is
  // "KeySelectDecorate1IAP_3" here and "KeySelectDecorate2IAP_3" on the second page.
  static void setDecorate1IAP(int index) { unlock("KeySelectDecorate1IAP", index); }
  static bool isDecorate2IAP(int index) { return isLocked("KeySelectDecorate2IAP", index); }
  static void setDecorate2IAP(int index) { unlock("KeySelectDecorate2IAP", index); }
  static bool isDecorate3IAP(int index) { return isLocked("KeySelectDecorate3IAP", index); }
  static void setDecorate3IAP(int index) { unlock("KeySelectDecorate3IAP", index); }
  static bool isDecorate4IAP(int index) { return isLocked("KeySelectDecorate4IAP", index); }
  static void setDecorate4IAP(int index) { unlock("KeySelectDecorate4IAP", index); }

  // The cleaning tools of each kind of order.
  static bool isCreamToolIAP(int index) { return isLocked("KeySelectCreamToolIAP", index); }
  // Tools are kept apart by kind of order: opening tool 2 for cream leaves tool 2 for cookies
  // locked.
  static void setCreamToolIAP(int index) { unlock("KeySelectCreamToolIAP", index); }
  static bool isChocolateToolIAP(int index) { return isLocked("KeySelectChocolateToolIAP", index); }
  static void setChocolateToolIAP(int index) { unlock("KeySelectChocolateToolIAP", index); }
  static bool isSmoothiesToolIAP(int index) { return isLocked("KeySelectSmoothiesToolIAP", index); }
  static void setSmoothiesToolIAP(int index) { unlock("KeySelectSmoothiesToolIAP", index); }
  static bool isCookiesToolIAP(int index) { return isLocked("KeySelectCookiesToolIAP", index); }
  static void setCookiesToolIAP(int index) { unlock("KeySelectCookiesToolIAP", index); }
  static bool isCoffeeToolIAP(int index) { return isLocked("KeySelectCoffeeToolIAP", index); }
  static void setCoffeeToolIAP(int index) { unlock("KeySelectCoffeeToolIAP", index); }

  // Sets that no screen offers.
  static bool isDuvuzArIAPDress(int index) { return isLocked("KeySelectDress", index); }
  // Works like the sets above, with a key of its own that must not be reused for another set, or
  // both would open together.
  static void setDuvuzArIAPDress(int index) { unlock("KeySelectDress", index); }
  static bool isDuvuzArIAPScarf(int index) { return isLocked("KeySelectScarf", index); }
  static void setDuvuzArIAPScarf(int index) { unlock("KeySelectScarf", index); }
  static bool isDuvuzArIAPHate(int index) { return isLocked("KeySelectHate", index); }
  static void setDuvuzArIAPHate(int index) { unlock("KeySelectHate", index); }
  static bool isDuvuzArIAPAccessories(int index) { return isLocked("KeySelectAccessories", index); }
  static void setDuvuzArIAPAccessories(int index) { unlock("KeySelectAccessories", index); }
  static bool isDuvuzArIAPFeeder(int index) { return isLocked("KeySelectFeeder", index); }
  static void setDuvuzArIAPFeeder(int index) { unlock("KeySelectFeeder", index); }
  static bool isDuvuzArIAPToy(int index) { return isLocked("KeySelectToy", index); }
  static void setDuvuzArIAPToy(int index) { unlock("KeySelectToy", index); }
  static bool isDuvuzArIAPCake(int index) { return isLocked("KeySelectCake", index); }
  static void setDuvuzArIAPCake(int index) { unlock("KeySelectCake", index); }
  static bool isDuvuzArIAPCradle(int index) { return isLocked("KeySelectCradle", index); }
  static void setDuvuzArIAPCradle(int index) { unlock("KeySelectCradle", index); }

 private:
  // Returns the stored flag inverted, since the settings record what is open. The index is not
  // checked against any range.
  static bool isLocked(const char* family, int index);
  // Writes true and nothing else; no function of this class locks an item again, and opening one
  // twice changes nothing.
  static void unlock(const char* family, int index);
};

}  // namespace sweetshop
