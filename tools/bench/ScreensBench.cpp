// What each real screen costs to build and to draw.

#include <GLES2/gl2.h>

#include <cstdio>
#include <set>
#include <thread>

#include "bench/Apart.h"
#include "bench/Stopwatch.h"
#include "drive/Harness.h"
#include "drive/Screens.h"
#include "engine/Engine.h"
#include "engine/Runtime.h"
#include "engine/storage/Files.h"

namespace sweetshop::bench {
namespace {

constexpr double kFrameMilliseconds = 1000.0 / kStepsPerSecond;

struct Cost {
  std::string screen;
  double build = 0;   // From nothing in the caches to every picture of it on the GPU.
  double decode = 0;  // Of those pictures' files alone.
  double frame = 0;

  // Of a screen that takes more than a frame to build.
  double ratio() const { return build < kFrameMilliseconds ? 0 : build / decode; }
};

// A texture is decoded when it is first drawn, so that is counted as building here.
void prepareTextures(Node& node, std::set<std::string>& names) {
  if (auto* sprite = dynamic_cast<Sprite*>(&node); sprite && sprite->texture()) {
    sprite->texture()->prepare();
    names.insert(sprite->texture()->name());
  }
  for (Node* child : node.children()) prepareTextures(*child, names);
}

Cost measureScreen(drive::Harness& harness, const drive::Screen& screen) {
  Stopwatch build;
  Stopwatch decode;
  for (int round = 0; round < 5; ++round) {
    drive::openPlainLayer(harness, "");
    harness.step();
    textures().purgeUnused();
    std::set<std::string> pictures;
    build.time([&] {
      prepareTextures(*screen.open(screen.goods), pictures);
      glFinish();
    });
    std::erase_if(pictures, [](const std::string& name) { return name.empty() || !files().exists(name); });
    decode.time([&] {
      for (const std::string& name : pictures) benchmark::DoNotOptimize(Image::load(name));
    });
  }

  drive::openScreen(harness, screen.name);
  harness.wait(3);
  Stopwatch frame;
  for (int round = 0; round < 21; ++round) {
    frame.time([&] {
      harness.step();
      runtime().draw();
      glFinish();
    });
  }
  return {screen.name, build.milliseconds(), decode.milliseconds(), frame.milliseconds()};
}

template <class Measure>
void listWorst(std::vector<Cost>& costs, Measure measure, const char* heading) {
  std::ranges::sort(costs, std::greater(), measure);
  std::printf("  %s\n", heading);
  for (const Cost& cost : std::span(costs).first(5)) {
    std::printf("    %-38s frame %5.1f ms   build %5.1f ms   decode %5.1f ms\n", cost.screen.c_str(), cost.frame,
                cost.build, cost.decode);
  }
}

void measureScreens(const std::string& dataFolder, Figures& figures) {
  // As the player's software renderer would run; the harness otherwise keeps it to one thread.
  setenv("LP_NUM_THREADS", std::to_string(std::thread::hardware_concurrency()).c_str(), 0);
  drive::Harness harness(dataFolder);
  std::vector<Cost> costs;
  for (const std::string& name : drive::screenNames()) {
    if (const drive::Screen* screen = drive::findScreen(name)) costs.push_back(measureScreen(harness, *screen));
  }

  figures["screens"] = static_cast<double>(costs.size());
  listWorst(costs, &Cost::frame, "heaviest to draw");
  listWorst(costs, &Cost::ratio, "slowest to build, against decoding their pictures");
  figures["worst_build_ratio"] = costs.front().ratio();
  figures["above_1.5"] =
      static_cast<double>(std::ranges::count_if(costs, [](const Cost& cost) { return cost.ratio() > 1.5; }));
}

void screens(benchmark::State& state) {
  const ScratchFolder save;
  for ([[maybe_unused]] auto round : state)
    runApart(state, [&](Figures& figures) { measureScreens(save.path(), figures); });
}

BENCHMARK(screens)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sweetshop::bench
