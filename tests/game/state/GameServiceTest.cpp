/*
 * Checks the game's tables and the progress kept around them: levels, customer results, medals,
 * photos, the queue of animals and what they order. The service and the current order are shared
 * objects, so calls in a test build on each other: loading a level clears its results, and a
 * leaving animal changes who plays next. The fixture reads the packaged tables and sends written
 * files to a temporary folder.
 */
#include "game/state/GameService.h"

#include <gmock/gmock.h>

#include <numeric>
#include <set>

#include "engine/storage/Files.h"
#include "engine/storage/Settings.h"
#include "game/state/GameSharedService.h"
#include "game/state/HallService.h"
#include "support/TempFolder.h"

namespace sweetshop {
namespace {

using engine::settings;
using testing::ElementsAre;

class GameServiceTest : public testing::Test {
 protected:
  GameServiceTest() {
    engine::files().setAssetFolder(SWEETSHOP_ASSETS_DIR);
    engine::files().setWritableFolder(folder_.path());
  }

  TempFolder folder_;
};

TEST_F(GameServiceTest, UnknownIdsGiveTheLastRowAndUnknownNumbersNothing) {
  EXPECT_EQ(gameService().getFoodInfoById(17).image, "hall/hall_sc_18.png");
  // An id that is not in the table still gives a usable row, the last one, so callers must not
  // take a returned row as proof that the id exists.
  EXPECT_EQ(gameService().getGoodsInfoById(99).id, 14);
  EXPECT_EQ(gameService().getFoodInfoById(99).id, 16);
  // These numbers lie just outside the 50 levels, one at each end.
  for (const int number : {0, 51}) {
    EXPECT_TRUE(gameService().getCurrentLevelByLevel(number).empty());
    EXPECT_FALSE(gameService().getMedalbyIndex(number));
  }
}

TEST_F(GameServiceTest, NoOrderCostsMoreThanCleaningPaysOrPaysLessThanNothing) {
  std::vector<int> costs;
  for (const GoodsInfo& goods : gameService().getAllGoodsInfo()) {
    costs.push_back(gameService().recipeCost(goods));
    // The steps of a recipe add up to less than the price, so even an order that loses the value
    // of every step leaves something.
    EXPECT_LT(std::reduce(goods.stepValues.begin(), goods.stepValues.end()), goods.price) << goods.id;
  }
  // One cost for each of the goods, in table order. The highest is 34, one below the 35 that the
  // packaged game test counts for cleaning.
  EXPECT_THAT(costs, ElementsAre(28, 14, 34, 14, 8, 27, 14, 27, 14, 34, 27, 34, 15, 34, 27));
}

TEST_F(GameServiceTest, LoadingALevelForgetsTheResultsOfTheLast) {
  gameService().getCurrentLevelByLevel(3);
  gameService().giveUpPeople(35);
  EXPECT_EQ(gameService().getPeople(), 1);
  EXPECT_THAT(gameService().getCurrentLevelData(), ElementsAre(CustomerResult{false, 35}));
  // Loading the same level again is enough to clear the results; it need not be a different one.
  gameService().getCurrentLevelByLevel(3);
  EXPECT_TRUE(gameService().getCurrentLevelData().empty());
}

TEST_F(GameServiceTest, AMedalIsDueAtItsStageUntilBoughtAndIsThenKept) {
  ASSERT_TRUE(settings().open(folder_.path()).isOpen());
  EXPECT_EQ(gameService().IsNeedShowMedal(1), -1) << "a free medal is owned";
  EXPECT_EQ(gameService().IsNeedShowMedal(2), 1);
  gameService().setMedalbyIndex(2, true);
  // Closing and opening again makes the next check read the medal from storage and not from
  // memory.
  settings().close();

  ASSERT_TRUE(settings().open(folder_.path()).isOpen());
  EXPECT_TRUE(settings().getBool("MedalType_2"));
  EXPECT_EQ(gameService().IsNeedShowMedal(2), -1);
  settings().close();
}

TEST_F(GameServiceTest, PhotosAreNumberedFromOne) {
  EXPECT_TRUE(gameService().getPhotosPaths().empty());
  EXPECT_EQ(gameService().genNewPhotoName(), "screenshot_0001.jpg");
  gameService().genNewPhotoName();
  // The test saves no picture itself: the list follows the names given out, in order.
  EXPECT_THAT(gameService().getPhotosPaths(),
              ElementsAre(folder_ / "screenshot_0001.jpg", folder_ / "screenshot_0002.jpg"));
}

TEST_F(GameServiceTest, TheQueueOfAnimalsHoldsSixKindsMovesUpAndIsKept) {
  auto queue = gameService().getAllUsedAnimalTypes();
  EXPECT_EQ(std::set(queue.begin(), queue.end()).size(), 6U);
  // A second service object gives the same queue, so the queue is kept outside the object.
  EXPECT_EQ(GameService().getAllUsedAnimalTypes(), queue);

  // The first animal leaves, the second becomes the playing one, and the queue is filled up to six
  // again.
  gameService().setPlayingAnimalIsFixedAndLeaving(true);
  EXPECT_EQ(gameService().getPlayingAnimalType(), *std::next(queue.begin()));
  EXPECT_EQ(gameService().getAllUsedAnimalTypes().size(), 6U);
  EXPECT_EQ(gameService().genNewGoodsId(), 1);
}

TEST_F(GameServiceTest, LaterAnimalsOrderAnotherKindOfWhatIsOnSale) {
  settings().setInt("CurrentPlayingAnimalIndex", 3);
  hallService().setCurrentLevel(2);
  gameService().setPlayingGoodsId(1);
  std::set<int> orders;
  // The choice is random, so it is repeated until both kinds can be expected. Goods 1 is being
  // played and must not come up again.
  for (int guest = 0; guest < 100; ++guest) orders.insert(gameService().genNewGoodsId());
  EXPECT_THAT(orders, ElementsAre(0, 4));
  EXPECT_THAT(gameService().getNewGoodsInfo(), ElementsAre(testing::Field(&GoodsInfo::id, 4)));
}

TEST_F(GameServiceTest, TheGoodsDecideTheTableAndTheVariant) {
  std::vector<int> tables;
  for (const GoodsInfo& goods : gameService().getAllGoodsInfo()) {
    order().beginCleaning(goods);
    // Collected by position in the goods table: the first goods go to table 0, those at positions
    // 4 and 12 to table 4.
    tables.push_back(order().cleanSceneType);
  }
  EXPECT_THAT(tables, ElementsAre(0, 1, 3, 1, 4, 3, 1, 3, 1, 3, 3, 3, 4, 3, 3));

  // The three goods are begun one after another on the same order, and the fields are read after
  // the last, so they show what the whole sequence leaves behind.
  for (const int id : {6, 10, 12}) order().beginCooking(gameService().getGoodsInfoById(id));
  EXPECT_EQ(order().variant, 4);
  EXPECT_EQ(order().smoothieFlavourImage, "smoothies/bz/bs/bz_bs_xc_5.png");
  EXPECT_EQ(order().taste, 5);
  EXPECT_EQ(order().coffeeType, 2);
}

}  // namespace
}  // namespace sweetshop
