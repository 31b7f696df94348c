/*
 * Checks the hint box and the two guides that talk in speech bubbles, by what is on the screen at
 * chosen moments of their animations. Hints and guides are put on a plain layer without a cooking
 * scene around them, so nothing else adds texts or boxes to what the tests count.
 */
#include "cooking/kit/LQMessageSprite.h"
#include "cooking/kit/SpeechBubble.h"
#include "support/GameTest.h"

namespace sweetshop {
namespace {

using MessageType = SpeechBubble::MessageType;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr auto kBox = "uiall/uiall_dhk.png";

class BubblesTest : public GameTest {
 protected:
  Node* layer = plainLayer();
};

TEST_F(BubblesTest, AHintThatIsGoneDoesNotFlashWhenFadedOutAgain) {
  // The argument is a key, shown as the sentence it stands for; a key that is not known, as
  // further down, is shown as it is.
  auto* hint = place(layer, LQMessageSprite::spriteWithText("move_stir_stick"), {.at = kCentre});
  EXPECT_THAT(texts(), ElementsAre("Stir round and round!"));
  EXPECT_EQ(waitFor(kBox).box, (Rect{55, 190, 220, 80}));

  hint->fadeIn();
  hint->fadeOut();
  wait(0.35F);
  // Starts a second fade on a hint that is already invisible. The look 0.1 seconds later falls in
  // the middle of it, when a flash would show.
  hint->fadeOut();
  wait(0.1F);
  EXPECT_FALSE(sees("uiall/*"));
  EXPECT_THAT(texts(), IsEmpty());

  hint->setText("no such key");
  hint->fadeIn();
  wait(0.35F);
  EXPECT_EQ(waitFor(text("no such key")).opacity, kOpaque);
}

TEST_F(BubblesTest, EachGuideComesToRestInsideTheWindow) {
  // The references keep both guides alive after they are removed from the layer.
  const Ref<SpeechBubble> coffee = CoffeeCharacterSprite::create();
  const Ref<SpeechBubble> cream = CreamCharacterSprite::create();
  for (const auto& [guide, box] : {std::pair{coffee, Rect{100, 300, 200, 60}}, {cream, Rect{100, 30, 200, 60}}}) {
    guide->show(layer);
    guide->talk(MessageType::kLarge, "Hello");
    wait(0.35F);
    // At 0.35 seconds the box is not there yet; by one second it has come to rest.
    EXPECT_FALSE(sees(kBox));
    wait(0.65F);
    EXPECT_EQ(waitFor(kBox).box, box);
    guide->removeFromParent();
  }
}

TEST_F(BubblesTest, TheCoffeeGuideTalksTwiceOverTheRimAndKeepsItsLastLook) {
  const Ref<CoffeeCharacterSprite> guide = CoffeeCharacterSprite::create();
  guide->show(layer);
  guide->talk(MessageType::kLarge, "Hello");
  wait(1);
  EXPECT_FALSE(sees("ui_bady_*"));

  guide->talkAnimate();
  std::vector<std::string> looks;
  for (int frame = 0; frame < 90; ++frame) {
    const Seen barista = waitFor("ui_bady_*");
    // Every look stands in one place, its hands on the top of the box.
    ASSERT_EQ(barista.box, (Rect{108, 358, 84, 56})) << barista.image;
    // Notes a look only when it differs from the one before, so the list holds the changes and not
    // all 90 frames.
    if (looks.empty() || looks.back() != barista.image) looks.push_back(barista.image);
    wait(1.0F / 60);
  }
  EXPECT_THAT(looks, ElementsAre("ui_bady_1.png", "ui_bady_2.png", "ui_bady_1.png", "ui_bady_3.png", "ui_bady_2.png",
                                 "ui_bady_1.png", "ui_bady_3.png"));
}

TEST_F(BubblesTest, AGuideSaysOnlyItsLatestWordsAndCanLeave) {
  const Ref<CreamCharacterSprite> guide = CreamCharacterSprite::create();
  guide->show(layer);
  // The 2 is a delay in seconds, so nothing is said yet after 1.5.
  guide->talk(MessageType::kLarge, "First", 2);
  wait(1.5F);
  EXPECT_THAT(texts(), IsEmpty());

  guide->talk(MessageType::kSmall, "Second");
  // Goes on to 2.5 seconds, past the moment when "First" was due; it must have been dropped for
  // the later words.
  wait(1);
  EXPECT_THAT(texts(), ElementsAre("Second"));
  EXPECT_EQ(waitFor(kBox).box, Rect::around(waitFor(text("Second")).centre(), {100, 45}));

  guide->characterBack();
  wait(0.55F);
  EXPECT_FALSE(sees(kBox));
}

}  // namespace
}  // namespace sweetshop
