/*
 * Plays the five further mini games to their results and then tests single rules of each. Some
 * tests go through the whole screen with touches, while others drive the sorting rules, a fish or
 * a whack item directly, which gives control over the moment of each event. Several rely on the
 * random seed or on exact waiting times, so a change to an animation's length can upset them.
 */
#include <algorithm>

#include "drive/MiniGames.h"
#include "minigames/fishing/SeaLife.h"
#include "minigames/shell/MiniGameScene.h"
#include "minigames/sorting/SortingRules.h"
#include "minigames/whackboo/MiniGameWhackItem.h"
#include "support/GameTest.h"

namespace sweetshop {
namespace {

class FurtherGamesTest : public GameTest {
 protected:
  void start(const std::string& name) {
    open(name);
    drive::startMiniGame(*this);
  }

  int score() { return node<MiniGameScene>()->score(); }
};

using Game = std::pair<std::string, std::string>;

class EachFurtherGameTest : public FurtherGamesTest, public testing::WithParamInterface<Game> {};

TEST_P(EachFurtherGameTest, IsPlayedToItsResultAndPaysDiamonds) {
  const auto& [name, bestScoreKey] = GetParam();
  open(name);
  EXPECT_EQ(play(), "MiniGameMainPage");
  EXPECT_GT(settings().getInt("RemainDiamonds"), 0);
  // Read after a restart, so the best score must have been stored.
  EXPECT_GT(storedAfterRestart(bestScoreKey).asInt(), 0);
}

// The last argument names each case after its screen. GoogleTest wants such names to be unique and
// made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Further, EachFurtherGameTest,
                         testing::Values(Game{"MiniGameFindDiffScene", "GAME_ONE_HIGHSCORE"},
                                         Game{"MiniGameCardMemoryLayer", "GAME_TWO_HIGHSCORE"},
                                         Game{"MiniGameSortingScene", "GAME_THREE_HIGHSCORE"},
                                         Game{"MiniGameWhackBooLayer", "GAME_FOUR_HIGHSCORE"},
                                         Game{"MiniGameFishingScene", "GAME_FISHING_HIGHSCORE"}),
                         [](const auto& game) { return game.param.first; });

TEST_F(FurtherGamesTest, AThirdCardWaitsAndSixtyMismatchesEndThePairsGame) {
  constexpr auto kBack = "*/CardMemory/p19.png";
  start("MiniGameCardMemoryLayer");
  const std::vector<Seen> cards = findAll(kBack);
  // Cards 0 and 15 are turned, and 7 is tapped while they are open. It must stay face down, which
  // leaves 14 backs of 16.
  for (const int index : {0, 15, 7}) tap(cards[index]);
  wait(0.8F);
  EXPECT_EQ(count(kBack), 14);
  wait(1);
  ASSERT_EQ(score(), 59) << "with this seed the corners differ";

  // A mismatch costs one point of 60. The one above left 59, so 59 more bring the score to
  // nothing, and the game may not be over before the last.
  for (int round = 0; round < 59; ++round) {
    EXPECT_FALSE(drive::isMiniGameOver(*this));
    for (const int index : {0, 15}) tap(cards[index]);
    // Gives the two cards time to turn back before they are tapped again.
    wait(1.8F);
  }
  EXPECT_TRUE(drive::isMiniGameOver(*this));
}

TEST_F(FurtherGamesTest, TwoFingersOnTheOddPictureScoreOnceAndEveryThirdFindGrowsTheGrid) {
  launch({.size = {768, 1024}});
  start("MiniGameFindDiffScene");
  std::vector<size_t> sizes;
  for (int find = 1; find <= 16; ++find) {
    const std::vector<Seen> pictures = findAll("*/FindDifferences/a*.png");
    // Samples the grid at finds 1, 4, 7, 10, 13 and 16. It grows from 4 to 16 pictures and then
    // stays there.
    if (find % 3 == 1) sizes.push_back(pictures.size());
    // The odd picture has the highest number in its name. Comparing the length first puts a10.png
    // above a9.png, which plain text order would not.
    const Seen odd =
        std::ranges::max(pictures, {}, [](const Seen& it) { return std::pair(it.image.size(), it.image); });
    for (const TouchPhase phase : {TouchPhase::kBegan, TouchPhase::kEnded}) {
      // Both fingers go down before the game takes a step, so a find counted for each of them
      // would give 4 points and not 2.
      for (const int finger : {0, 1}) harness.touch(phase, odd.centre(), finger);
      step();
    }
    wait(1);
    ASSERT_EQ(score(), 2 * find);
  }
  EXPECT_THAT(sizes, testing::ElementsAre(4, 6, 9, 12, 16, 16));

  const float displayBottom = waitFor("*/gamebar1.png").box.y;
  for (const Seen& picture : findAll("*/FindDifferences/a*.png")) EXPECT_LE(picture.box.top(), displayBottom);
}

TEST_F(FurtherGamesTest, OnlyAFreshLongSwipeFromTheLeftPartSorts) {
  start("MiniGameSortingScene");
  // A sorting swipe is recognised by its sound, so the number of sounds heard is the number of
  // swipes accepted.
  const auto swipes = [this] { return heard("*/Sorting/*"); };
  // The first drag is only 30 points long and the second runs to the left, so neither sorts.
  drag({160, 100}, {190, 100});
  drag({200, 100}, {20, 100});
  EXPECT_EQ(swipes(), 0);

  drag({160, 100}, {260, 100}, 0.05F);
  down({20, 300});  // While that swipe is being played out.
  wait(1);
  slide({300, 300});
  up();
  EXPECT_EQ(swipes(), 1);

  // A finger that comes while the swiping one is still down is passed over, also once that one has lifted.
  down({20, 100});
  slide({120, 100}, 0.05F);
  wait(0.5F);
  down({20, 200}, 1);
  slide({60, 200}, 0.05F, 1);
  up();
  slide({300, 200}, 0.1F, 1);
  up(1);
  EXPECT_EQ(swipes(), 2);
  // With all fingers lifted, a new swipe is accepted again.
  drag({20, 100}, {200, 100});
  EXPECT_EQ(swipes(), 3);
}

TEST(SortingRules, BoxesJoinInTurnAndNoPictureComesFourTimesRunning) {
  seedRandom(1);
  sorting::SortingRules rules;
  for (int sorted = 0; sorted < 500; ++sorted) {
    // Items 0 to 5 go with two boxes, 6 to 11 with three, and later ones with four.
    EXPECT_EQ(rules.boxCount(), sorted < 6 ? 2 : sorted < 12 ? 3 : 4);
    EXPECT_LT(std::ranges::max(rules.queue()), rules.boxCount());
    // Counts over the whole queue, so the front picture may be in it three times at most.
    EXPECT_LT(std::ranges::count(rules.queue(), rules.queue().front()), 4);
    rules.queueItem();
    rules.sortFrontItem();
  }
}

TEST_F(FurtherGamesTest, NoFishBitesAfterTimeIsUp) {
  start("MiniGameFishingScene");
  wait(44.5F);
  tap({160, 100});
  waitUntil([this] { return drive::isMiniGameOver(*this); }, "the end");
  const auto* line = node<fishing::FishingLine>();
  // An empty hook here means that a catch seen later could only be the fish placed on it below.
  ASSERT_FALSE(line->hasCatch());

  auto* fish = node<fishing::FishTag>();
  fish->setPosition(line->hook().boundingBox().centre());
  // The fish is within reach, so if it does not bite, the reason is the time and not the distance.
  ASSERT_TRUE(line->reaches(*fish));
  wait(0.1F);
  EXPECT_FALSE(line->hasCatch());
  EXPECT_EQ(count(ofClass("fishing::FishTag").evenOutOfSight()), 5);
}

TEST_F(FurtherGamesTest, ASpecialFishGivesFiveSecondsOnceAndIsLandedForPoints) {
  struct Boat : fishing::Angler {
    const fishing::FishingLine& line() const override { return *rod; }
    // Accepts whatever asks and starts reeling at the speed given, so the test needs no rules of a
    // real game.
    bool tryToHook(const Node& /*quarry*/, float reelSpeed) override {
      rod->reelIn(reelSpeed);
      return true;
    }
    void giveTimeBack(Vec2 /*where*/) override { ++bonuses; }
    // The points come one second after the landing begins, which the last wait of 2 seconds
    // covers.
    ActionPtr landing(float /*endScale*/, int points) override {
      return after(1, [this, points] { score += points; });
    }

    // Owned by the layer. It has to be set before a fish asks for line(), which dereferences it.
    fishing::FishingLine* rod = nullptr;
    int bonuses = 0;
    int score = 0;
  } boat;
  Node* layer = plainLayer();
  boat.rod = place(layer, fishing::FishingLine::create({160, 400}));
  int gone = 0;
  layer->addChild(make<fishing::FishTag>(3, boat, true, [&gone] { ++gone; }));
  wait(2);
  // Two seconds pass with the fish near or on the hook, yet the time is given back once and not in
  // each frame.
  EXPECT_EQ(boat.bonuses, 1);
  EXPECT_EQ(boat.score, 0) << "it still hangs on the hook";

  while (boat.rod->hasCatch()) boat.rod->fishHookUpdate();
  wait(2);
  EXPECT_EQ(boat.score, 2);
  EXPECT_EQ(gone, 1);
}

TEST_F(FurtherGamesTest, AWhackItemCountsOnlyWhenUpAndArmourTakesATapOfItsOwn) {
  Node* layer = plainLayer();
  auto* item = place(layer, MiniGameWhackItem::createCardItem({}));
  item->goOut(whackboo::kArmouredCoin, 0);
  // The item has only just been sent out and is not up yet, so the hit is worth nothing.
  EXPECT_EQ(item->whack().points, 0);
  wait(0.4F);
  // This hit only breaks the armour. The next one earns the 100 points, and one after that finds
  // nothing left to hit.
  EXPECT_EQ(item->whack().points, 0);
  EXPECT_EQ(item->whack().points, 100);
  EXPECT_EQ(item->whack().points, 0);
  wait(1);
  EXPECT_TRUE(item->isFree());

  // The same item is used again, which is possible once isFree() holds.
  item->goOut(whackboo::kBomb, 0);
  wait(0.4F);
  EXPECT_EQ(item->whack().seconds, -5);
}

TEST_F(FurtherGamesTest, WhackingOnlyBombsEndsEarlyAndPaysNothing) {
  start("MiniGameWhackBooLayer");
  const double began = gameClock();
  repeatUntil([this] { return drive::isMiniGameOver(*this); },
              [this] {
                if (const auto bomb = find("*/WhackBoo/bomb.png")) tap(*bomb);
              },
              "the end", 60);
  // Each bomb hit takes five seconds off the clock, so the game is over well before its full time.
  EXPECT_LT(gameClock() - began, 42);
  EXPECT_LT(score(), 0);
  drive::collectMiniGameReward(*this);
  EXPECT_EQ(settings().getInt("RemainDiamonds"), 0);
}

}  // namespace
}  // namespace sweetshop
