/*
 * Drives small toy screens and the game's own screens through the harness, partly by calls on the
 * fixture and partly by the text commands of drive::runCommand. A screen table tells how a screen
 * is opened and played, an interruption table how something that comes up over it is put away;
 * play() and playUntil() work from both. The toy screens time their prompts and moves so that an
 * autoplayer that touches too early, or where something used to be, ends on the wrong screen or
 * gives up. The later tests check what the commands answer, how the two clocks run and what is
 * kept between runs.
 */
#include "app/AppConfig.h"
#include "bridge/PXSpread.h"
#include "drive/Failure.h"
#include "drive/Json.h"
#include "drive/Protocol.h"
#include "drive/Screens.h"
#include "support/GameTest.h"
#include "support/MockReceiver.h"
#include "support/Process.h"

namespace sweetshop {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr auto kIcon = "icon.png";

class ToyGoal : public Layer {};

// Its button slides in. A prompt that swallows every touch comes up over it before it has arrived.
class ToyScreen : public Layer {
 public:
  bool init() override {
    // The button starts at x -100, left of the window, rests for a second and then travels 300
    // points in half a second, so it stands at x 200 after 1.5 seconds.
    const auto leave = [] { stage().replace(Scene::with(make<ToyGoal>()), slideInFromRight(0.3F)); };
    place(this, Button::create({.normal = kIcon, .size = Size{40, 40}, .onTap = leave}), {.points = {-100, 100}})
        ->run(sequence(delay(1), moveBy(0.5F, {300, 0})));
    scheduleOnce("prompt", 0.5F, [this] {
      // As large as the layer and at priority -1, it is served before anything at 0, since lower
      // priorities come first.
      Button* prompt = place(this, Button::create({.size = size(), .priority = -1}), {.at = kCentre});
      place(prompt, Label::create("Later"), {.at = kCentre});
      // Set after creation, because the callback needs the pointer that place returns.
      prompt->onTap([prompt] { prompt->removeFromParent(); });
    });
    return true;
  }
};

// It drops in from above the window, with its button.
class ToyDropDown : public Layer {
 public:
  bool init() override {
    place(this, Button::create({.normal = kIcon, .size = Size{40, 40}, .priority = -1}), {.at = kCentre})
        ->onTap([this] { removeFromParent(); });
    // Lifted by its own height, the layer starts wholly above its place and comes down to the
    // origin in half a second.
    setY(height());
    run(moveTo(0.5F, {}));
    return true;
  }
};

class ToyMenuScreen : public Layer {
 public:
  bool init() override {
    const auto leave = [] { stage().replace(Scene::with(make<ToyGoal>()), slideInFromRight(0.3F)); };
    // The label is a child of the button and centred in it, so a touch aimed at the text "Go"
    // lands on the button.
    place(place(this, Button::create({.size = Size{60, 30}, .onTap = leave}), {.points = {40, 40}}),
          Label::create("Go"), {.at = kCentre});
    // Added during init, so the layer is already on its way down when the screen opens.
    addChild(make<ToyDropDown>());
    return true;
  }
};

class ToyTrap : public Layer {};

// Two buttons, and a notice that comes up over them two steps after it is asked for. As it goes, the buttons trade
// places.
class ToyShuffle : public Layer {
 public:
  bool init() override {
    go_ = addButton("Go", {40, 40}, []() -> Layer* { return make<ToyGoal>(); });
    trap_ = addButton("Trap", {200, 40}, []() -> Layer* { return make<ToyTrap>(); });
    return true;
  }

  // One goes by itself, sliding away; the other waits for a tap.
  void raiseNotice(bool goesByItself) {
    scheduleOnce("notice", 0.02F, [this, goesByItself] {
      Button* notice = place(this, Button::create({.size = size(), .priority = -1}), {.at = kCentre});
      place(notice, Label::create("Notice"), {.at = kCentre});
      // Go moves from {40, 40} to {200, 40} and Trap the other way. A touch at the place where Go
      // was seen before now leads to ToyTrap.
      const auto go = [this, notice] {
        notice->removeFromParent();
        const Vec2 place = go_->position();
        go_->setPosition(trap_->position());
        trap_->setPosition(place);
      };
      if (goesByItself) {
        // The notice covers the layer while it slides 200 points down, and the buttons trade
        // places only at the end of that half second.
        notice->run(sequence(moveBy(0.5F, {0, -200}), call(go)));
      } else {
        notice->onTap(go);
      }
    });
  }

 private:
  // next is a plain function pointer: the lambdas handed in capture nothing, and the tap callback
  // keeps its own copy of the pointer.
  Button* addButton(const char* words, Vec2 at, Layer* (*next)()) {
    const auto leave = [next] { stage().replace(Scene::with(next()), slideInFromRight(0.3F)); };
    Button* button = place(this, Button::create({.size = Size{80, 40}, .onTap = leave}), {.points = at});
    place(button, Label::create(words), {.at = kCentre});
    return button;
  }

  Button* go_ = nullptr;
  Button* trap_ = nullptr;
};

class HarnessTest : public GameTest {
 protected:
  // The fixture itself is passed as the player, so commands and direct calls such as tap() or
  // wait() act on the same running game.
  Value command(std::string_view line) { return drive::runCommand(harness, *this, line); }
};

TEST_F(HarnessTest, TheAutoplayerDismissesAnInterruptionAndStopsOnTheSettledNextScreen) {
  // Neither table is handed to open() or playUntil(): building them is what makes their entries
  // known, so they come first and stay in scope to the end of the test.
  const drive::ScreenTable screens{
      {"ToyScreen", [](int) { return Scene::with(make<ToyScreen>()); }, [](Player& player) { player.tap(kIcon); }},
      {"ToyGoal", [](int) { return Scene::with(make<ToyGoal>()); },
       [](Player& player) {
         // ToyGoal has nothing to touch and never changes screen, so this routine can only end by
         // giving up, which the last check relies on.
         player.leaveBy({5, 5});
       }}};
  const drive::InterruptionTable prompts{{text("Later"), [](Player& player) { player.tap(text("Later")); }}};

  open("ToyScreen");
  // The answer lists the screens that were played, without the one it stopped at.
  EXPECT_THAT(playUntil("ToyGoal"), ElementsAre("ToyScreen"));
  // The slide to the next screen takes 0.3 seconds; playUntil must have waited for its end.
  EXPECT_FALSE(stage().isChanging());
  EXPECT_THAT([&] { play(); }, ThrowsMessage<drive::Failure>(HasSubstr("ToyGoal: gave up waiting")));
}

TEST_F(HarnessTest, AnInterruptionIsLookedAtOnceItHasComeToRest) {
  // ToyGoal is listed without a routine, which is enough for a screen that is only arrived at.
  const drive::ScreenTable screens{{"ToyMenuScreen", [](int) { return Scene::with(make<ToyMenuScreen>()); },
                                    [](Player& player) { player.leaveBy(text("Go")); }},
                                   {"ToyGoal", [](int) { return Scene::with(make<ToyGoal>()); }}};
  const drive::InterruptionTable prompts{{ofClass("ToyDropDown"), [](Player& player) {
                                            // Looked at while the layer is still above the window,
                                            // the icon would be out of sight, the tap would be
                                            // skipped and the layer would stay in the way. The
                                            // routine works only if it is called after the drop
                                            // has ended.
                                            if (player.sees(kIcon)) player.tap(kIcon);
                                          }}};

  open("ToyMenuScreen");
  EXPECT_EQ(play(), "ToyGoal");
}

// What was meant may have moved while an interruption came to rest, or was put away, or left by itself: the
// autoplayer looks for it again before it touches.
TEST_F(HarnessTest, AfterWaitingForAnInterruptionTheAutoplayerLooksAgainWhereToTouch) {
  // Both ways of touching, tap and leaveBy, against both ways in which the notice can go.
  const struct {
    bool goesByItself;
    drive::Routine play;
  } cases[]{
      {true, [](Player& player) { player.tap(text("Go")); }},
      {true, [](Player& player) { player.leaveBy(text("Go")); }},
      {false, [](Player& player) { player.tap(text("Go")); }},
      {false, [](Player& player) { player.leaveBy(text("Go")); }},
  };
  // The screen table is built once, and its routine looks through this pointer at each call, so
  // the loop can change what is played without building the table again.
  const drive::Routine* routine = nullptr;
  const drive::ScreenTable screens{{"ToyShuffle", [](int) { return Scene::with(make<ToyShuffle>()); },
                                    [&routine](Player& player) { (*routine)(player); }}};
  const drive::InterruptionTable notices{{text("Notice"), [](Player& player) { player.tap(text("Notice")); }}};
  for (const auto& each : cases) {
    SCOPED_TRACE(each.goesByItself ? "a notice that goes by itself" : "a notice that is put away");
    routine = &each.play;
    open("ToyShuffle");
    // Asked for just before play(), so that the notice comes up when the autoplayer has already
    // begun.
    node<ToyShuffle>()->raiseNotice(each.goesByItself);
    // A touch at the old place of Go would have opened ToyTrap instead.
    EXPECT_EQ(play(), "ToyGoal");
  }
}

// A child may open a pop-up just before the autoplayer takes over, and play on once it has put it away.
TEST_F(HarnessTest, TheAutoplayerPutsAwayAPopUpThatATapOpened) {
  const auto plus = [](bool diamonds) {
    // The same picture is shown more than once, so the side of the window tells which is meant. In
    // a window 320 wide, a plus centred at 100 answers to true and one at 160 or beyond to false.
    return picture("ui/jia1.png").where([diamonds](const Seen& seen) {
      return (seen.centre().x < windowSize().width / 2) == diamonds;
    });
  };
  const Query pen = "coloring_lbbic.png";
  const Query dropDown = ofClass("*CPDropDownPopLayer");
  const Query warning = ofClass("WarningPopLayer");
  const struct {
    const char* screen;
    // Tapped in this order; the last tap is the one after which the autoplayer takes over.
    std::vector<Query> taps;
    Query opened;
    const char* next;
  } cases[]{
      {"ColorinFillScene", {pen}, dropDown, "ColorinBooksScene"},  // The pen chooser, still dropping in.
      {"ColorinFillScene", {pen, "coloring/ui/coloring_szxz.png"}, dropDown, "ColorinBooksScene"},  // On its way out.
      {"ColorinFillScene", {"draw_xz.png"}, dropDown, "ColorinBooksScene"},                         // The save menu.
      {"MapScene", {plus(true)}, ofClass("BuyDiamondLayer"), "HallScene"},
      {"MapScene", {plus(false)}, ofClass("BuyCoinLayer"), "HallScene"},
      {"MapScene", {"ui/ui_jbt_?.png"}, warning, "HallScene"},  // The coin bag offers a video,
      {"MapScene", {"ui/ui_jbt_?.png", "ui/ui_ok_1.png"}, "ui/ui_tkwz_3.png", "HallScene"},  // and rewards it.
      {"HallScene", {plus(false)}, ofClass("BuyCoinLayer"), "SelectLevelTipLayer"},
      {"CoffeeGroundCoffeeScene", {plus(true)}, ofClass("BuyDiamondLayer"), "CoffeeMakeCoffeeScene"},
      {"CoffeeGroundCoffeeScene", {"ui/ui_skip_1.png"}, warning, "CoffeeMakeCoffeeScene"},  // The skip, not taken.
      {"CleanDirtyScene", {"ui/ui_skip_1.png"}, warning, "BuyFoodsScene"},                  // Nor the cleaning's.
      {"CreamFillingCreamScene",
       {"ui/ui_getfreeb.png"},
       ofClass("CBPopLayer"),
       "CreamOrnamentCreamScene"},  // A locked cup.
      {"MedalScene", {plus(true)}, ofClass("BuyDiamondLayer"), "MapScene"},
  };
  // Where no tap of the autoplayer's hits a pop-up's button by chance.
  launch({.size = {640, 1136}});
  video(1);
  for (const auto& each : cases) {
    SCOPED_TRACE(each.screen + (" after a tap on " + each.taps.back().description()));
    open(each.screen);
    for (const Query& spot : each.taps) tap(spot);
    try {
      // The pop-up need only exist, for it may still be moving in or out. Without this wait,
      // play() could start before there is anything to put away.
      waitFor(each.opened.evenOutOfSight());
      EXPECT_EQ(play(), each.next);
    } catch (const drive::Failure& failure) {
      // Caught for each case, so that one failure does not keep the remaining cases from running.
      ADD_FAILURE() << failure.what();
    }
  }
}

// A child's touches may already have done what the autoplayer would wait for, or put it out of reach.
TEST_F(HarnessTest, TheAutoplayerPlaysOnFromWhatATouchLeft) {
  const Query arrow = "uiall/zzgc_gj_zsjt.png";
  const Query hint = ofClass("HintDismissButton");
  const Query firstLevel = "map/map_gkd_?.png";
  // The first tap may only put away a hint.
  const auto pour = [&] { tapUntil(ofClass("PouringContainer"), gone(same(waitFor(arrow)).evenOutOfSight())); };
  // Waiting for the hint first makes sure that the tap goes to it and not to the screen beneath;
  // waiting for it to go makes sure that the autoplayer finds the screen without it.
  const auto putAwayHint = [&] {
    waitFor(hint);
    tap(window(0.5F, 0.5F));
    waitUntilGone(hint);
  };
  const auto hideFirstLevel = [&] {
    wait(6);
    const Vec2 from = window(0.5F, 0.6F);
    down(from);
    // The finger drags 120 points down the window, then rests for half a second, so that it is
    // lifted without any speed.
    slide(from - Vec2{0, 120}, 0.5F);
    wait(0.5F);
    up();
    wait(1);
    // Proves that the drag did its work: the middle of the first level must lie below the top edge
    // of the other picture, or the case would test nothing. A failed assertion leaves only this
    // lambda, not the test.
    ASSERT_LT(waitFor(firstLevel).centre().y, waitFor("map/map_by.png").box.top());
  };
  const struct {
    const char* screen;
    std::function<void()> touches;
    const char* next;
  } cases[]{
      {"CreamChargingHandleScene", pour, "CreamFillingMoldScene"},
      {"CreamFillingMoldScene", pour, "CreamColdStorageScene"},
      {"SmoothiesPourIceAndMilkScene", pour, "SmoothiesMakeSmoothiesScene"},
      {"SmoothiesPourIceAndMilkScene",
       [&] {
         pour();
         putAwayHint();
       },
       "SmoothiesMakeSmoothiesScene"},
      {"SmoothiesMakeSmoothiesScene", putAwayHint, "SmoothiesDaubButterScene"},
      {"SmoothiesDaubButterScene", putAwayHint, "SmoothiesSelectCupScene"},
      {"MapScene", hideFirstLevel, "HallScene"},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.screen);
    // Opening the screen anew for each case keeps the touches of one from showing in the next.
    open(each.screen);
    each.touches();
    try {
      EXPECT_EQ(play(), each.next);
    } catch (const drive::Failure& failure) {
      ADD_FAILURE() << failure.what();
    }
  }
}

// Where the autoplayer takes over, a child's finger may still be down: it is lifted first, or no pop-up would be put
// away and no card opened for as long as it stayed.
TEST_F(HarnessTest, TheAutoplayerLiftsAFingerThatAChildLeftDown) {
  launch({.size = {640, 1136}});
  // The last number of the down command names the finger. No up follows, so finger 1 is still
  // pressed when play begins.
  for (const char* line : {"open MapScene", "wait 2", "tap 249.8 543.8", "down 300 300 1"}) {
    ASSERT_EQ(command(line)["ok"], Value(true)) << line;
  }
  // The whole answer is compared as text, so the order of its keys counts too.
  EXPECT_EQ(drive::toJson(command("play")), R"({"ok":true,"screen":"HallScene"})");
}

// Back from the background the game asks whether to add a shortcut. The autoplayer declines, and touches a cream while
// the question is still going over it: the touch is lost to the question, and is tried again once it has gone.
TEST_F(HarnessTest, ATouchThatAPopUpTookIsTriedAgain) {
  // The order matters: the setting is made before the screen opens, and the clock is moved on by
  // 60 seconds while the game is in the background, so that it comes back to a later time.
  for (const char* line : {"set PROJ_INIT_ON_START_NUM 10", "open SmoothiesDaubButterScene", "wait 2", "tap 160 240",
                           "wait 1", "background", "clock 60", "foreground"}) {
    ASSERT_EQ(command(line)["ok"], Value(true)) << line;
  }
  EXPECT_EQ(drive::toJson(command("play")), R"({"ok":true,"screen":"SmoothiesSelectCupScene"})");
}

TEST_F(HarnessTest, NodesAreListedInDrawingOrderAndAPlayerSeesOnlyWhatShows) {
  Node* layer = plainLayer();
  // Twice 40 by 20 is 80 by 40; centred on {100, 50}, its lower left corner is {60, 30}, which
  // gives the box expected below.
  Label* front = place(layer, Label::create("front", {.box = {40, 20}}), {.points = {100, 50}, .scale = 2});
  // A negative z draws a child before its parent, so it is listed first.
  place(front, Label::create("behind"), {.z = -1});
  place(layer, Label::create("clear"), {.at = kCentre, .opacity = 0});
  // The place is given in parts of the parent, so {2, 2} lies well outside the window.
  place(layer, Label::create("outside"), {.at = {2, 2}});
  place(place(layer, Node::create(), {.visible = false}), Label::create("hidden"), {.points = {50, 50}});

  std::vector<std::string> listed;
  const Value answer = command("nodes");
  for (const Value& node : answer["nodes"].items()) {
    // The plain layer has no text and is left out. What hangs under an invisible parent is not
    // listed at all, while clear or distant labels are.
    if (node.contains("text")) listed.push_back(node["text"].asString());
    if (node["text"] != Value("front")) continue;
    EXPECT_EQ(drive::toJson(node),
              R"({"class":"Label","box":[60.0,30.0,80.0,40.0],"opacity":255,"rotation":0.0,"text":"front"})");
  }
  EXPECT_THAT(listed, ElementsAre("behind", "front", "clear", "outside"));
  EXPECT_THAT(texts(), ElementsAre("behind", "front"));
  // The question mark stands for one letter. The one match is "behind"; "front" does not count as
  // inside itself.
  EXPECT_EQ(count(text("*").inside(text("fr?nt"))), 1);
}

TEST_F(HarnessTest, TheRatingDialogOpensAsTheGameOpensItAndEitherButtonClosesIt) {
  for (const char* button : {"rating/ui_later_2.png", "rating/ui_vote_1.png"}) {
    open("RatingBarLayer");
    tap(button);
    EXPECT_FALSE(sees("rating/ui_dbt.png")) << button;
  }
  // Read after both rounds, so either button must leave the flag cleared.
  EXPECT_FALSE(AppConfig::getInstance()->getIsRatingPage());
}

TEST_F(HarnessTest, OpeningAScreenClearsWhatAWidgetLeftAboveTheScenes) {
  open("RatingBarLayer");
  // Makes sure that the dialog was there, or the count of 0 below would prove nothing.
  waitFor("rating/ui_dbt.png");
  open("StartScene");
  EXPECT_EQ(count("rating/ui_dbt.png"), 0);
}

TEST_F(HarnessTest, AShotIsUprightAlsoInANewContext) {
  launch({.size = {768, 1024}});
  plainLayer()->addChild(ColorLayer::create({200, 0, 0}, kOpaque, {100, 100}));
  // Lost after the layer was filled, so the shot must come from a context that was set up again.
  harness.loseContext();
  // The file name holds a space: the command must take the rest of the line as one path.
  ASSERT_TRUE(command("shot " + dataFolder / "a shot.png")["ok"].asBool());
  const Image saved = Image::load(dataFolder / "a shot.png").value();
  EXPECT_EQ(saved.size(), (PixelSize{768, 1024}));
  // The square fills one corner only. In a picture turned upside down it would lie at the far end
  // of the 1024 rows, and this probe would miss it.
  EXPECT_THAT(pixel(saved, {95, 95}), isColor({200, 0, 0}));
  EXPECT_THAT(pixel(saved, {95, 105}), testing::Not(isColor({200, 0, 0})));
}

TEST_F(HarnessTest, AVideoEndsASecondAfterItIsShownAndEventsAreToldOnce) {
  std::vector<int> types;
  testing::NiceMock<MockReceiver> receiver;
  ON_CALL(receiver, videoDismiss).WillByDefault([&](int type) { types.push_back(type); });
  plainLayer();
  wait(1);
  gCurIAP = &receiver;
  EXPECT_FALSE(PXSpread::isCBVideoReady());
  command("video 2");
  EXPECT_TRUE(PXSpread::isCBVideoReady());
  // Empties the record of what starting up left in it, so that the answer below holds only what
  // this test does.
  command("events");

  PXSpread::showCBVideo();
  PXSpread::flurryLogEventForApp("watched", true);
  audio().playEffect("sound/main_button.mp3");
  Sprite::create("nowhere.png");
  // 0.95 and 0.05 make the full second: nothing may be told before it, and the dismissal must come
  // with its last step.
  wait(0.95F);
  EXPECT_THAT(types, ElementsAre());
  wait(0.05F);
  EXPECT_THAT(types, ElementsAre(2));
  EXPECT_EQ(drive::toJson(command("events")),
            R"({"ok":true,"calls":[["showRewardedVideo"],["flurryLogEventForApp","watched",true]],)"
            R"("sounds":["sound/main_button.mp3"],"missing":["nowhere.png"]})");
  // The first answer took everything with it, so the lists are now empty.
  EXPECT_EQ(drive::toJson(command("events")), R"({"ok":true,"calls":[],"sounds":[],"missing":[]})");
}

TEST_F(HarnessTest, InTheBackgroundOnlyTheWallClockMoves) {
  launch();
  const double start = wallClock();
  // The game's clock counts 2 + 0.5 = 2.5 seconds. The wall clock also counts the background: 2 +
  // 10 - 4 + 0.5 = 8.5.
  for (const char* line : {"wait 2", "background", "wait 10", "clock -4", "foreground", "wait 0.5"}) command(line);
  EXPECT_EQ(command("stats")["seconds"], Value(2.5));
  EXPECT_NEAR(wallClock() - start, 8.5, 1e-3);
}

TEST_F(HarnessTest, AMalformedCommandFailsWithAReason) {
  // Among these are an unknown word, missing, extra, negative and non-numeric arguments, broken or
  // unfit values, an unknown screen, levels out of range and a path that cannot be written.
  for (const char* line :
       {"dance", "wait", "wait soon", "wait -1", "wait nan", "wait 1 2", "tap 1", "down 1 2 0.5", "key home",
        "video on", "set Key {", "set Key [1]", "open Nowhere", "open HallScene 15",
        "open SmoothiesMakeSmoothiesScene 0", "open CookieRollFlourScene 14", "shot /nowhere/a.png"}) {
    const Value answer = command(line);
    EXPECT_EQ(answer["ok"], Value(false)) << line;
    EXPECT_NE(answer["error"].asString(), "") << line;
  }
  // The same screen opens with 6, so it was the number 0 that was refused above.
  EXPECT_EQ(command("open SmoothiesMakeSmoothiesScene 6")["ok"], Value(true));
}

TEST_F(HarnessTest, TheProgramKeepsSettingsAcrossRunsAndItsExitCodeTellsOfAFailedCommand) {
  const auto run = [&](const std::string& script) {
    // Each run is a new process on the same data folder, so a value can pass from one to the next
    // only through what was stored there.
    return Process({Process::built("sweetshop-drive"), "--data-dir", dataFolder.path()}, script).finish();
  };
  EXPECT_EQ(run("set Name \"two words\"\n").exitCode, 0);
  // The blank line gets no answer, the failed command does not stop those after it, and the last
  // line counts although no line break ends it.
  const Process::Result result = run("get Name\ndance\n\nget Unset");
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_EQ(result.output, R"({"ok":true,"value":"two words"}
{"ok":false,"error":"there is no command \"dance\""}
{"ok":true,"value":null}
)");

  launch();
  settings().setInt("Count", 7);
  EXPECT_EQ(storedAfterRestart("Count"), Value(7));
}

}  // namespace
}  // namespace sweetshop
