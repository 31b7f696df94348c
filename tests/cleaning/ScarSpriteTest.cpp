/*
 * Checks the dirt on the tables, from the table of kinds and the registered creators up to whole
 * gestures with a tool. The gesture tests open a table, press a tool in the bar, bring its tip to
 * a piece of dirt and then count pictures on the table, in the tool or on the tray. Waits between
 * the steps let animations end, so shortening one can change what is counted. The last test drives
 * the tray alone, without a scene.
 */
#include <set>

#include "cleaning/CleaningTest.h"
#include "cleaning/ScarService.h"
#include "cleaning/dirt/PlateSprite.h"

namespace sweetshop {
namespace {

using testing::ElementsAre;

constexpr auto kNail = "new/tool/ql_tool_cyst.png";
constexpr auto kTray = "new/tool/ql_tool_spz.png";
constexpr auto kSleepingWorm = "new/tool/ql_tool_czzl_3.png";
constexpr auto kArrows = "ui/ui_jt_?.png";

class ScarSpriteTest : public CleaningTest {
 protected:
  Query nailsOnTable() { return picture(kNail).inside(ofClass("NipperScarSprite")); }
  Query freeFlies() { return picture("new/tool/ql_tool_fwcy_?.png").inside(ofClass("NetbagScarSprite")); }
};

TEST_F(ScarSpriteTest, EachTableHasItsFourKindsInBarOrder) {
  const std::vector<int> kinds[] = {{0, 1, 2, 3}, {0, 1, 2, 9}, {5, 2, 9, 4}, {6, 1, 7, 8}, {0, 2, 9, 5}};
  const size_t items[] = {10, 11, 9, 8, 8};
  for (int table = 0; table < 5; ++table) {
    const LevelInfo level = ScarService::getNewLevelInfoOfSceneType(static_cast<SceneInfo::SceneType>(table));
    EXPECT_THAT(level.scarTypes, testing::ElementsAreArray(kinds[table]));
    // The items are spread over one list for each kind, so the sizes are summed before they are
    // compared with the table's total.
    size_t found = 0;
    for (const auto& [type, scars] : level.scars) found += scars.size();
    EXPECT_EQ(found, items[table]);
  }
}

TEST_F(ScarSpriteTest, TheFirstCreatorStaysAndASecondToolMustAlsoBeApplied) {
  launch();
  // A kind of its own, so that the game's ten stay as they are.
  const auto kind = static_cast<ScarType>(10);
  const ScarRegister first{
      [](const ScarInfo& info, Size table) { return ScarSprite::genScarSpriteWithType(kScarTypeTowel, info, table); },
      kind, kToolTypeTowel};
  // This creator returns null, so the stain made below can exist only if the first creator was
  // kept. The tool of the second registration is still added to the list.
  const ScarRegister again{[](const ScarInfo&, Size) -> ScarSprite* { return nullptr; }, kind, kToolTypeBroom};
  EXPECT_THAT(getToolTypesOfScarType(kind), ElementsAre(kToolTypeTowel, kToolTypeBroom));
  ScarSprite* stain = ScarSprite::genScarSpriteWithType(kind, {.type = kind, .variant = 1}, {});
  ASSERT_TRUE(stain);
  EXPECT_TRUE(stain->size() == windowSize());
  // Two tools are registered for this kind, so being fixed is not enough to be done; the stain
  // also needs its finished step to reach 2.
  stain->setFixed(true);
  EXPECT_FALSE(stain->isDone());
  stain->setFinishedStep(2);
  EXPECT_TRUE(stain->isDone());
  EXPECT_FALSE(ScarSprite::genScarSpriteWithType(static_cast<ScarType>(11), {}, {}));
}

TEST_F(ScarSpriteTest, AToolPointsOutAndTouchesOnlyItsOwnUnfixedDirt) {
  openTable(SceneInfo::kKitchen);
  down(home(0));
  EXPECT_EQ(count(kArrows), 2);
  // The tip rests on dirt of another kind for longer than a moment, and all three pieces must
  // still be there.
  bringTip(0, waitFor("new/tool/ql_tool_yz_2.png").centre());
  wait(1.2F);
  EXPECT_EQ(count("new/tool/ql_tool_yz_?.png"), 3);

  bringTip(0, waitFor("new/tool/ql_tool_bxqbm_1.png").centre());
  EXPECT_EQ(count(kArrows), 0);
  wait(0.35F);
  // Noted while the tool is working. The finger then moves off and lifts, yet the tool must stay
  // at this very place until its work is over.
  const Vec2 atWork = tool(0)->position();
  move(window(0.9F, 0.9F));
  up();
  wait(2);
  EXPECT_EQ(tool(0)->position(), atWork);
  EXPECT_TRUE(sees("new/tool/ql_tool_gj_lt.png"));

  wait(0.6F);
  down(home(0));
  // Two arrows showed at the first press; one piece has been cleaned since, so one is left.
  EXPECT_EQ(count(kArrows), 1);
  up();
  EXPECT_EQ(count(kArrows), 0);
}

TEST_F(ScarSpriteTest, ANailGoesBackHoweverTheNipperIsLost) {
  openTable(SceneInfo::kWormTable);
  // Three ways to lose the tool: the finger lifts, the touch is cancelled, or another scene covers
  // this one and the finger lifts there. The same table serves all three, so each round must
  // restore it fully for the next.
  const std::function<void()> losses[] = {[&] { up(); }, [&] { cancel(); },
                                          [&] {
                                            stage().push(Scene::create());
                                            wait(0.1F);
                                            up();
                                            stage().pop();
                                          }};
  for (const auto& lose : losses) {
    down(home(0));
    bringTip(0, waitFor(nailsOnTable()).centre());
    EXPECT_EQ(count(nailsOnTable()), 2);
    lose();
    wait(0.9F);
    EXPECT_EQ(count(nailsOnTable()), 3);
    EXPECT_FALSE(sees(picture(kTray).evenOutOfSight()));
    EXPECT_TRUE(isHome(0));
    EXPECT_TRUE(sees("new/xzl/ql_xzl_nz.png"));
  }
}

TEST_F(ScarSpriteTest, TheNipperCarriesOneNailAtATime) {
  openTable(SceneInfo::kFlyTable);
  down(home(0));
  // The nails are found once, before the first move, so the tip visits all the old positions in
  // one hold.
  for (const Seen& nail : findAll(kNail)) bringTip(0, nail.centre());
  EXPECT_EQ(count(nailsOnTable()), 2);
  // The total still counts the carried nail: two on the table and one in the nipper.
  EXPECT_EQ(count(kNail), 3);
}

TEST_F(ScarSpriteTest, WormsAreSprayedAndCarriedOneAtATime) {
  openTable(SceneInfo::kWormTable);
  cleanFirst(3);
  down(home(3));
  EXPECT_EQ(count(kArrows), 0);
  bringTip(3, waitFor("new/tool/ql_tool_czzl_?.png").centre());
  up();
  waitFor("ui/ui_finger.png");
  // The tool is disabled while a sprayed worm waits to be carried, and enabled again once the worm
  // lies on the tray.
  EXPECT_FALSE(tool(3)->isTouchEnabled());

  const Vec2 bed = waitFor(kSleepingWorm).centre();
  down(bed);
  slide(window(0.8F, 0.8F));
  cancel();
  wait(0.8F);
  // A cancelled drag must bring the worm back to where it lay, because the next press aims at the
  // same spot.
  EXPECT_LT(distance(waitFor(kSleepingWorm).centre(), bed), 0.1F);
  EXPECT_FALSE(sees(kTray));
  EXPECT_FALSE(sees("ui/ui_finger.png"));

  down(bed);
  wait(0.8F);
  move(waitFor(kTray).at(0.7F, 0.7F));
  const Seen worm = waitFor(picture(kSleepingWorm).inside(ofClass("PlateSprite")));
  EXPECT_LT(distance(node<ParticleSystem>()->toWorld({}), worm.centre()), 3);
  EXPECT_TRUE(tool(3)->isTouchEnabled());
}

TEST_F(ScarSpriteTest, FliesFlyIntoANetHeldStillButNotIntoOneInTheBar) {
  openTable(SceneInfo::kTornTable);
  wait(3);
  const Vec2 onCircuit = waitFor("new/tool/ql_bg_1_2.png").at(0.7F, 1);
  down(home(0));
  bringTip(0, onCircuit);
  up();
  wait(0.5F);
  const int left = count(freeFlies());
  // Flies may be caught while the net is brought over and let go. Some must remain, or the
  // unchanged count after the next three seconds would prove nothing.
  ASSERT_GT(left, 0);
  down(home(0));
  wait(3);
  EXPECT_EQ(count(freeFlies()), left);

  bringTip(0, onCircuit);
  wait(3);
  EXPECT_EQ(count(freeFlies()), 0);
  EXPECT_EQ(heard("sound/onedown.mp3"), 2);
}

TEST_F(ScarSpriteTest, ANetHeldStillCatchesNothingUnderAPopUp) {
  openTable(SceneInfo::kTornTable);
  wait(3);
  down(home(0));
  bringTip(0, waitFor("new/tool/ql_bg_1_2.png").at(0.7F, 1));
  // A second finger opens the pop-up while the first still holds the net among the flies. The
  // count is taken after that and must not fall.
  down("ui/ui_skip_1.png", 1);
  up(1);
  const int left = count(freeFlies());
  wait(3);
  EXPECT_EQ(count(freeFlies()), left);
}

TEST_F(ScarSpriteTest, TheTrayUsesEachPlaceOnceAndThenIsFull) {
  Node* layer = plainLayer();
  PlateSprite* tray = place(layer, PlateSprite::create(), {.at = kCentre});
  // Eight items are pushed, five nails and three buttons, but only six may become children. The
  // wait outlasts the 0.2 second flight, so the positions read are final.
  for (int i = 0; i < 5; ++i) tray->pushBackNail(Node::create(), PlateSprite::Flight{.from = {}, .seconds = 0.2F});
  for (int i = 0; i < 3; ++i) tray->pushBackBtn(Node::create());
  wait(0.3F);
  std::set<std::pair<float, float>> places;
  for (const Node* item : tray->children()) places.emplace(item->x(), item->y());
  EXPECT_EQ(tray->children().size(), 6U);
  // Items sharing a place would merge into one entry of the set, so six entries mean six different
  // places.
  EXPECT_EQ(places.size(), 6U);
}

}  // namespace
}  // namespace sweetshop
