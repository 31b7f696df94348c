/*
 * Checks how a pop-up keeps touches from the screen behind it, when it closes itself, and how the
 * furnished kind is laid out and cleared away. The first test writes the callbacks and the taps
 * that got through into one log, so their order is checked as well.
 */
#include "kit/popups/KrPopLayer.h"

#include "support/WidgetTest.h"

namespace sweetshop {
namespace {

using KrUI::KrPopLayer;
using KrPopLayerTest = WidgetTest;

TEST_F(KrPopLayerTest, KeepsTouchesFromTheScreenWhileItShows) {
  std::string log;
  place(layer, Button::create({.size = windowSize(), .onTap = [&] { log += "behind "; }}), {.at = kCentre});
  // The holder starts hidden: the pop-up inside has entered, but the first tap still passes to the
  // button behind. Once the holder is visible the pop-up takes the second tap, so "behind" is
  // logged once.
  Node* holder = place(layer, Node::create(), {.visible = false});
  KrPopLayer* popUp = KrPopLayer::create();
  popUp->setOnEnter([&] { log += "entered "; });
  popUp->setOnExit([&] { log += "left "; });
  holder->addChild(popUp);

  tap({10, 10});
  holder->setVisible(true);
  popUp->setIsSelfDismiss(false);
  tap({10, 10});
  EXPECT_EQ(log, "entered behind ");

  popUp->setIsSelfDismiss(true);
  // This tap closes the pop-up without reaching the button; the next one gets through.
  tap({10, 10});
  tap({10, 10});
  EXPECT_EQ(log, "entered behind left behind ");
}

TEST_F(KrPopLayerTest, AFurnishedOneClosesByEitherButtonAndTakesItsBackgroundAlong) {
  for (const Vec2 button : {Vec2{20, 455}, Vec2{300, 455}}) {
    const std::string background = stripes({320, 480}, {kPureRed});
    place(layer,
          KrPopLayer::createFurnished({.background = background,
                                       .scene = layer,
                                       .titleBackground = stripes({320, 50}, {kWhite}),
                                       .backNormal = square(kPureGreen),
                                       .rightNormal = square(kPureGreen),
                                       .icon = square(kPureBlue)}),
          {.z = 1});
    // A tap in the middle must not close the furnished kind.
    tap({160, 240});
    // The box spans both green buttons, each 40 wide: from 0 to 320 across, and from 435 to 475
    // around their centres at 455.
    EXPECT_EQ(boxOf(kPureGreen), (Rect{0, 435, 320, 40}));
    EXPECT_EQ(boxOf(kPureBlue).centre(), (Vec2{160, 455}));
    EXPECT_TRUE(sees(background));
    tap(button);
    EXPECT_EQ(node<KrPopLayer>(), nullptr);
    EXPECT_FALSE(sees(background));
  }
}

}  // namespace
}  // namespace sweetshop
