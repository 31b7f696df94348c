#include "drive/Cooking.h"
#include "support/GameTest.h"

// What runs out of a container lands in the vessel below it, in every shape of window.
namespace sweetshop {
namespace {

struct Pour {
  const char* step;
  int goods;
  const char* container;  // As it pours; or the machine that the stream runs from.
  Query stream;
  const char* vessel;
  int earlierPours = 0;  // By other containers of the step, first.
};

void PrintTo(const Pour& pour, std::ostream* out) { *out << pour.step << " pouring from " << pour.container; }

const Pour kPours[] = {
    {"ChocolateMakeMixtureScene", 5, "mudtorte/jl/cl_cl.png", "cl_cl_?.png", "cl_sz.png"},
    {"ChocolatePourChocolateMixtureScene", 5, "mudtorte/qd/qd_qd_5.png",
     Query("mudtorte/qd/qd_qd_6.png") | Query("mudtorte/qd/qd_qd_7.png"), "mudtorte/qd/qd_qd_1.png"},
    {"ChocolatePourChocolateJamOnCake", 5, "mudtorte/tj/tj_pot.png", "mudtorte/tj/tj_jam_juice*",
     "mudtorte/tj/tj_dgp.png"},
    {"CoffeeGroundCoffeeScene", 4, "coffe/make/kff/make_kfd.png", "coffe/make/kff/make_kd_?.png",
     "coffe/make/kff/make_kff_jq.png"},
    {"CoffeeMakeCoffeeScene", 4, "coffe/make/kfj/make_kfj_jq.png", "coffe/make/kfj/make_kfj_ld_?.png",
     "coffe/make/kfj/make_kfj_bz.png"},
    {"CoffeeToneCoffeeScene", 4, "coffe/th/th_bcbhk.png", "coffe/th/th_bcbhx_?.png", "coffe/th/th_bxgbh.png"},
    {"CoffeeToneCoffeeScene", 4, "coffe/th/th_milk.png", "coffe/th/th_milk_?.png", "coffe/th/th_bxgbh.png", 1},
    {"CoffeeToneCoffeeScene", 12, "coffe/th/th_water.png", "coffe/th/th_water_?.png", "coffe/th/th_bxgbh.png", 2},
    {"CoffeeFillingCoffeeScene", 4, "coffe/dr/dr_bxqnf.png", "coffe/dr/dr_bxqn_?.png", "coffe/dr/dr_bz_1.png"},
    {"CoffeeFillingCoffeeScene", 12, "coffe/dr/dr_bxqkf.png", "coffe/dr/dr_bxqd_?.png", "coffe/dr/dr_bz_2.png"},
};

const PixelSize kWindows[] = {{640, 960}, {640, 1136}, {768, 1024}};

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
    for (float y = 0.5F; y < corner.y; ++y) {
      for (float x = 0.5F; x < corner.x; ++x) {
        if (pixel(with, {x, y}) == pixel(without, {x, y})) continue;
        if (!bottom) bottom = Vec2{x, y};
        top = Vec2{x, y};
      }
    }
    EXPECT_TRUE(top && bottom) << "the stream is out of sight";
    return {top.value_or(Vec2{}), bottom.value_or(Vec2{})};
  }
};

TEST_P(StreamsTest, RunsFromItsSpoutIntoItsVessel) {
  const auto& [pour, window] = GetParam();
  launch({.size = window});
  open(pour.step, pour.goods);
  for (int earlier = 0; earlier < pour.earlierPours; ++earlier) drive::pourByTap(*this);
  if (pour.step == std::string("CoffeeMakeCoffeeScene")) {
    wait(1.1F);
    tap("coffe/make/kfj/make_kfj_an_1.png");
  } else {
    drive::pourByTilt(*this);
  }
  wait(1);

  const auto [top, bottom] = endsInSight(node<Node>(pour.stream));
  EXPECT_TRUE(waitFor(pour.container).box.contains(top)) << top.x << ", " << top.y;
  EXPECT_TRUE(waitFor(pour.vessel).box.contains(bottom)) << bottom.x << ", " << bottom.y;
}

std::string nameOf(const testing::TestParamInfo<StreamsTest::ParamType>& info) {
  const auto& [pour, window] = info.param;
  std::string name = std::string(pour.container).substr(std::string(pour.container).rfind('/') + 1);
  name = name.substr(0, name.find('.')) + "_" + std::to_string(window.width) + "x" + std::to_string(window.height);
  return pour.step + ("_" + name);
}

INSTANTIATE_TEST_SUITE_P(EveryStep, StreamsTest,
                         testing::Combine(testing::ValuesIn(kPours), testing::ValuesIn(kWindows)), nameOf);

}  // namespace
}  // namespace sweetshop
