/*
 * Checks the base layer's named layers, background, ad strip and touch cover, then how the shop
 * view closes and how the clipping sample draws. Most results are read from single pixels, placed
 * just inside or outside the edge in question.
 */
#include "kit/extras/BaseLayer.h"
#include "kit/extras/KrShopView.h"
#include "support/WidgetTest.h"

namespace sweetshop {
namespace {

using BaseLayerTest = WidgetTest;
using ExtraPanelsTest = GameTest;

TEST_F(BaseLayerTest, ANameFindsItsLayerAgainAndAnyPictureCoversTheWindow) {
  auto* base = place(layer, make<lq::BaseLayer>());
  Layer* named = base->createLayer(1, "tools");
  EXPECT_EQ(base->scaleOnRightTop(7, "tools"), named);
  EXPECT_EQ(named->z(), 7);
  // An empty name is never found again: each call makes a new layer.
  EXPECT_NE(base->createLayer(1, ""), base->createLayer(1, ""));

  // The two pictures are too wide and too tall for the window, so covering it takes the larger
  // scale each time: 10 x 90 must grow by 320 / 10 = 32.
  base->setBackground(stripes({80, 20}, {kPureRed}));
  base->setBackground(stripes({10, 90}, {kPureGreen}));
  for (const Vec2 corner : {Vec2{1, 1}, Vec2{319, 479}}) EXPECT_THAT(pixel(corner), isColor(kPureGreen));

  // The height of 100 becomes a strip 50 points high: 480 - 50 = 430 lies between the two rows
  // sampled.
  harness.host().answer("getAdHeight", 100.0);
  base->initAdLayer();
  EXPECT_THAT(pixel({1, 431}), isColor(kBlack));
  EXPECT_THAT(pixel({1, 429}), isColor(kPureGreen));
}

TEST_F(BaseLayerTest, TheCoverTakesEveryTouchUntilItIsClosed) {
  auto* base = place(layer, make<lq::BaseLayer>());
  int taps = 0;
  place(base, Button::create({.normal = square(kPureRed), .onTap = [&] { ++taps; }}), {.at = kCentre});
  const Vec2 middle = window(0.5F, 0.5F);

  // Of 384 only the low eight bits count, which is 128, and -1 leaves the opacity as it was. Black
  // at 128 over full red leaves 255 - 128 = 127.
  base->openCutTaIn(256 + 128);
  EXPECT_EQ(base->openCutTaIn(-1)->opacity(), 128);
  EXPECT_THAT(pixel(middle), isColor({127, 0, 0}));
  tap(middle);
  EXPECT_EQ(taps, 0);

  EXPECT_EQ(base->closeCutTaIn()->opacity(), 0);
  tap(middle);
  EXPECT_EQ(taps, 1);
}

TEST_F(ExtraPanelsTest, TheShopViewTakesItsParentAlongWhenItCloses) {
  open("KrShopView");
  wait(0.4F);
  // The references keep both nodes alive after the view has closed, so the holder can still be
  // asked for its parent.
  const Ref<KrShopView> view = node<KrShopView>();
  const Ref<Node> holder = view->parent();
  tap(text("Get Free Coins"));
  tap("ui_fh_btn.png");
  wait(0.4F);
  EXPECT_EQ(holder->parent(), nullptr);
}

TEST_F(ExtraPanelsTest, TheClippingSampleShowsIcingOnlyInsideTheHeart) {
  open("TestClipLayer");
  EXPECT_THAT(pixel({138, 172}), isColor({0xff, 0x8f, 0xb1}));
  for (const Vec2 outside : {Vec2{115, 115}, Vec2{80, 80}}) EXPECT_EQ(pixel(outside), pixel({300, 400}));
}

}  // namespace
}  // namespace sweetshop
