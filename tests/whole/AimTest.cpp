// A tap goes where the eye says: on every screen, along an order of each chain, and in the pop-ups that a child
// opens, each control takes the taps on what is seen of it, and no pop-up has its screen drawn above its shade.

#include "drive/Aim.h"
#include "drive/Screens.h"
#include "game/state/GameService.h"
#include "game/state/GoodsInfo.h"
#include "support/GameTest.h"

namespace sweetshop {
namespace {

// Long enough to see the games button beat twice, and the other movements that repeat.
constexpr float kWatched = 3;

// A stray that is let pass: the screen, what was aimed at, and what answered or stood above the shade.
struct Excused {
  std::string_view screen;
  std::string_view aimed;
  std::string_view answered;
};

// What the game means. A settled order's coins fly from over the result to the title bar, above the result's shade,
// and take no touch.
const std::vector<Excused> kMeant{
    // clang-format off
    {"ChocolateSelectCandleScene", "the shade of PomeliDraw::CPPopUpPopLayer ui/ui_zhtk.png", "ParticleSystem"},
    {"CoffeeDecorateScene", "the shade of PomeliDraw::CPPopUpPopLayer ui/ui_zhtk.png", "ParticleSystem"},
    {"CookieDecorate2Scene", "the shade of PomeliDraw::CPPopUpPopLayer ui/ui_zhtk.png", "ParticleSystem"},
    {"CreamDecorateScene", "the shade of PomeliDraw::CPPopUpPopLayer ui/ui_zhtk.png", "ParticleSystem"},
    {"SmoothiesDecorateScene", "the shade of PomeliDraw::CPPopUpPopLayer ui/ui_zhtk.png", "ParticleSystem"},
    // clang-format on
};

void expectNone(const std::vector<drive::Stray>& strays) {
  const auto meant = [](const drive::Stray& stray) {
    return std::ranges::any_of(kMeant, [&](const Excused& each) {
      return each.screen == stray.screen && each.aimed == stray.aimed && each.answered == stray.answered;
    });
  };
  for (const drive::Stray& stray : strays) {
    if (!meant(stray)) ADD_FAILURE() << stray.describe();
  }
}

std::string shapeName(const PixelSize& size) { return std::to_string(size.width) + "x" + std::to_string(size.height); }

std::string plain(std::string name) {
  std::ranges::replace(name, ':', '_');
  return name;
}

class ScreenAimTest : public GameTest, public testing::WithParamInterface<std::tuple<std::string, PixelSize>> {};

TEST_P(ScreenAimTest, EachControlTakesTheTapsOnWhatIsSeenOfIt) {
  const auto& [screen, shape] = GetParam();
  launch({.size = shape});
  open(screen);
  wait(6);
  expectNone(drive::checkAimThroughBeats(harness, kWatched).strays);
}

INSTANTIATE_TEST_SUITE_P(On, ScreenAimTest,
                         testing::Combine(testing::ValuesIn(drive::screenNames()), testing::ValuesIn(kWindowShapes)),
                         [](const auto& info) {
                           return plain(std::get<0>(info.param)) + "_" + shapeName(std::get<1>(info.param));
                         });

// Whatever earlier steps leave, such as the choices made, is there as the autoplayer touches each screen.
class ChainAimTest : public GameTest,
                     public testing::WithParamInterface<std::tuple<GoodsInfo::GoodsType, PixelSize>> {};

TEST_P(ChainAimTest, EachControlTakesTheTapsWheneverTheAutoplayerTouches) {
  const auto& [kind, shape] = GetParam();
  settings().setInt("RemainCoins", 50000);
  launch({.size = shape});
  int goods = 0;
  while (gameService().getGoodsInfoById(goods).type != kind) ++goods;
  open("HallScene", goods);

  int touches = 0;
  std::size_t checked = 0;
  harness.setTouchWatcher([&](TouchPhase phase, Vec2 where) {
    if (phase != TouchPhase::kBegan) return;
    // A touch again on what has not changed would meet the same.
    const std::size_t state = drive::stateOfTouches();
    if (state == checked) return;
    checked = state;
    ++touches;
    expectNone(drive::checkAim(harness, format("as the autoplayer touched (%.1f, %.1f)", where.x, where.y)).strays);
  });
  play();
  playUntil("HallScene");
  harness.setTouchWatcher({});
  EXPECT_GT(touches, 10);
}

INSTANTIATE_TEST_SUITE_P(
    Of, ChainAimTest,
    testing::Combine(testing::Values(GoodsInfo::GoodsType::kIceCream, GoodsInfo::GoodsType::kSmoothie,
                                     GoodsInfo::GoodsType::kCoffee, GoodsInfo::GoodsType::kChocolateCake,
                                     GoodsInfo::GoodsType::kCookie),
                     testing::ValuesIn(kWindowShapes)),
    [](const auto& info) {
      return "kind" + std::to_string(static_cast<int>(std::get<0>(info.param))) + "_" +
             shapeName(std::get<1>(info.param));
    });

// The title bar's shops, the coin bag's offer and a locked item's offer, over the screens they open on.
class PopUpAimTest : public GameTest, public testing::WithParamInterface<PixelSize> {};

TEST_P(PopUpAimTest, APopUpStandsAboveItsScreenAndItsControlsTakeTheirTaps) {
  const auto plus = [](bool diamonds) {
    return picture("ui/jia1.png").where([diamonds](const Seen& seen) {
      return (seen.centre().x < windowSize().width / 2) == diamonds;
    });
  };
  const Query coinBag = "ui/ui_jbt_?.png";
  const Query lockedItem = "ui/ui_getfreeb.png";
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
      {"CreamFillingCreamScene", lockedItem},
      {"SmoothiesSelectCupScene", plus(true)},
      {"CookieSelectPlateScene", lockedItem},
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
    ASSERT_TRUE(shade && shade->opacity() > 0 && shade->opacity() < kOpaque &&
                shade->worldBox().contains(Rect::of(windowSize()).at(kBottomLeft)) &&
                shade->worldBox().contains(Rect::of(windowSize()).at(kTopRight)))
        << "no pop-up opened";
    expectNone(drive::checkAimThroughBeats(harness, kWatched).strays);
  }
}

INSTANTIATE_TEST_SUITE_P(On, PopUpAimTest, testing::ValuesIn(kWindowShapes),
                         [](const auto& info) { return shapeName(info.param); });

}  // namespace
}  // namespace sweetshop
