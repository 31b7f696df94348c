/*
 * Pours every listed container in every shape of window and checks that the stream starts at the
 * container and ends in the vessel. A row of kPours names the step, the pictures and two gestures:
 * before clears the way to the container in question, and start sets the stream going. After one
 * second endsInSight finds the stream's ends from the pixels, and the test looks for them in the
 * boxes of the two pictures.
 */
#include "drive/Cooking.h"
#include "support/GameTest.h"

// What runs out of a container lands in the vessel below it, in every shape of window.
namespace sweetshop {
namespace {

using drive::Player;

using Gesture = void (*)(Player& player);

void nothing(Player& /*player*/) {}

void tapTheBrewButton(Player& player) {
  player.wait(1.1F);  // The cup comes.
  player.tap("coffe/make/kfj/make_kfj_an_1.png");
}

void pourOnce(Player& player) { drive::pourByTap(player); }

void pourTwice(Player& player) {
  drive::pourByTap(player);
  drive::pourByTap(player);
}

// In the bowl go the powders, the egg and the butter, and then one of the three that are offered.
template <const char* kTool>
void takeFromTheThree(Player& player) {
  pourTwice(player);
  drive::dropEggAndButter(player);
  // Keeps to the one node found now, so the tapping ends when that node has gone, even if the same
  // picture shows elsewhere.
  const Query offered = same(player.waitFor(kTool));
  player.tapUntil(offered, player.gone(offered));
}

// These are arrays and not pointers like other constants, because a template argument cannot point
// straight at a string literal.
constexpr char kSugar[] = "mudtorte/jl/cl_bt.png";
constexpr char kVanilla[] = "mudtorte/jl/cl_xcj.png";
constexpr char kWater[] = "mudtorte/jl/cl_sh.png";

struct Pour {
  const char* step;
  const char* container;  // As it pours; or the machine that the stream runs from.
  Query stream;
  const char* vessel;
  int goods;
  // A row that leaves out the gestures pours by tilt as soon as the step is open. Later containers
  // of a step need the earlier ones poured first, as with pourTwice for the third one in
  // CoffeeToneCoffeeScene.
  Gesture before = nothing;
  Gesture start = drive::pourByTilt;
};

void PrintTo(const Pour& pour, std::ostream* out) { *out << pour.step << " pouring from " << pour.container; }

const Pour kPours[] = {
    {"ChocolateMakeMixtureScene", "mudtorte/jl/cl_cl.png", "cl_cl_?.png", "cl_sz.png", 5},
    {"ChocolateMakeMixtureScene", "mudtorte/jl/cl_kk.png", "cl_kk_?.png", "cl_sz.png", 5, pourOnce},
    {"ChocolateMakeMixtureScene", kSugar, "cl_bt_?.png", "cl_wan.png", 5, takeFromTheThree<kSugar>, drive::shake},
    {"ChocolateMakeMixtureScene", kVanilla, "cl_xcj_?.png", "cl_wan.png", 5, takeFromTheThree<kVanilla>},
    {"ChocolateMakeMixtureScene", kWater, "cl_sh_?.png", "cl_wan.png", 5, takeFromTheThree<kWater>},
    {"ChocolatePourChocolateMixtureScene", "mudtorte/qd/qd_qd_5.png",
     Query("mudtorte/qd/qd_qd_6.png") | Query("mudtorte/qd/qd_qd_7.png"), "mudtorte/qd/qd_qd_1.png", 5},
    {"ChocolatePourChocolateJamOnCake", "mudtorte/tj/tj_pot.png", "mudtorte/tj/tj_jam_juice*", "mudtorte/tj/tj_dgp.png",
     5},
    {"CoffeeGroundCoffeeScene", "coffe/make/kff/make_kfd.png", "coffe/make/kff/make_kd_?.png",
     "coffe/make/kff/make_kff_jq.png", 4},
    {"CoffeeMakeCoffeeScene", "coffe/make/kfj/make_kfj_jq.png", "coffe/make/kfj/make_kfj_ld_?.png",
     "coffe/make/kfj/make_kfj_bz.png", 4, nothing, tapTheBrewButton},
    {"CoffeeToneCoffeeScene", "coffe/th/th_bcbhk.png", "coffe/th/th_bcbhx_?.png", "coffe/th/th_bxgbh.png", 4},
    {"CoffeeToneCoffeeScene", "coffe/th/th_milk.png", "coffe/th/th_milk_?.png", "coffe/th/th_bxgbh.png", 4, pourOnce},
    {"CoffeeToneCoffeeScene", "coffe/th/th_water.png", "coffe/th/th_water_?.png", "coffe/th/th_bxgbh.png", 12,
     pourTwice},
    {"CoffeeFillingCoffeeScene", "coffe/dr/dr_bxqnf.png", "coffe/dr/dr_bxqn_?.png", "coffe/dr/dr_bz_1.png", 4},
    {"CoffeeFillingCoffeeScene", "coffe/dr/dr_bxqkf.png", "coffe/dr/dr_bxqd_?.png", "coffe/dr/dr_bz_2.png", 12},
};

class StreamsTest : public GameTest, public testing::WithParamInterface<std::tuple<Pour, PixelSize>> {
 protected:
  // The highest and the lowest point at which the node changes the window: where it starts and where it ends.
  std::pair<Vec2, Vec2> endsInSight(Node* node) {
    const Image with = shot();
    node->setVisible(false);
    const Image without = shot();
    node->setVisible(true);

    const Vec2 corner = window(1, 1);
    std::optional<Vec2> top;
    std::optional<Vec2> bottom;
    // Rows run upwards from the window's foot, so the first difference is the lowest point and the
    // last one found is the highest. The added 0.5 aims at the middle of a pixel.
    for (int row = 0; row < static_cast<int>(corner.y); ++row) {
      for (int column = 0; column < static_cast<int>(corner.x); ++column) {
        const Vec2 point{static_cast<float>(column) + 0.5F, static_cast<float>(row) + 0.5F};
        if (pixel(with, point) == pixel(without, point)) continue;
        if (!bottom) bottom = point;
        top = point;
      }
    }
    EXPECT_TRUE(top && bottom) << "the stream is out of sight";
    // The check above does not stop the test, so a stream out of sight yields the origin instead
    // of reading an empty optional.
    return {top.value_or(Vec2{}), bottom.value_or(Vec2{})};
  }
};

TEST_P(StreamsTest, RunsFromItsSpoutIntoItsVessel) {
  const auto& [pour, window] = GetParam();
  launch({.size = window});
  open(pour.step, pour.goods);
  pour.before(*this);
  pour.start(*this);
  wait(1);

  const auto [top, bottom] = endsInSight(node<Node>(pour.stream));
  EXPECT_TRUE(waitFor(pour.container).box.contains(top)) << top.x << ", " << top.y;
  EXPECT_TRUE(waitFor(pour.vessel).box.contains(bottom)) << bottom.x << ", " << bottom.y;
}

// Builds a unique name from step, container and window: cl_bt.png in a 640 by 1136 window gives
// ChocolateMakeMixtureScene_cl_bt_640x1136. Two rows with the same step and container would clash.
// Slash and dot are cut away because test names may not contain them.
std::string nameOf(const testing::TestParamInfo<StreamsTest::ParamType>& info) {
  const auto& [pour, window] = info.param;
  std::string name = std::string(pour.container).substr(std::string(pour.container).rfind('/') + 1);
  name = name.substr(0, name.find('.')) + "_" + std::to_string(window.width) + "x" + std::to_string(window.height);
  // The brackets make a std::string first; without them two plain character pointers would be
  // added, which does not compile.
  return pour.step + ("_" + name);
}

INSTANTIATE_TEST_SUITE_P(EveryStep, StreamsTest,
                         testing::Combine(testing::ValuesIn(kPours), testing::ValuesIn(kWindowShapes)), nameOf);

}  // namespace
}  // namespace sweetshop
