/*
 * Puts the coin bag and a title bar on a small play screen, sets how the host's next video ends,
 * and follows the coins to the service and to the counter. A paid video adds its coins at once,
 * and the bag pays the same again when it is tapped and reaches the counter. Videos for the bag
 * and for the screen's items come back the same way; the title bar's get-coin flag decides who
 * receives the result, so a test clears it before starting an item's video.
 */
#include "game/screens/VideoGetCoin.h"

#include "bridge/PXSpread.h"
#include "game/screens/PlayScene.h"
#include "game/state/CoinService.h"
#include "support/GameTest.h"

namespace sweetshop {
namespace {

using testing::ElementsAre;

// The question mark stands for the frame number, so the sack is found at whatever point of its
// wobble it is.
constexpr auto kBag = "ui/ui_jbt_?.png";
constexpr auto kOk = "ui/ui_ok_1.png";
constexpr auto kCancel = "ui/ui_gb_3.png";

class KitchenScene : public PlayScene {
 public:
  bool init() override {
    PlayScene::init();
    addTitleBar(this);
    addCoinBag(VideoGetCoin::Place::kLow, this);
    return true;
  }

  // Results handed to the screen, in order of arrival. It stays empty as long as the bag keeps its
  // videos to itself.
  std::vector<int> itemVideos;

 private:
  void itemVideoFinished(int type) override { itemVideos.push_back(type); }
};

class CoinBagTest : public GameTest {
 protected:
  // The screen is shown here, so the seconds in the tests run from the end of this constructor.
  CoinBagTest() {
    launch();
    kitchen_ = make<KitchenScene>();
    show(Scene::with(kitchen_));
  }

  void watchVideoEndingWith(int type) {
    // The ending must be set before the taps that start the video. Type 1 pays 50, type 2 pays 10
    // and type 3 pays nothing.
    video(type);
    tap(kBag);
    tap(kOk);
    wait(1.2F);
  }

  KitchenScene* kitchen_ = nullptr;
};

TEST_F(CoinBagTest, DropsInAfterThreeSecondsAndSaysWhenThereIsNoVideo) {
  EXPECT_THAT(calls("startGAIScreenForApp").back(), ElementsAre(Value("KitchenScene")));
  // Nothing may be there yet, not even above the window; at 4.6 seconds the bag has come to rest.
  wait(2.8F);
  EXPECT_FALSE(sees(picture(kBag).evenOutOfSight()));
  wait(1.8F);
  EXPECT_NEAR(waitFor(kBag).centre().y, window(0, 0.25F).y, 0.1F);

  tap(kBag);
  EXPECT_EQ(calls("showMessageBox").size(), 1U);
  EXPECT_FALSE(sees(ofClass("WarningPopLayer")));
}

// The sack hops as it wobbles, and its foot lifts off the lowest points it covers. A press that began on it taps it,
// wherever the sack has hopped to by the release, and with nothing else there a tap just off the sack counts too.
TEST_F(CoinBagTest, ATapOnOrJustOffTheSackLastsThroughItsWobble) {
  wait(5);
  const Rect bag = waitFor("ui/ui_jbt_1.png").box;
  // The point is 4.5 above the sack's lowest edge, close enough to the foot for a hop to lift the
  // sack clear of it.
  const Vec2 foot{bag.centre().x, bag.y + 4.5F};
  down(foot);
  wait(0.5F);
  ASSERT_TRUE(sees(picture("ui/ui_jbt_3.png") | picture("ui/ui_jbt_4.png")));
  up(foot);
  EXPECT_EQ(calls("showMessageBox").size(), 1U);

  tap(foot);
  EXPECT_EQ(calls("showMessageBox").size(), 2U) << "the foot has lifted off, and nothing else is there";
  tap(bag.centre());
  EXPECT_EQ(calls("showMessageBox").size(), 3U);
}

TEST_F(CoinBagTest, PaysAgainWhenItLandsOnTheCounterAndComesBack) {
  // The wallet goes from 0 to 50 to 100 with the first row, then to 110 and 120 with the second,
  // so the stored balance at the end is 120.
  for (const auto& [type, message, button, coins] :
       {std::tuple{1, "ui/ui_tkwz_3.png", kOk, 50}, {2, "ui/ui_tkwz_4.png", kCancel, 10}}) {
    const int before = coinService().getRemainCoins();
    watchVideoEndingWith(type);
    waitFor(message);
    EXPECT_EQ(coinService().getRemainCoins(), before + coins);
    EXPECT_EQ(kitchen_->titleBar()->getCoinsValueLabel()->text(), std::to_string(before + coins));

    tap(button);
    wait(0.5F);
    // This tap meets the bag on its way to the counter, where it must not open the video offer.
    tap(waitFor(kBag));
    wait(0.6F);
    EXPECT_EQ(kitchen_->titleBar()->getCoinsValueLabel()->text(), std::to_string(before + 2 * coins));
    EXPECT_FALSE(sees(picture(kBag) | ofClass("WarningPopLayer"))) << "a tap in flight offers nothing";
  }
  EXPECT_EQ(storedAfterRestart("RemainCoins"), Value(120));
}

TEST_F(CoinBagTest, ADeclinedOrUnpaidVideoPaysNothing) {
  // A video is ready here, so the offer opens; cancelling it leaves the bag in place.
  video(3);
  tap(kBag);
  tap(kCancel);
  wait(2);
  EXPECT_TRUE(sees(kBag));

  // This one is watched to the end but earns nothing: the bag leaves without a message and is back
  // within four seconds.
  watchVideoEndingWith(3);
  EXPECT_FALSE(sees(picture(kBag) | ofClass("WarningPopLayer")));
  waitFor(kBag, 4);
  EXPECT_EQ(coinService().getRemainCoins(), 0);
}

TEST_F(CoinBagTest, AnItemsVideoGoesToTheScreen) {
  waitFor(kBag);
  video(1);
  // Clearing the flag before the video starts is what sends the result to itemVideoFinished() and
  // not to the bag.
  kitchen_->titleBar()->setIsGetCoin(false);
  PXSpread::showVideoOnly();
  wait(1.2F);
  EXPECT_THAT(kitchen_->itemVideos, ElementsAre(1));
  EXPECT_FALSE(sees(picture(kBag) | ofClass("WarningPopLayer")));

  watchVideoEndingWith(1);
  EXPECT_THAT(kitchen_->itemVideos, ElementsAre(1)) << "the bag takes its own video back";
  waitFor("ui/ui_tkwz_3.png");
}

TEST_F(CoinBagTest, TheCounterShowsEachRewardAsSoonAsItIsPaid) {
  const auto itemVideo = [this](int type) {
    video(type);
    kitchen_->titleBar()->setIsGetCoin(false);
    PXSpread::showVideoOnly();
  };
  // The wallet is carried from row to row: 50, then 10 more, then 7 from the offer wall.
  const std::pair<std::function<void()>, std::string> rewards[]{
      {[&] { itemVideo(1); }, "50"},
      {[&] { itemVideo(2); }, "60"},
      {[this] { kitchen_->receivedRewardFromBee7(7); }, "67"},
  };
  for (const auto& [reward, wallet] : rewards) {
    reward();
    wait(1.2F);
    EXPECT_EQ(kitchen_->titleBar()->getCoinsValueLabel()->text(), wallet);
  }
}

TEST_F(CoinBagTest, CarriesTheOfferWallsCoinsToTheCounterWithoutAddingAny) {
  wait(5);
  kitchen_->receivedRewardFromBee7(7);
  // The 7 coins were paid by the call before. Closing the wall sends the bag to the counter just
  // for show, so the amount must stay 7.
  kitchen_->didCloseRewardFromBee7(1);
  wait(1.2F);
  EXPECT_EQ(kitchen_->titleBar()->getCoinsValueLabel()->text(), "7");
  EXPECT_FALSE(sees(kBag));
}

TEST_F(CoinBagTest, RestsClearOfAControlUnderItOnlyWhileThatShows) {
  const struct {
    const char* what;
    bool shown;
    bool holderShown;
  } cases[]{{"shown", true, true}, {"hidden", false, true}, {"in a hidden node", true, false}};
  for (const auto& each : cases) {
    auto* kitchen = make<KitchenScene>();
    show(Scene::with(kitchen));
    Node* holder = place(kitchen, Node::create(), {.visible = each.holderShown});
    Button* control = place(holder, Button::create({.normal = "invisable.png", .size = Size{60, 40}}),
                            {.points = window(0, 0.25F) + Vec2{52, -20}, .visible = each.shown});
    kitchen->coinBag()->restAbove(control);
    wait(5);
    const Rect bag = waitFor(kBag).box;
    // A control that shows carries the bag on its top edge. Otherwise the bag's centre is at a
    // quarter of the window's height: with the centre at 160 and a height of 60, its lower edge is
    // at 130.
    const float bottom =
        each.shown && each.holderShown ? control->worldBox().top() : window(0, 0.25F).y - bag.height / 2;
    EXPECT_NEAR(bag.y, bottom, 0.1F) << each.what;
  }
}

TEST_F(CoinBagTest, APollingBagWaitsForAVideo) {
  Node* layer = plainLayer();
  TitleBarLayer* bar = place(layer, TitleBarLayer::create());
  // This bag is made without a play screen, so it gets the bar passed in. With polling it stays
  // away for as long as the host has no video, here ten seconds, and drops in once there is one.
  place(layer, VideoGetCoin::create(VideoGetCoin::Place::kHigh, bar, VideoGetCoin::Arrival::kPolling));
  wait(10);
  EXPECT_FALSE(sees(kBag));
  video(1);
  waitFor(kBag, 4);
}

}  // namespace
}  // namespace sweetshop
