/*
 * Plays popups, the overlay scene and the exits from a screen in a running game. The tests start
 * from plainLayer(), then move time on with wait() or step() before looking at the result, since
 * showing, hiding and leaving take frames. Captured counters and logs record which callbacks ran
 * and in what order.
 */
#include "kit/Navigation.h"
#include "kit/popups/LQWarningPopLayer.h"
#include "kit/popups/NotificationScene.h"
#include "kit/popups/PopUpSlot.h"
#include "support/GameTest.h"

namespace sweetshop {
namespace {

using namespace PomeliDraw;
using PopUpTest = GameTest;

constexpr auto kOk = "extensions/commonui/ui_ok_1.png";

TEST_F(PopUpTest, ADialogShieldsTheScreenAndAnswersOnlyOnce) {
  Node* layer = plainLayer();
  int behind = 0;
  int answers = 0;
  int laterHandlers = 0;
  // This button lies under the spot that is tapped below, so a touch that gets past the dialog's
  // mask shows up in behind.
  place(layer, Button::create({.normal = "icon.png", .priority = -127, .onTap = [&] { ++behind; }}), {.at = kCentre});

  PopUpSlot slot;
  Button* ok = slot.open(layer, lq::LQWarningPopLayer::create())->getOKButton();
  ok->onTap([&] {
    ++answers;
    slot.close();
  });
  ok->onTap([&] { ++laterHandlers; });
  // The slot still holds the first dialog, so a second open() is refused with null and does not
  // replace it.
  EXPECT_EQ(slot.open(layer, Layer::create()), nullptr);
  wait(1);
  tap(window(0.5F, 0.5F));

  const Vec2 button = waitFor(kOk).centre();
  tap(button);
  // This tap lands while the dialog is still closing. It must neither answer again nor fall
  // through to the button behind. The first tap still reaches the second handler, although the
  // first handler has closed the slot by then.
  tap(button);
  EXPECT_TRUE(CPPopLayer::isAnyShowing());
  EXPECT_EQ(std::tuple(behind, answers, laterHandlers), std::tuple(0, 1, 1));

  wait(0.5F);
  EXPECT_FALSE(CPPopLayer::isAnyShowing());
  tap(button);
  EXPECT_EQ(behind, 1);
}

TEST_F(PopUpTest, ADialogStandsAboveAllThatItsParentHoldsWhateverDepthItAsksFor) {
  Node* layer = plainLayer();
  for (const int z : {-1, 100, 5000}) place(layer, "icon.png", {.at = kCentre, .z = z});
  // Asking for 100 puts the dialog below the sibling at 5000 and asking for 5000 ties with it, yet
  // the host must come last among the children.
  for (const int z : {100, 5000, 9000}) {
    PopUpSlot slot;
    slot.open(layer, Layer::create(), {.z = z, .animated = false});
    EXPECT_EQ(layer->children().back(), slot.host()) << z;
    slot.close(false);
  }
}

TEST_F(PopUpTest, EveryHostHidesWithItsCallbacksAndCanShowAgain) {
  Node* layer = plainLayer();
  for (CPPopLayer* made : std::vector<CPPopLayer*>{
           CPPopUpPopLayer::create(320, 480), CPDropDownPopLayer::create(320, 480), CPFadePopLayer::create(320, 480)}) {
    place(layer, made, {.visible = false});
  }
  // Walks over a copy, because hiding with remove takes the host out of the layer's own list.
  for (Node* child : std::vector(layer->children())) {
    // The reference keeps the host alive after its removal, so that parent() can still be asked.
    const Ref<CPPopLayer> host = dynamic_cast<CPPopLayer*>(child);
    std::string log;
    Button* button = Button::create({.normal = kOk, .priority = -129, .onTap = [&] { log += "tap "; }});
    host->setVisible(true);
    host->setSubNode(button);
    host->setWillHideTarget([&] { log += "will "; }, [&] { log += "did "; });

    // The first round only hides the host, so the second proves that the same host and callbacks
    // work again.
    for (const bool remove : {false, true}) {
      host->show(true);
      wait(0.6F);
      EXPECT_EQ(host->getMaskLayer()->opacity(), 90);
      tap(kOk);
      host->hide(true, remove);
      wait(0.5F);
      EXPECT_EQ(host->parent() == nullptr, remove);
    }
    EXPECT_EQ(log, "tap will did tap will did ");
  }
}

TEST_F(PopUpTest, TheOverlayKeepsRunningAndTakingTouchesAcrossScenes) {
  plainLayer();
  int taps = 0;
  Button* button = Button::create({.normal = kOk, .onTap = [&] { ++taps; }});
  EXPECT_EQ(NotificationScene::getInstance()->setTopNode(button), 1);
  // The button reaches the tapped point only if its one second move goes on while the scenes
  // change.
  button->run(moveTo(1, {100, 100}));
  stage().replace(Scene::create(), slideInFromLeft(0.3F));
  wait(1);
  tap({100, 100});
  EXPECT_EQ(taps, 1);
}

TEST_F(PopUpTest, TheFirstWayOutWinsUntilTheScreenIsShownAgain) {
  Node* layer = plainLayer();
  int ways = 0;
  const auto push = [&] {
    ++ways;
    stage().push(Scene::create());
  };
  EXPECT_TRUE(leaveAfter(layer, 0.5F, push));
  EXPECT_FALSE(leave(layer, push));
  // The exit is claimed when leaveAfter() is called, not when push runs. Stopping the layer's
  // actions does not cancel the pending push, so ways still becomes 1.
  layer->stopAllActions();
  wait(1);
  EXPECT_EQ(ways, 1);

  stage().pop();
  step();
  EXPECT_TRUE(leave(layer, push));
}

}  // namespace
}  // namespace sweetshop
