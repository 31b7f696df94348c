// All fifty stages in one process: how fast undrawn play runs, and whether anything piles up.

#include <unistd.h>

#include <fstream>

#include "bench/Apart.h"
#include "bench/Stopwatch.h"
#include "drive/Harness.h"
#include "drive/Screens.h"
#include "engine/Engine.h"
#include "game/state/CoinService.h"
#include "game/state/GameData.h"

namespace sweetshop::bench {
namespace {

double residentMegabytes() {
  double total = 0;
  double resident = 0;
  // The first two numbers are the whole and the resident size in pages: 25600 pages of 4096 bytes
  // make 100 MB.
  std::ifstream("/proc/self/statm") >> total >> resident;
  return resident * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

// On the start screen, since the map grows with the stage.
Figures holdings(drive::Harness& harness) {
  drive::openScreen(harness, "StartScene");
  harness.wait(3);
  // Without this, textures that nothing uses any more would count as held.
  textures().purgeUnused();
  return {{"nodes", Node::liveCount()},
          {"texture_kb", static_cast<double>(Texture::liveBytes()) / 1024},
          {"resident_mb", residentMegabytes()}};
}

void playCampaign(const std::string& dataFolder, Figures& figures) {
  drive::Harness harness(dataFolder);
  drive::Player player(harness);
  // The condition itself plays, so each call plays at least once, even when it starts on the map.
  const auto playToMap = [&] {
    while (player.play() != "MapScene") harness.forgetEvents();
  };

  Stopwatch real;
  real.time([&] {
    playToMap();
    for (int level = 1; level <= kLevelCount; ++level) {
      playToMap();
      // Figures after level 10 and after the last one show whether the holdings grow in between.
      if (level != 10 && level != kLevelCount) continue;
      for (const auto& [name, value] : holdings(harness)) figures[format("%s_%d", name.c_str(), level)] = value;
      // Measuring left the start screen open, so play has to return to the map before the next
      // level.
      playToMap();
    }
  });
  figures["stage"] = coinService().getStage();
  figures["game_hours"] = gameClock() / 3600;
  // The game clock counts seconds: 7200 of them in 60000 ms of real time give 120.
  figures["times_real_time"] = gameClock() * 1000 / real.milliseconds();
}

void campaign(benchmark::State& state) {
  const ScratchFolder save;
  for ([[maybe_unused]] auto round : state)
    runApart(state, [&](Figures& figures) { playCampaign(save.path(), figures); });
}

BENCHMARK(campaign)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sweetshop::bench
