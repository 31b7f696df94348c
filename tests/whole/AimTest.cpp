// A tap goes where the eye says: on every screen, along an order of every goods, on every finished dish, in the
// pop-ups that a child opens and the lock pop-up of every item bar, on the medal wall as it is dragged and the shop
// with its list raised, in each menu of the drawing screen and each tab of a colouring card, and in each mini-game as
// it is played. Each control takes the taps on what is seen of it, no pop-up has its screen drawn above its shade, and
// wherever something takes taps the check has found something to aim at.
//
// Left out, for time: the orders of all but the first goods of each kind at 3:4 and 9:16; the screens
// opened with other goods than their own, but for the finished dish (an order of each goods passes them, checked as
// the autoplayer touches); the lock pop-ups over other goods' bars; a mini-game between its checks, two seconds of play
// apart; the menus' types at rest only, without their beats; along an order, a state whose controls stand as they did
// at the last check; under the sanitizers, the windows other than 2:3.

#include <functional>
#include <map>
#include <set>

#include "coloring/Looks.h"
#include "drive/Aim.h"
#include "drive/Screens.h"
#include "engine/core/Clock.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/render/ParticleSystem.h"
#include "engine/widgets/Control.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/TouchGroup.h"
#include "game/state/GoodsInfo.h"
#include "support/GameTest.h"

namespace sweetshop {
namespace {

// Long enough to see the games button beat twice, and the other movements that repeat.
constexpr float kWatched = 3;

std::string placeOf(const Node& node) {
  const Rect box = node.worldBox();
  return format("[%.1f %.1f %.1fx%.1f]", box.x, box.y, box.width, box.height);
}

// What the game means: a settled order's coins fly from over the result to the title bar, above the result's shade,
// and take no touch. That is the settlement's coin shower alone, not the same particles elsewhere, looked for in the
// state that the check leaves; the stray's places end with its box.
bool isCoinShowerOverResult(const drive::Stray& stray) {
  if (stray.aimed != "the shade of PomeliDraw::CPPopUpPopLayer ui/ui_zhtk.png" || stray.answered != "ParticleSystem") {
    return false;
  }
  return std::ranges::any_of(drive::visibleNodes(anything().evenOutOfSight()), [&](const Node* node) {
    const auto* particles = dynamic_cast<const ParticleSystem*>(node);
    return particles && particles->file() == "particles/done4.plist" && particles->parent() &&
           drive::classNameOf(*particles->parent()) == "Settlement" &&
           stray.places.ends_with(" " + placeOf(*particles));
  });
}

// What takes touches one by one, told by who listens, in serving order: in the window, shown, running, not blocked
// and enabled, or so among a menu's items or the widgets that a touch group serves. A layer over the whole window is no
// control to aim at; one that keeps what it claims, a pop-up's catcher say, takes a tap before all that come after it.
std::string takingTaps() {
  std::string found;
  const auto takes = [](const Node& node) {
    if (!node.isRunning() || !node.isShown() || node.isInputBlocked() || node.coversWindow() ||
        !Rect::of(windowSize()).intersects(node.worldBox())) {
      return false;
    }
    const auto* control = dynamic_cast<const Control*>(&node);
    return !control || control->isEnabled();
  };
  const auto add = [&found](const Node& node) {
    found += (found.empty() ? "" : ", ") + drive::classNameOf(node) + " " + placeOf(node);
  };
  const std::function<void(const Node&)> addWidgetsIn = [&](const Node& group) {
    for (const Node* child : group.children()) {
      const auto* widget = dynamic_cast<const engine::Widget*>(child);
      if (widget && widget->acceptsTouches() && takes(*child)) add(*child);
      addWidgetsIn(*child);
    }
  };
  for (const Node* listener : touchDispatcher().listeners()) {
    if (listener->touchMode() == TouchMode::kAllAtOnce || !listener->isRunning() || !listener->isShown() ||
        listener->isInputBlocked()) {
      continue;
    }
    if (const auto* control = dynamic_cast<const Control*>(listener); control && !control->isEnabled()) continue;
    if (const auto* menu = dynamic_cast<const Menu*>(listener)) {
      for (const Node* child : menu->children()) {
        const auto* item = dynamic_cast<const MenuItem*>(child);
        if (menu->isEnabled() && item && item->isVisible() && item->isEnabled() && takes(*item)) add(*item);
      }
    } else if (dynamic_cast<const TouchGroup*>(listener)) {
      addWidgetsIn(*listener);
    } else if (!listener->coversWindow()) {
      add(*listener);
    } else if (listener->touchMode() == TouchMode::kSwallow) {
      break;
    }
  }
  return found;
}

std::string shapeName(const PixelSize& size) { return std::to_string(size.width) + "x" + std::to_string(size.height); }

std::string plain(std::string name) {
  std::ranges::replace(name, ':', '_');
  return name;
}

// Under the sanitizers, which run the same code some five times slower, the check runs at 2:3 alone: the other windows
// are the plain run's.
#ifdef __SANITIZE_ADDRESS__
constexpr bool kUnderSanitizers = true;
#else
constexpr bool kUnderSanitizers = false;
#endif

std::vector<PixelSize> shapesToCheck() {
  if (kUnderSanitizers) return {kWindowShapes.front()};
  return {kWindowShapes.begin(), kWindowShapes.end()};
}

// A test of the game that checks the state on show. Each stray fails but the one the game means, and so does a
// check that aimed at nothing where something takes taps.
class AimingTest : public GameTest {
 protected:
  void check(const std::string& moment) {
    const std::string takers = takingTaps();
    expect(drive::checkAim(harness, moment), takers, moment);
  }
  void checkThroughBeats(const std::string& moment) {
    const std::string takers = takingTaps();
    expect(drive::checkAimThroughBeats(harness, kWatched), takers, moment);
  }

 private:
  void expect(const drive::AimReport& report, const std::string& takers, const std::string& moment) {
    for (const drive::Stray& stray : report.strays) {
      if (!isCoinShowerOverResult(stray)) ADD_FAILURE() << stray.describe();
    }
    if (!takers.empty() && report.aimed.empty()) {
      ADD_FAILURE() << screen() << ", " << moment << ": the check aimed at nothing, though these take taps: " << takers;
    }
  }
};

class ScreenAimTest : public AimingTest, public testing::WithParamInterface<std::tuple<std::string, PixelSize>> {};

TEST_P(ScreenAimTest, EachControlTakesTheTapsOnWhatIsSeenOfIt) {
  const auto& [screen, shape] = GetParam();
  launch({.size = shape});
  open(screen);
  wait(6);
  checkThroughBeats("after 6 seconds");
}

INSTANTIATE_TEST_SUITE_P(On, ScreenAimTest,
                         testing::Combine(testing::ValuesIn(drive::screenNames()), testing::ValuesIn(shapesToCheck())),
                         [](const auto& info) {
                           return plain(std::get<0>(info.param)) + "_" + shapeName(std::get<1>(info.param));
                         });

// Whatever earlier steps leave, such as the choices made and the goods' own looks, is there as the autoplayer touches
// each screen. The first goods of each kind go in every window, the others, for time, at 2:3 alone, and under the
// sanitizers not at all.

std::vector<std::tuple<int, PixelSize>> ordersToPlay() {
  std::vector<std::tuple<int, PixelSize>> orders;
  std::set<GoodsInfo::GoodsType> kinds;
  for (const GoodsInfo& goods : makeGoodsTable()) {
    const bool first = kinds.insert(goods.type).second;
    if (!first && kUnderSanitizers) continue;
    for (const PixelSize& shape : shapesToCheck()) {
      if (first || shape == kWindowShapes.front()) orders.emplace_back(goods.id, shape);
    }
  }
  return orders;
}

class ChainAimTest : public AimingTest, public testing::WithParamInterface<std::tuple<int, PixelSize>> {};

TEST_P(ChainAimTest, EachControlTakesTheTapsWheneverTheAutoplayerTouches) {
  const auto& [goods, shape] = GetParam();
  settings().setInt("RemainCoins", 50000);
  launch({.size = shape});
  open("HallScene", goods);
  int checks = 0;
  std::size_t checked = 0;
  harness.setTouchWatcher([&](TouchPhase phase, Vec2 where) {
    if (phase != TouchPhase::kBegan) return;
    // A touch again where the controls stand as they did meets much the same; what moves over them, or beats, is
    // checked on each screen through its beats.
    const std::size_t state = drive::stateOfControls();
    if (state == std::exchange(checked, state)) return;
    ++checks;
    check(format("as the autoplayer touched (%.1f, %.1f)", where.x, where.y));
  });
  play();
  playUntil("HallScene");
  harness.setTouchWatcher({});
  EXPECT_GT(checks, 10);
}

INSTANTIATE_TEST_SUITE_P(Of, ChainAimTest, testing::ValuesIn(ordersToPlay()), [](const auto& info) {
  return "goods" + std::to_string(std::get<0>(info.param)) + "_" + shapeName(std::get<1>(info.param));
});

// The title bar's shops and the coin bag's offer, over the screens they open on.
class PopUpAimTest : public AimingTest, public testing::WithParamInterface<PixelSize> {};

TEST_P(PopUpAimTest, APopUpStandsAboveItsScreenAndItsControlsTakeTheirTaps) {
  const auto plus = [](bool diamonds) {
    return picture("ui/jia1.png").where([diamonds](const Seen& seen) {
      return (seen.centre().x < windowSize().width / 2) == diamonds;
    });
  };
  const Query coinBag = "ui/ui_jbt_?.png";
  const struct {
    const char* screen;
    Query tap;
  } cases[]{
      {"MapScene", plus(true)},
      {"MapScene", plus(false)},
      {"MapScene", coinBag},
      {"HallScene", plus(false)},
      {"MedalScene", plus(true)},
      {"BuyFoodsScene", plus(false)},
      {"CleanDirtyScene", plus(true)},
      {"CoffeeGroundCoffeeScene", plus(false)},
      {"SmoothiesSelectCupScene", plus(true)},
  };
  launch({.size = GetParam()});
  video(1);
  for (const auto& each : cases) {
    SCOPED_TRACE(each.screen + (" after a tap on " + each.tap.description()));
    open(each.screen);
    wait(2);
    tap(each.tap);
    wait(2);
    const auto* shade = node<ColorLayer>();
    ASSERT_TRUE(shade && shade->opacity() > 0 && shade->opacity() < kOpaque && shade->coversWindow())
        << "no pop-up opened";
    checkThroughBeats("with the pop-up open");
  }
}

INSTANTIATE_TEST_SUITE_P(On, PopUpAimTest, testing::ValuesIn(shapesToCheck()),
                         [](const auto& info) { return shapeName(info.param); });

// The lock pop-up of each item bar: the bar of a picker, or each of the four drawers of toppings.
class LockAimTest : public AimingTest, public testing::WithParamInterface<std::tuple<std::string, PixelSize>> {
 protected:
  // Taps a locked item of what is in sight, checks the pop-up that offers it, and closes the pop-up again.
  void checkLockOf(const Query& bar, const std::string& which) {
    SCOPED_TRACE(which);
    tap(picture(kPadlock).inside(bar));
    wait(2);
    ASSERT_TRUE(sees(ofClass("CBPopLayer"))) << "no lock pop-up opened";
    checkThroughBeats("with the lock pop-up of " + which + " open");
    tap(picture(kCancel).inside(ofClass("CBPopLayer")));
    waitUntilGone(ofClass("CBPopLayer"));
  }

  static constexpr auto kPadlock = "ui/ui_getfreeb.png";
  static constexpr auto kCancel = "ui/ui_gb_3.png";
};

TEST_P(LockAimTest, TheOfferOfALockedItemStandsAboveItsScreen) {
  constexpr std::array kDrawers{"uiall/ui_kl_1.png", "uiall/ui_ny_3.png", "uiall/ui_sg_1.png", "uiall/ui_zs_1.png"};
  const auto& [screen, shape] = GetParam();
  launch({.size = shape});
  video(1);
  open(screen);
  wait(2);
  if (sees(ofClass("HintDismissButton"))) tap(window(0.5F, 0.5F));
  if (!sees(kDrawers.front())) return checkLockOf(ofClass("ToolsBar"), "the bar");
  for (const char* drawer : kDrawers) {
    tap(drawer);
    wait(1);
    checkLockOf(ofClass("ItemsListPopLayer"), drawer);
  }
}

INSTANTIATE_TEST_SUITE_P(
    On, LockAimTest,
    testing::Combine(testing::Values("CoffeeCreamCoffeeScene", "CoffeeSelectCupScene", "SmoothiesDaubButterScene",
                                     "SmoothiesSelectCupScene", "SmoothiesSelectJamScene", "CreamFillingCreamScene",
                                     "CreamOrnamentCreamScene", "ChocolateSelectCandleScene", "CookieDecorateScene",
                                     "CookieSelectPlateScene", "CoffeeDecorateScene", "SmoothiesDecorateScene",
                                     "CreamDecorateScene", "ChocolateDecorateScene", "CookieDecorate2Scene"),
                     testing::ValuesIn(shapesToCheck())),
    [](const auto& info) { return std::get<0>(info.param) + "_" + shapeName(std::get<1>(info.param)); });

// The finished dish of every goods but those that a screen shows by itself: its look differs from goods to goods.
std::string dishOf(int goods) {
  constexpr std::array kDishes{"CreamDisplayScene", "SmoothiesDisplayScene", "CoffeeDisplayScene",
                               "ChocolateDisplayScene", "CookieDisplayScene"};
  return kDishes.at(static_cast<size_t>(makeGoodsTable().at(static_cast<size_t>(goods)).type));
}

std::vector<int> goodsOfOtherDishes() {
  std::vector<int> found;
  for (int goods = 0; goods < kGoodsCount; ++goods) {
    if (drive::findScreen(dishOf(goods))->goods != goods) found.push_back(goods);
  }
  return found;
}

class DishAimTest : public AimingTest, public testing::WithParamInterface<std::tuple<int, PixelSize>> {};

TEST_P(DishAimTest, EachControlTakesTheTapsBesideTheDish) {
  const auto& [goods, shape] = GetParam();
  launch({.size = shape});
  open(dishOf(goods), goods);
  wait(6);
  checkThroughBeats("after 6 seconds");
}

INSTANTIATE_TEST_SUITE_P(Of, DishAimTest,
                         testing::Combine(testing::ValuesIn(goodsOfOtherDishes()), testing::ValuesIn(shapesToCheck())),
                         [](const auto& info) {
                           return "goods" + std::to_string(std::get<0>(info.param)) + "_" +
                                  shapeName(std::get<1>(info.param));
                         });

// What a child reaches by dragging and by opening menus, checked on the way.
class TourAimTest : public AimingTest, public testing::WithParamInterface<std::tuple<std::string, PixelSize>> {
 public:
  // Dragged up again and again until it moves no more: just after each drag, and at rest.
  void medalWall() {
    open("MedalScene");
    wait(2);
    const auto scrolled = [&] { return findAll(anything().inside(ofClass("ScrollView")).evenOutOfSight()).at(0).box; };
    const float x = window(0.5F, 0).x;
    for (int drags = 1; drags <= 12; ++drags) {
      const Rect before = scrolled();
      drag(Vec2{x, 150}, Vec2{x, 400});
      wait(0.3F);
      check(format("just after drag %d", drags));
      wait(2);
      if (scrolled() == before) return;
      check(format("at rest after drag %d", drags));
    }
    ADD_FAILURE() << "the wall never came to its end";
  }

  // The shop with its list dragged as a child may, and raised in full by a tap on it.
  void shopList() {
    settings().setInt("RemainCoins", 50000);
    open("BuyFoodsScene", 10);
    wait(2);
    const float x = window(0.5F, 0).x;
    drag(Vec2{x, 60}, Vec2{x, 380});
    wait(2);
    checkThroughBeats("after a drag up the list");
    const Query list = "hall/ui_slb.png";
    const float lowered = waitFor(list).box.top();
    tap(Vec2{x, lowered - 40});
    wait(2);
    ASSERT_GT(waitFor(list).box.top(), lowered + 100) << "the list did not rise";
    checkThroughBeats("with the list raised in full");
  }

  // The drawing screen with one of its menus open, and at each type that the menu offers.
  void drawingMenu(size_t button, const char* menu, const char* types = nullptr) {
    open("PomeliDraw::DrawScene");
    wait(2);
    std::vector<Seen> buttons = findAll(ofClass("Button").inside(ofClass("DrawTopBar")));
    ASSERT_EQ(buttons.size(), 6U);
    std::ranges::sort(buttons, {}, [](const Seen& each) { return each.box.x; });
    tap(buttons[button]);
    wait(1.5F);
    ASSERT_TRUE(sees(ofClass(menu))) << menu << " did not open";
    checkThroughBeats(std::string("with ") + menu + " open");
    if (!types) return;
    const std::vector<Seen> segments = findAll(ofClass("Button").inside(ofClass(types)));
    EXPECT_GT(segments.size(), 1U);
    for (size_t type = 0; type < segments.size(); ++type) {
      tap(same(segments[type]));
      wait(0.5F);
      check(format("with %s open at its type %zu", menu, type + 1));
    }
  }
  void drawingPens() { drawingMenu(1, "DrawPensMenu", "DrawPenTypeSegmentedControl"); }
  void drawingStamps() { drawingMenu(2, "DrawStampsMenu"); }
  void drawingBackgrounds() { drawingMenu(4, "DrawBackgroundsMenu", "DrawBgTypeSegmentedControl"); }

  // The colours and the stamps, each with its board opened by the tab; and the pens' and the saving's panels.
  void colouringTabs() {
    open("ColorinFillScene");
    wait(2);
    const auto openBoard = [&](const std::string& what) {
      tap(picture("coloring_sqic.png").inside(ofClass("ColoringColorSelectBoard")));
      waitFor(picture("coloring_sqxic.png").inside(ofClass("ColoringColorSelectBoard")));
      wait(1);
      checkThroughBeats("with the board of " + what + " open");
      tap(picture("coloring_sqxic.png").inside(ofClass("ColoringColorSelectBoard")));
      wait(1);
    };
    openBoard("colours");
    tap(ofClass("PDChangeColorMenuItem").where([&](const Seen& item) { return item.box.y > window(0, 0.8F).y; }));
    wait(1);
    check("with the stamps chosen");
    openBoard("stamps");
    const struct {
      Query button;
      const char* panel;
    } panels[]{{ofClass("ColorinFillScenePenButton"), "ColorinPenPopLayer"}, {"draw_xz.png", "DrawSaveMenu"}};
    for (const auto& each : panels) {
      tap(each.button);
      wait(1.5F);
      ASSERT_TRUE(sees(ofClass(each.panel))) << each.panel << " did not open";
      checkThroughBeats(std::string("with ") + each.panel + " open");
      tap(picture(kClosePicture).inside(ofClass(each.panel)));
      waitUntilGone(ofClass(each.panel));
    }
  }
};

const std::map<std::string, void (TourAimTest::*)()> kTours{
    {"MedalWall", &TourAimTest::medalWall},
    {"ShopList", &TourAimTest::shopList},
    {"DrawingPens", &TourAimTest::drawingPens},
    {"DrawingStamps", &TourAimTest::drawingStamps},
    {"DrawingBackgrounds", &TourAimTest::drawingBackgrounds},
    {"ColouringTabs", &TourAimTest::colouringTabs},
};

std::vector<std::string> tourNames() {
  std::vector<std::string> names;
  for (const auto& [name, tour] : kTours) names.push_back(name);
  return names;
}

TEST_P(TourAimTest, EachControlTakesTheTapsOnTheWay) {
  const auto& [tour, shape] = GetParam();
  launch({.size = shape});
  (this->*kTours.at(tour))();
}

INSTANTIATE_TEST_SUITE_P(On, TourAimTest,
                         testing::Combine(testing::ValuesIn(tourNames()), testing::ValuesIn(shapesToCheck())),
                         [](const auto& info) {
                           return std::get<0>(info.param) + "_" + shapeName(std::get<1>(info.param));
                         });

// Each mini-game as the autoplayer plays it, from the count-down to the prize, checked every few seconds.
class MiniGameAimTest : public AimingTest, public testing::WithParamInterface<std::tuple<std::string, PixelSize>> {};

TEST_P(MiniGameAimTest, EachControlTakesTheTapsInPlay) {
  constexpr double kEvery = 2;
  const auto& [game, shape] = GetParam();
  launch({.size = shape});
  open(game);
  int checks = 0;
  double played = 0;
  double due = 0;
  harness.setStepWatcher([&] {
    played += 1.0 / kStepsPerSecond;
    if (played < due) return;
    due = played + kEvery;
    ++checks;
    check(format("after %.0f seconds", played));
  });
  play();
  harness.setStepWatcher({});
  EXPECT_GT(checks, 3);
}

INSTANTIATE_TEST_SUITE_P(
    Of, MiniGameAimTest,
    testing::Combine(testing::Values("MiniGameJumpLadderScene", "MiniGameJumpScene", "MiniGameBirdFlyScene",
                                     "MiniGameBreakOutScene", "MiniGameCardMemoryLayer", "MiniGameFindDiffScene",
                                     "MiniGameSortingScene", "MiniGameFishingScene", "MiniGameWhackBooLayer"),
                     testing::ValuesIn(shapesToCheck())),
    [](const auto& info) { return std::get<0>(info.param) + "_" + shapeName(std::get<1>(info.param)); });

}  // namespace
}  // namespace sweetshop
