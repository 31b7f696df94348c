/*
 * Draws a label with a red ring and a blue shadow and measures the coloured areas on screen. The
 * sizes follow from the label's box, the ring's width and the shadow's offset, and later calls
 * show which changes cause a redraw.
 */
#include "kit/widgets/Sticker.h"

#include "support/WidgetTest.h"

namespace sweetshop {
namespace {

class StickerTest : public WidgetTest {
 protected:
  void SetUp() override {
    WidgetTest::SetUp();
    label = Label::create("HIH", {.size = 24, .box = {100, 30}});
    sticker = place(layer, lq::Sticker::create(label, 3, {1, 0, 0, 1}, {2, -2}, {0, 0, 1, 1}), {.at = kCentre});
  }

  Label* label = nullptr;
  lq::Sticker* sticker = nullptr;
};

TEST_F(StickerTest, RingsTheTextAndCastsTheRingsShadow) {
  // The width is 100 + 2 * 3 for the ring + 2 for the shadow, and the height is 30 + 6 + 2. The
  // label sits 2 above the middle of the shadow, which needs that room at the bottom.
  EXPECT_EQ(sticker->size(), (Size{108, 38}));
  EXPECT_EQ(sticker->getShadowRenderTexture()->position(), (Vec2{55, 18}));
  EXPECT_EQ(label->position(), (Vec2{53, 20}));

  const Rect letters = boxOf(kWhite);
  const Rect ring = boxOf(kPureRed);
  EXPECT_NEAR(ring.x, letters.x - 3, 0.5);
  EXPECT_NEAR(ring.top(), letters.top() + 3, 0.5);
  EXPECT_NEAR(boxOf(kPureBlue).right(), ring.right() + 2, 0.5);
  EXPECT_NEAR(boxOf(kPureBlue).y, ring.y - 2, 0.5);

  // The ring lives in a render texture, whose content goes with the context and has to be drawn
  // again.
  harness.loseContext();
  EXPECT_EQ(boxOf(kPureRed), ring);
}

TEST_F(StickerTest, RedrawsOnlyForAChangeOrWhenHandedItsLabel) {
  // Holding the old texture keeps its address from being reused, so equal pointers really mean
  // that nothing was redrawn.
  const Ref<RenderTexture> border = sticker->getBorderRenderTexture();
  const float ringWidth = boxOf(kPureRed).width;
  sticker->setBorderWidth(3);
  sticker->setShadowColor({0, 0, 1, 1});
  EXPECT_EQ(sticker->getBorderRenderTexture(), border.get());

  label->run(delay(1));
  label->setText("I");
  // Handing over the same label redraws for its new text, and the label's running action must
  // survive that.
  sticker->setSprite(label);
  EXPECT_LT(boxOf(kPureRed).width, ringWidth / 2);
  EXPECT_EQ(label->actionCount(), 1);

  label->setVisible(false);
  sticker->reload();
  EXPECT_TRUE(boxOf(kPureRed).isEmpty() && boxOf(kPureBlue).isEmpty());

  sticker->setBorderWidth(0);
  sticker->setShadowOffset({});
  EXPECT_EQ(sticker->size(), label->size());
  EXPECT_EQ(sticker->children().size(), 1U);

  sticker->setSprite(nullptr);
  EXPECT_EQ(sticker->size(), Size{});
  EXPECT_TRUE(sticker->children().empty());
}

}  // namespace
}  // namespace sweetshop
