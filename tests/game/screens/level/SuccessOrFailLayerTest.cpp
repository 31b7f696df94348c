/*
 * Shows the result screen with totals of one to five digits and measures the space on both sides
 * of the amount.
 */
#include "game/screens/level/SuccessOrFailLayer.h"

#include "support/GameTest.h"

namespace sweetshop {
namespace {

using SuccessOrFailLayerTest = GameTest;

TEST_F(SuccessOrFailLayerTest, TheTotalKeepsOneDistanceFromItsCoinAndStaysOnItsStrip) {
  std::optional<float> distance;
  for (const int total : {7, 93, 110, 12345}) {
    Node* layer = plainLayer();
    place(layer, SuccessOrFailLayer::create())->setPicture({{1, 1}}, {{true, total}});
    wait(2);
    const Rect amount = waitFor(ofClass("Amount")).box;
    float coinEdge = 0;
    // Other coins may be on the screen, so the rightmost edge is the one measured from.
    for (const Seen& coin : findAll("ui/ui_jbd.png")) coinEdge = std::max(coinEdge, coin.box.right());

    // The first total sets the distance that the longer ones must keep.
    if (!distance) distance = amount.x - coinEdge;
    EXPECT_GE(*distance, 3);
    EXPECT_NEAR(amount.x - coinEdge, *distance, 0.01F) << total;
    EXPECT_THAT(pixel({amount.right() + 2, amount.centre().y}), isColor(kWhite)) << total;
  }
}

}  // namespace
}  // namespace sweetshop
