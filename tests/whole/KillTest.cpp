/*
 * Kills the game at random moments and checks that the save left behind opens and holds a state
 * that an undisturbed run passed through. The test first plays inside its own process and collects
 * each state in a set, judging each change with isOneWholeDeal. Then it feeds the same commands to
 * separate processes, kills them and looks their saves up in that set. Both runs must keep the
 * same window size and commands, or the set no longer applies.
 */
#include <algorithm>
#include <csignal>
#include <set>
#include <thread>

#include "game/state/GameService.h"
#include "support/GameTest.h"
#include "support/Process.h"

namespace sweetshop {
namespace {

// Everything that a purchase or a settlement changes.
struct Belongings {
  int coins = 0;
  std::map<int, int> stores;
  std::set<int> medals;

  static Belongings in(const Settings& store) {
    Belongings found{.coins = store.getInt("RemainCoins")};
    for (const FoodInfo& food : makeFoodTable()) found.stores[food.id] = store.getInt(format("FoodStores_%d", food.id));
    // The first medal is free.
    for (int medal = 2; medal <= kGoodsCount; ++medal) {
      if (store.getBool(format("MedalType_%d", medal))) found.medals.insert(medal);
    }
    return found;
  }

  // In coins. No purchase changes it.
  int worth() const {
    // Buying three ingredients at 5 coins turns 100 coins into 85 and adds 15 in stores, so the
    // sum stays 100.
    int total = coins;
    for (const auto& [id, count] : stores) total += count * static_cast<int>(gameService().getFoodInfoById(id).price);
    for (const int medal : medals) total += gameService().getIceDataByLevel(medal).unlockPirce;
    return total;
  }

  // Also brings the == that the watcher uses, and the order that std::set needs.
  auto operator<=>(const Belongings&) const = default;
};

// Equal worth means a purchase or no change. Otherwise the change must be pay for cleaning, which
// leaves the stores alone, or a settlement, where price and recipe move together: coins without
// the used ingredients are half a deal.
bool isOneWholeDeal(const Belongings& before, const Belongings& after, const std::string& screen) {
  if (after.worth() == before.worth()) return true;
  if (screen == "CleanDirtyScene") return after.stores == before.stores && after.coins > before.coins;

  Belongings settled = before;
  const GoodsInfo& goods = gameService().playingGoods();
  settled.coins += static_cast<int>(goods.price);
  for (const auto& [id, count] : goods.recipe) settled.stores[id] -= count;
  return after == settled;
}

class KillTest : public GameTest, public testing::WithParamInterface<int> {};

// The first two levels hold two orders and the purchase of a medal.
constexpr int kScreens = 30;
#ifdef __SANITIZE_ADDRESS__
constexpr int kKills = 5;
#else
constexpr int kKills = 50;
#endif

TEST_P(KillTest, TheSaveAlwaysOpensAndHoldsNoHalfDeal) {
  // The same commands give the same run, so an undisturbed one shows every state that may ever be stored.
  launch({.size = {320, 480}});
  // The starting state belongs in the set too, since a kill may come before anything has changed.
  Belongings last = Belongings::in(settings());
  std::set<Belongings> whole{last};
  harness.setStepWatcher([&] {
    const Belongings now = Belongings::in(settings());
    if (now == last) return;
    EXPECT_TRUE(isOneWholeDeal(last, now, screen())) << screen() << ": " << last.coins << " to " << now.coins;
    whole.insert(last = now);
  });
  std::string script;
  for (int played = 0; played < kScreens; ++played) {
    play();
    script += "play\n";
  }
  // The watcher refers to locals of this test, so it must not outlast them.
  harness.setStepWatcher({});
  ASSERT_FALSE(last.medals.empty());

  seedRandom(GetParam());
  std::set<Belongings> found;
  for (int kill = 0; kill < kKills; ++kill) {
    const TempFolder save;
    Process game({Process::built("sweetshop-drive"), "--data-dir", save.path(), "--size", "320x480"}, script);
    // Waits for 28 of the 30 answers at most, so that commands are still left to work on when the
    // kill comes.
    const int answers = randomInt(0, kScreens - 2);
    while (!game.hasEnded() && std::ranges::count(game.output(), '\n') < answers) {
      std::this_thread::sleep_for(std::chrono::microseconds(300));
    }
    // Up to 8 milliseconds more, so that the kill can fall in the middle of a screen and not just
    // after an answer.
    std::this_thread::sleep_for(std::chrono::microseconds(randomInt(0, 8000)));
    // SIGKILL cannot be caught, so the game gets no chance to tidy up its save.
    game.signal(SIGKILL);
    game.finish();

    Settings store;
    ASSERT_EQ(store.open(save.path()).status, Settings::Status::kOk);
    const Belongings kept = Belongings::in(store);
    EXPECT_TRUE(whole.contains(kept)) << kept.coins << " coins, after " << answers << " screens";
    found.insert(kept);
  }
  EXPECT_GT(found.size(), 1U) << "every kill fell on the same moment";
}

INSTANTIATE_TEST_SUITE_P(Seed, KillTest, testing::Range(0, 4));

}  // namespace
}  // namespace sweetshop
