/*
 * Checks the wallet, the stage and upgrade prices, the rating prompt and the item locks directly,
 * without a screen. Some tests write a setting by its key and read it back through the service, or
 * the other way round, which pins the key names as well as the rules.
 */
#include "game/state/CoinService.h"

#include <gtest/gtest.h>

#include <climits>

#include "engine/core/Notifications.h"
#include "engine/storage/Settings.h"
#include "game/state/DuvuzArIAP.h"
#include "game/state/HallService.h"

namespace sweetshop {
namespace {

using engine::settings;

TEST(CoinService, SpendsUpToTheBalanceAndNoMore) {
  coinService().addCoins(10);
  settings().setInt("RemainDiamonds", 9);
  // One diamond short means a refusal that leaves the 9 untouched, whereas spending exactly the
  // balance is allowed.
  EXPECT_FALSE(coinService().useDiamonds(10));
  EXPECT_TRUE(coinService().useCoins(10));
  EXPECT_EQ(settings().getInt("RemainCoins", -1), 0);
  EXPECT_EQ(coinService().getRemainDiamonds(), 9);
}

TEST(CoinService, BalancesSaturateAndTheStageStaysOnTheMap) {
  coinService().setCoins(INT_MAX - 1);
  // A plain sum would overflow the int here, so the balance has to stop at its maximum.
  coinService().addCoins(50);
  EXPECT_EQ(coinService().getRemainCoins(), INT_MAX);

  EXPECT_EQ(coinService().getStage(), 1);
  // Stored stages outside 1 to 50 are read as the nearest end: -3 becomes 1 and 999 becomes 50.
  for (const auto& [stored, read, price] : {std::tuple{-3, 1, 100}, {4, 4, 3200}, {999, 50, 6000}}) {
    settings().setInt("Stage", stored);
    EXPECT_EQ(coinService().getStage(), read);
    EXPECT_EQ(coinService().getNeedCoins(), price);
  }
}

TEST(CoinService, EveryFourthCustomerArmsTheRatingPrompt) {
  for (int served = 1; served <= 8; ++served) {
    coinService().addPlayBodyNum();
    EXPECT_EQ(coinService().isShowRaingLayer(), served % 4 == 0) << served;
    // Lowering the flag each round shows that the next customers do not raise it before the
    // eighth.
    coinService().setShowRaingLayer(false);
  }
}

TEST(CoinService, PaysAnnouncedCoinsOnlyWhileListening) {
  coinService().startCoinsUpdateListenser();
  engine::notifications().post(kGetCoinsNotificationKey, 7);
  // A post without an amount pays nothing, even while the service listens.
  engine::notifications().post(kGetCoinsNotificationKey);
  coinService().stopCoinsUpdateListenser();
  engine::notifications().post(kGetCoinsNotificationKey, 100);
  EXPECT_EQ(coinService().getRemainCoins(), 7);
}

TEST(HallService, UpgradePricesLeaveTheTableForTheCurve) {
  for (const auto& [level, price] : {std::pair{0, 14}, {5, 155}, {6, 209}, {7, 272}}) {
    hallService().setCurrentLevel(level);
    EXPECT_EQ(hallService().getCoinsForUpgrade(), price);
  }
}

TEST(ItemLocks, OpeningAnItemOpensNoOther) {
  DuvuzArIAP::setDecorate1IAP(5);
  EXPECT_TRUE(settings().getBool("KeySelectDecorate1IAP_5"));
  // The query answers whether the item is still locked, so false means opened. Item 4 and the
  // other kind's item 5 stay locked.
  EXPECT_FALSE(DuvuzArIAP::isDecorate1IAP(5));
  EXPECT_TRUE(DuvuzArIAP::isDecorate1IAP(4));
  EXPECT_TRUE(DuvuzArIAP::isDecorate2IAP(5));
}

}  // namespace
}  // namespace sweetshop
