/*
 * Fills, drinks and bubbles a glass that holds two pictures, juice and cream, and checks where
 * they stand after set waits. The fixture hands the glass five callbacks that add a word to one
 * shared list, so a test can compare the order of events as well as the final positions. The glass
 * must be set up through addGlass before a test touches it, since the pointer starts out null.
 */
#include "cooking/cream/CreamBeverageContainerSprite.h"

#include "support/GameTest.h"

namespace sweetshop {
namespace {

using testing::ElementsAre;

constexpr auto kJuice = "rosefrostcup/make/make_bzyl_4.png";
constexpr auto kCream = "rosefrostcup/yl/yl_ny.png";
constexpr auto kBubble = "bz_yl_qp.png";

class BeverageContainerTest : public GameTest {
 protected:
  // The juice starts 40 below the glass and has 80 to rise.
  void addGlass(bool twoBeverages) {
    Node* layer = plainLayer();
    glass = place(layer, CreamBeverageContainerSprite::createBeverage(40, twoBeverages), {.at = kCentre});
    glass->setContainer("rosefrostcup/make/make_bzyl_5.png");
    glass->setStencil("rosefrostcup/make/make_mask.png");
    glass->setBeverage(-40, kJuice, false);
    glass->setBeverage(-40, kCream, true);
    const auto note = [this](const char* what) { return [this, what] { reports.emplace_back(what); }; };
    // The callbacks are matched by position, so "half" stands last here although it is reported
    // before "full".
    glass->setDelegate({note("full"), note("first"), note("second"), note("drunk"), note("half")});
  }

  // Looks among hidden pictures too, so a null result means the sprite is gone and not merely
  // faded.
  Sprite* sprite(const char* name) { return node<Sprite>(picture(name).evenOutOfSight()); }

  CreamBeverageContainerSprite* glass = nullptr;
  std::vector<std::string> reports;
};

TEST_F(BeverageContainerTest, StopsAtHalfFillsUpAndIsDrunkWithItsGarnish) {
  addGlass(false);
  glass->setStopForHalf(true);
  glass->startFillFirstBeverageInContainer();
  wait(3);
  // Half of the 80 to rise: -40 + 40 = 0.
  EXPECT_EQ(sprite(kJuice)->y(), 0);
  glass->resumeToAll();
  // The 3 seconds that follow would be enough to fill the glass, so a juice still at 0 shows that
  // the pause holds.
  glass->pauseFillAction();
  wait(3);
  EXPECT_EQ(sprite(kJuice)->y(), 0);
  glass->resumeFillAction();
  wait(3);
  EXPECT_EQ(sprite(kJuice)->y(), 40);

  place(glass, kBubble, {.points = {40, 30}, .tag = CreamBeverageContainerSprite::kFirstGarnishTag});
  glass->startDrinkingAction();
  wait(0.5F);
  // The bubble was placed at 30 with the juice at 40, and keeps that distance of 10 while both
  // sink.
  EXPECT_EQ(sprite(kBubble)->y(), sprite(kJuice)->y() - 10);
  EXPECT_NEAR(sprite(kBubble)->opacity(), 255 - 12, 1);
  wait(3);
  EXPECT_EQ(sprite(kJuice)->y(), -41);
  EXPECT_EQ(sprite(kBubble), nullptr);
  EXPECT_THAT(reports, ElementsAre("half", "full", "drunk"));
}

TEST_F(BeverageContainerTest, ASecondBeverageBlendsInOverTheUpperHalf) {
  addGlass(true);
  glass->startFillFirstBeverageInContainer();
  wait(3);
  glass->startFillSecendBeverageInContainer();
  wait(3);
  for (const char* beverage : {kJuice, kCream}) {
    EXPECT_EQ(sprite(beverage)->y(), 40);
    // Both pictures end at half of 255, rounded down, so neither hides the other.
    EXPECT_EQ(sprite(beverage)->opacity(), 127);
  }
  glass->startDrinkingAction();
  wait(3);
  EXPECT_EQ(sprite(kCream), nullptr);
  EXPECT_THAT(reports, ElementsAre("first", "second", "drunk"));
}

TEST_F(BeverageContainerTest, BubblesRenewThemselvesUntilStopped) {
  addGlass(false);
  glass->startBubbleFloatAction();
  wait(10);
  EXPECT_THAT(sprite(kJuice)->children().size(), testing::AllOf(testing::Ge(35U), testing::Lt(70U)));
  glass->stopAllBubbleFloatAction();
  wait(2);
  EXPECT_TRUE(sprite(kJuice)->children().empty());
}

}  // namespace
}  // namespace sweetshop
