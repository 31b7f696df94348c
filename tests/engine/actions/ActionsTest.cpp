/*
 * Runs actions on a bare node, moves the game's time on with wait() or step(), and compares the
 * node with values worked out by hand. SetUp gives every test a fresh node on an empty layer.
 */
#include "engine/actions/Follow.h"
#include "support/GameTest.h"

namespace sweetshop {
namespace {

class ActionsTest : public GameTest {
 protected:
  void SetUp() override {
    Node* layer = plainLayer();
    node_ = place(layer, Node::create());
  }

  Node* node_ = nullptr;
};

TEST_F(ActionsTest, SequencesCarryLeftoverTimeIntoAnEndlessRepeat) {
  int rounds = 0;
  // The repeat takes 100 times 0.01, one second in all. The next second holds 1 / 0.004 = 250
  // rounds, which comes out only if time left over within a step is passed on.
  node_->run(sequence(delay(0), repeat(100, delay(0.01F)), forever(after(0.004F, [&] { ++rounds; }))));
  wait(1);
  EXPECT_EQ(rounds, 0);
  wait(1);
  EXPECT_EQ(rounds, 250);
}

TEST_F(ActionsTest, MovesEndExactlyAndByMovesAddUp) {
  const Vec2 goal{0.1F, 333.3F};
  node_->run(easeBounceOut(moveTo(0.37F, goal)));
  wait(0.5F);
  EXPECT_EQ(node_->position(), goal);

  node_->setPosition({});
  node_->run(moveBy(0.5F, {30, 0}));
  node_->run(jumpBy(1, {0, 10}, 50, 1));
  wait(0.5F);
  // Halfway, the jump has risen 10 / 2 plus its full height of 50, which makes 55; the other move
  // adds only to x.
  EXPECT_NEAR(node_->y(), 55, 1e-3);
  wait(0.5F);
  EXPECT_LT(distance(node_->position(), {30, 10}), 1e-3);
}

TEST_F(ActionsTest, RotateToTakesTheShortWayAndRotateByIsNeverReduced) {
  node_->setRotation(350);
  node_->run(sequence(rotateTo(1, 10), rotateBy(1, 720)));
  wait(0.5F);
  // Compared modulo a full turn, as 360 and 0 look the same. The first turn ends at 10, and 10 +
  // 720 gives the 730 below.
  EXPECT_NEAR(std::remainder(node_->rotation(), 360), 0, 1e-3);
  wait(1.5F);
  EXPECT_EQ(node_->rotation(), 730);
}

TEST_F(ActionsTest, EachFadeStartsFromItsOwnValue) {
  // From 100, fading in starts at 0 and fading out at 255, so both are at 128 halfway; only fadeTo
  // starts from the present 100 and reaches 50.
  std::pair<ActionPtr, int> halfway[] = {{fadeIn(1), 128}, {fadeOut(1), 128}, {fadeTo(1, 0), 50}};
  for (auto& [fade, opacity] : halfway) {
    node_->stopAllActions();
    node_->setOpacity(100);
    node_->run(std::move(fade));
    wait(0.5F);
    EXPECT_EQ(node_->opacity(), opacity);
  }
}

TEST_F(ActionsTest, AnAnimationBringsEachFramesSizeAndKeepsTheLastUnlessToldToRestore) {
  Sprite* sprite = place(node_, "icon.png");
  sprite->run(animate({"ui/ui_gb.png", "ui_xst.png"}, 0.1F, AfterAnimation::kRestore));
  wait(0.15F);
  EXPECT_EQ(sprite->size(), pictureSize("ui_xst.png"));
  wait(0.1F);
  EXPECT_EQ(sprite->pictureName(), "icon.png");

  sprite->run(animate({"ui/ui_gb.png", "ui_xst.png"}, 0.1F));
  wait(1);
  EXPECT_EQ(sprite->pictureName(), "ui_xst.png");

  sprite->setTexture("icon.png");
  // A new texture alone leaves the size that the last frame set.
  EXPECT_EQ(sprite->size(), pictureSize("ui_xst.png"));
}

TEST_F(ActionsTest, TheCameraStaysWithinItsBounds) {
  Node* hero = place(node_, Node::create(), {.points = {10, 50}});
  node_->run(std::make_unique<Follow>(hero, Rect{0, 0, 320, 2000}, Vec2{0.5F, 0.25F}));
  // The shifts fit a window 480 high: a quarter is 120, so 1000 gives -880. At 50 and 1990 the
  // bounds hold it at 0 and at 480 - 2000 = -1520.
  for (const auto& [height, shift] : {std::pair{50.0F, 0.0F}, {1000.0F, -880.0F}, {1990.0F, -1520.0F}}) {
    hero->setY(height);
    step();
    EXPECT_EQ(node_->position(), (Vec2{0, shift}));
  }
}

}  // namespace
}  // namespace sweetshop
