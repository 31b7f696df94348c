/*
 * Checks the contract of scene nodes: coordinate conversion, lifetime, timers and notifications.
 * Game time advances only through step() and wait(), which makes exact counts of timer calls
 * possible. Most tests turn on what a removal does to a node's pending work and to the node
 * itself.
 */
#include "engine/core/Notifications.h"
#include "support/GameTest.h"

namespace sweetshop {
namespace {

using testing::ElementsAre;
using NodeTest = GameTest;

TEST_F(NodeTest, CoordinatesFollowAnchorScaleAndClockwiseRotation) {
  launch();
  Layer* layer = Layer::create();
  layer->setScale(0.5F);  // About the window's centre.
  Node* node = place(layer, Node::create(), {.points = {100, 100}, .anchor = kCentre, .rotation = 90});
  node->setSize({40, 20});

  // The point lies 20 right of the node's centre, and a clockwise quarter turn puts it 20 below,
  // at (100, 80). Halving about the window's centre (160, 240) gives (130, 160).
  EXPECT_LT(distance(node->toWorld({40, 10}), {130, 160}), 1e-3);
  EXPECT_LT(distance(node->toLocal({130, 160}), {40, 10}), 1e-3);
  EXPECT_NEAR(node->boundingBox().width, 20, 1e-3);
  EXPECT_TRUE(node->covers({130, 170}));

  // A scale of zero has no inverse, so the test for covering must answer no instead of dividing by
  // it.
  node->setScale(0);
  EXPECT_FALSE(node->covers({130, 170}));
}

TEST_F(NodeTest, ANodeRemovedInItsOwnCallbackLivesUntilThatReturns) {
  Node* layer = plainLayer();
  step();
  const int before = Node::liveCount();
  Node* node = place(layer, Node::create());
  const Ref<Node> child = place(node, Node::create(), {.points = {3, 4}});
  std::vector<std::string> log;
  node->run(sequence(call([&] {
                       node->removeFromParent();
                       log.push_back(std::to_string(node->children().size()));
                     }),
                     call([&] { log.emplace_back("straight after"); }),
                     after(0.1F, [&] { log.emplace_back("later"); })));
  wait(1);

  EXPECT_THAT(log, ElementsAre("1", "straight after"));
  // The one left over is the child, held by its Ref. The removed node is gone.
  EXPECT_EQ(Node::liveCount(), before + 1);
  EXPECT_EQ(child->parent(), nullptr);
  layer->addChild(child);
  EXPECT_TRUE(child->isRunning());
}

TEST_F(NodeTest, WorkWaitsForEntryAndDiesOnlyOnCleanup) {
  Node* layer = plainLayer();
  const Ref<Node> node = Node::create();
  int fired = 0;
  node->schedule("tick", 0.1F, [&] { ++fired; });
  wait(1);
  EXPECT_EQ(fired, 0);

  layer->addChild(node);
  // Without cleanup the timer survives the removal and runs on after the node returns. The plain
  // removal further down discards it, so the count stays at 10.
  node->removeFromParent(Cleanup::kNo);
  layer->addChild(node);
  wait(1);
  EXPECT_EQ(fired, 10);

  node->removeFromParent();
  layer->addChild(node);
  wait(1);
  EXPECT_EQ(fired, 10);
}

TEST_F(NodeTest, SchedulingAPendingTimerOnlyChangesItsInterval) {
  Node* layer = plainLayer();
  const double start = gameClock();
  std::vector<long> steps;
  layer->schedule("tick", 0.5F, [&] {
    steps.push_back(std::lround((gameClock() - start) * kStepsPerSecond));
    // The new interval applies but the new callback is dropped. At 60 steps a second the first
    // call comes at step 30, then one every 6 steps. The wait ends at step 45, before the call due
    // at 48.
    layer->schedule("tick", 0.1F, [] { FAIL() << "the callback stays"; });
  });
  wait(0.75F);
  EXPECT_THAT(steps, ElementsAre(30, 36, 42));
}

TEST_F(NodeTest, ANotificationIsHeardOnceAndNeverByTheDead) {
  Node* layer = plainLayer();
  Node* node = place(layer, Node::create());
  int heardTimes = 0;
  node->observe("bell", [&] { ++heardTimes; });
  // Observing the same name again must not add a second call.
  node->observe("bell", [&] { ++heardTimes; });
  notifications().post("bell");
  node->removeFromParent();
  step();
  notifications().post("bell");
  EXPECT_EQ(heardTimes, 1);
}

}  // namespace
}  // namespace sweetshop
