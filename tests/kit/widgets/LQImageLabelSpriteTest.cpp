/*
 * Checks how a row of digit pictures is placed and how it counts from one number to another. The
 * label hangs on the layer from SetUp(), so wait() drives its count, and the tests read the result
 * back from the pictures shown or from the children's x.
 */
#include "kit/widgets/LQImageLabelSprite.h"

#include "support/WidgetTest.h"

namespace sweetshop {
namespace {

using Alignment = LQImageLabelSpriteTextAlignment;
using testing::ElementsAre;

class LQImageLabelSpriteTest : public WidgetTest {
 protected:
  void SetUp() override {
    WidgetTest::SetUp();
    label = place(layer, KrUtilities::font_gk_number(Alignment::kLeft), {.at = kCentreLeft});
  }

  std::string shownDigits() {
    std::string digits;
    // Takes the character before the first dot, so ul_lv-shuzi5.png gives 5.
    for (const Seen& digit : findAll("ul_lv-shuzi?.png")) digits += digit.image[digit.image.find('.') - 1];
    return digits;
  }

  std::vector<float> places() const {
    std::vector<float> xs;
    for (const Node* character : label->children()) xs.push_back(character->x());
    return xs;
  }

  LQImageLabelSpriteFormated* label = nullptr;
};

TEST_F(LQImageLabelSpriteTest, LaysARowOutByItsAlignmentAndSpace) {
  label->setTextWithSpace("10", 2, Alignment::kLeft);
  EXPECT_THAT(places(), ElementsAre(0, 22));
  label->setTextWithSpace("10", 2, Alignment::kCentre);
  // Two digits of 20 with a space of 2 count as 44 wide, so the row starts at -22 when centred and
  // at -44 when right aligned. The question mark has no picture and takes no place, and a lone
  // digit leaves the space out.
  EXPECT_THAT(places(), ElementsAre(-22, 0));
  label->setTextWithSpace("1?0", 2, Alignment::kRight);
  EXPECT_THAT(places(), ElementsAre(-44, -22));
  label->setTextWithSpace("7", 2, Alignment::kRight);
  EXPECT_THAT(places(), ElementsAre(-20));
}

TEST_F(LQImageLabelSpriteTest, CountsFromTheLastTargetAndEndsExactly) {
  label->setText("100", 1);
  wait(0.5F);
  EXPECT_EQ(shownDigits(), "50");
  // The text is already the target while the pictures are still halfway.
  EXPECT_EQ(label->getText(), "100");

  label->setText("60", 1);
  wait(0.25F);
  // Repeating the running target must not restart the count: half of the way from 100 to 60 is 80.
  label->setText("60", 1);
  wait(0.25F);
  EXPECT_EQ(shownDigits(), "80");

  // A float cannot hold this number exactly, so a count that ended on a rounded value would show
  // other digits.
  label->setText("1234567891", 0.1F);
  wait(1);
  EXPECT_EQ(shownDigits(), "1234567891");
}

TEST_F(LQImageLabelSpriteTest, ATextSetAtOnceEndsTheCount) {
  label->setText("100", 1);
  wait(0.5F);
  label->setText("7");
  // Long enough for the first count to have reached 100 if it were still running.
  wait(1);
  EXPECT_EQ(shownDigits(), "7");
}

}  // namespace
}  // namespace sweetshop
