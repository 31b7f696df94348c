/*
 * Tests the cookie steps singly: mixing, rolling, cutting, choosing a plate and icing. The first
 * fixture measures the dough by the width of its picture; the second opens the icing scene, finds
 * a spot on each of three cookies and reads their colours after every action. Icing needs a choice
 * from the bar before a finger can rub it on, so the order of picking and rubbing decides what a
 * test proves.
 */
#include "drive/Cooking.h"
#include "drive/Finishing.h"
#include "game/state/CoinService.h"
#include "game/state/DuvuzArIAP.h"
#include "game/state/GameSharedService.h"
#include "support/GameTest.h"

namespace sweetshop {
namespace {

using testing::ElementsAre;

constexpr auto kPin = "plumwafer/mt/gj_gj_gj10.png";
// The question mark stands for a single character, so the pin, whose name ends in gj10, is not
// taken for dough.
constexpr auto kDough = "plumwafer/mt/gj_gj_gj?.png";
constexpr auto kUndo = "uiall/uiall_button_undo.png";
constexpr auto kCookie = "plumwafer/wcjm/*";

class CookieStepsTest : public GameTest {
 protected:
  void rollTo(float y) {
    drag(kPin, {160, y});
    // Gives the pin time to return to its starting height, where the next drag has to find it.
    wait(1.3F);
  }
  float doughWidth() { return waitFor(kDough).box.width; }
};

TEST_F(CookieStepsTest, VanillaWaitsForBothEggAndButter) {
  constexpr auto kVanilla = "plumwafer/make/make_xcj.png";
  open("CookieMakeMixOthersScene");
  drive::pourByTap(*this);
  drag("mudtorte/jl/cl_mf_2.png", "cl_wan.png");
  down("mudtorte/jl/cl_jdt.png");
  // The egg is let go beside the bowl, so butter is in alone and vanilla must not appear yet.
  slide({40, 330});
  EXPECT_TRUE(sees("mudtorte/jl/cl_jdk.png"));
  up();
  wait(1);
  EXPECT_FALSE(sees(kVanilla));

  drag("mudtorte/jl/cl_jdt.png", "cl_wan.png");
  wait(1);
  EXPECT_TRUE(sees(kVanilla));
  EXPECT_TRUE(sees(text("Tilt left*")));
}

TEST_F(CookieStepsTest, OnlyStrokesThatGoFarEnoughFlattenTheDough) {
  constexpr float kLump = 176;
  constexpr float kSheet = 284;
  // This is 216 - 45 = 171. A stroke down to 170 counts and one to 172 does not, so the second
  // entry below repeats the width of the first.
  constexpr float kFarEnough = 216 - 0.15F * 300;
  open("CookieRollFlourScene");
  for (const auto& [y, width] :
       {std::pair{kFarEnough - 1, 0.8F * kLump}, {kFarEnough + 1, 0.8F * kLump}, {100, kLump}, {100, 0.8F * kSheet}}) {
    rollTo(y);
    EXPECT_NEAR(doughWidth(), width, 0.1F);
    EXPECT_NEAR(waitFor(kPin).centre().y, 0.72F * 480, 0.1F);
  }
  EXPECT_FALSE(drive::stepIsDone(*this)());
  rollTo(100);
  wait(0.5F);
  EXPECT_NEAR(doughWidth(), kSheet, 0.1F);
  EXPECT_FALSE(sees(kPin));
  EXPECT_TRUE(drive::stepIsDone(*this)());
}

TEST_F(CookieStepsTest, NeitherASecondFingerNorAHastyStrokeGainsAStage) {
  open("CookieRollFlourScene");
  for (int stroke = 0; stroke < 4; ++stroke) {
    // If the second finger or the hasty stroke gained a stage, the pin would vanish before the
    // fourth round and the test would stop here.
    ASSERT_TRUE(sees(kPin));
    down(kPin);
    down({220, 345}, 1);
    slide({160, 100});
    slide({220, 100}, 0.1F, 1);
    up();
    up(1);
    // Starts right after the release, while the pin is still on its way back.
    drag({160, 345}, {160, 100});
    wait(1.5F);
  }
  EXPECT_TRUE(drive::stepIsDone(*this)());
}

TEST_F(CookieStepsTest, EachTapLeavesACookieWhereTheCutterWas) {
  constexpr int kBears = 11;
  open("CookiePatternScene", kBears);
  // The places are in the order in which the cutter visits them, and the step must not be done
  // before the third cookie.
  for (const Vec2 place : {Vec2{110.4F, 281.3F}, {222, 252.4F}, {147.6F, 190.4F}}) {
    EXPECT_FALSE(drive::stepIsDone(*this)());
    tap("plumwafer/mt/gj_mj_zm1.png");
    wait(0.7F);
    EXPECT_LT(distance(waitFor("plumwafer/mt/gj_mf_zm1.png").centre(), place), 0.1F);
  }
  EXPECT_FALSE(sees("plumwafer/mt/gj_mj_*"));
  EXPECT_TRUE(drive::stepIsDone(*this)());
}

TEST_F(CookieStepsTest, ThePlateFollowsTheOrderToTheDisplay) {
  order().variant = 3;  // As a smoothie leaves it.
  open("CookieSelectPlateScene");
  // Picture numbers run one ahead of the index: variant 3 shows pz_4, and place 1, picked next,
  // shows pz_2.
  EXPECT_TRUE(sees("plumwafer/zl/pz/pz_4.png"));
  drive::pickFromBar(*this, 1);
  drive::confirmChoice(*this);
  settle();
  for (const char* later : {"CookieDecorateScene", "CookieDecorate2Scene", "CookieDisplayScene"}) {
    playUntil(later);
    EXPECT_TRUE(sees("plumwafer/zl/pz/pz_2.png")) << later;
  }
}

TEST_F(CookieStepsTest, PlatesAndIcingsHaveLocksOfTheirOwn) {
  // Enough for exactly the two purchases, which leave 0.
  settings().setInt("RemainDiamonds", 80);
  const auto buyThirdItem = [this](const char* screen, int padlocks) {
    open(screen);
    EXPECT_EQ(count(picture("ui/ui_getfreeb.png").evenOutOfSight()), padlocks);
    drive::pickFromBar(*this, 2);
    tap("ui/ui_unlocktool_1.png");
  };
  buyThirdItem("CookieSelectPlateScene", 4);
  // These calls answer true while an item is locked. The same place is bought on the plate bar,
  // yet the icing there stays locked.
  EXPECT_FALSE(DuvuzArIAP::isCookiesIAPPlate(2));
  EXPECT_TRUE(DuvuzArIAP::isCookiesIAPDecor(2));
  buyThirdItem("CookieDecorateScene", 7);
  EXPECT_FALSE(DuvuzArIAP::isCookiesIAPDecor(2));
  EXPECT_EQ(coinService().getRemainDiamonds(), 0);
}

// Stars, whose first icing is plain yellow just above the middle and whose second is white.
class CookieIcingTest : public GameTest {
 protected:
  static constexpr Color kYellow{0xFF, 0xDD, 0x55};

  void SetUp() override {
    open("CookieDecorateScene", 9);
    for (const Seen& cookie : findAll(kCookie)) spots_.push_back(cookie.at(0.5F, 0.44F));
    // Sorted by x so that an index means a place on the plate, whatever order the pictures were
    // found in.
    std::ranges::sort(spots_, {}, &Vec2::x);
    // A fatal failure in SetUp() keeps the test body from running, so the tests may index three
    // spots freely.
    ASSERT_EQ(spots_.size(), 3U);
  }

  // From left to right: the left, the front and the right cookie.
  std::vector<bool> yellowCookies() {
    const Image now = shot();
    std::vector<bool> yellow;
    for (const Vec2 spot : spots_) yellow.push_back(isColor(kYellow).Matches(pixel(now, spot)));
    return yellow;
  }
  void rubAt(Vec2 spot) { drag(spot - Vec2{6, 0}, spot + Vec2{6, 0}); }

  std::vector<Vec2> spots_;
};

TEST_F(CookieIcingTest, ShowsOnlyWhereAFingerHasRubbedACookie) {
  // Rubbed before an icing is picked. The right cookie must also stay bare later, which shows that
  // the early stroke was not kept.
  rubAt(spots_[2]);
  drive::pickFromBar(*this, 0);
  EXPECT_THAT(yellowCookies(), ElementsAre(false, false, false));

  const Image before = shot();
  const Vec2 barePlate{100, 180};
  // One stroke crosses bare plate between two cookies. The plate must not change, nor must points
  // on the cookies that the finger missed.
  dragAlong({spots_[0], barePlate, spots_[1]});
  EXPECT_THAT(yellowCookies(), ElementsAre(true, true, false));
  const Image after = shot();
  for (const Vec2 untouched : {barePlate, spots_[0] + Vec2{8, 30}, spots_[1] + Vec2{26, 0}}) {
    EXPECT_EQ(pixel(after, untouched), pixel(before, untouched));
  }
}

TEST_F(CookieIcingTest, ASecondFingerDrawsNoLine) {
  drive::pickFromBar(*this, 0);
  down(spots_[0]);
  down(spots_[2], 1);
  // Finger 1 moves first and draws nothing on the right cookie, while the first finger still ices
  // the left one.
  slide(spots_[2] + Vec2{6, 0}, 0.3F, 1);
  slide(spots_[0] + Vec2{6, 0});
  EXPECT_THAT(yellowCookies(), ElementsAre(true, false, false));
}

TEST_F(CookieIcingTest, ALaterCoatCoversAnEarlierOneAndUndoRemovesBoth) {
  const Rgba plain = pixel(spots_[0]);
  drive::pickFromBar(*this, 0);
  dragAlong({spots_[0], spots_[1], spots_[2]});
  drive::pickFromBar(*this, 1);
  rubAt(spots_[0]);
  EXPECT_THAT(yellowCookies(), ElementsAre(false, true, true));
  // Not yellow could also mean bare, so this makes sure that the second coat is really there.
  EXPECT_NE(pixel(spots_[0]), plain);

  tap(kUndo);
  // Undo also drops the chosen icing, so rubbing again leaves the cookie plain.
  rubAt(spots_[0]);
  EXPECT_EQ(pixel(spots_[0]), plain);
  EXPECT_THAT(yellowCookies(), ElementsAre(false, false, false));
  EXPECT_FALSE(sees(kUndo));
}

TEST_F(CookieIcingTest, OutlastsTheUndoOfToppingsAndIsEatenWithItsCookie) {
  drive::pickFromBar(*this, 0);
  dragAlong({spots_[0], spots_[1], spots_[2]});
  drive::confirmChoice(*this);
  settle();
  drive::pickTopping(*this, 0, 0);
  wait(1);
  // This undo belongs to the toppings scene and must leave the icing from the scene before
  // untouched.
  tap(kUndo);
  EXPECT_THAT(yellowCookies(), ElementsAre(true, true, true));

  drive::confirmChoice(*this);
  settle();
  tap(spots_[0]);
  wait(3);
  EXPECT_THAT(pixel(spots_[0]), isColor({0xF2, 0xFA, 0xFF}));
  // The right cookie was not tapped and keeps its icing, so each cookie takes just its own icing
  // along.
  EXPECT_THAT(pixel(spots_[2] + Vec2{0, 6}), isColor(kYellow));
}

}  // namespace
}  // namespace sweetshop
