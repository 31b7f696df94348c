// From the start of a process to its first frame: the game's, and that of an empty SDL window with a GLES context.

#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>

#include "app/Game.h"
#include "app/Program.h"
#include "bench/Apart.h"
#include "bench/Stopwatch.h"
#include "engine/Window.h"

namespace sweetshop::bench {
namespace {

using namespace engine;

constexpr PixelSize kFrame{640, 960};

// Both end their process at the first frame, so the window is never closed.
void showEmptyWindow() {
  Window* window = Window::openOffscreen(kFrame).release();
  if (!window) std::_Exit(EXIT_FAILURE);
  glClear(GL_COLOR_BUFFER_BIT);
  window->present();
  glFinish();
}

void showStartScreen(const std::string& dataFolder) {
  Window* window = Window::openOffscreen(kFrame).release();
  if (!window || Game::prepare({assetFolderOfProgram(), dataFolder}) ||
      Game::surfaceCreated(kFrame.width, kFrame.height)) {
    std::_Exit(EXIT_FAILURE);
  }
  runtime().step();
  runtime().draw();
  window->present();
  glFinish();
}

void launch(benchmark::State& state) {
  const ScratchFolder save;
  Stopwatch game;
  Stopwatch empty;
  for ([[maybe_unused]] auto round : state) {
    empty.time([&] { runApart(state, [](Figures&) { showEmptyWindow(); }); });
    game.time([&] { runApart(state, [&](Figures&) { showStartScreen(save.path()); }); });
  }
  state.counters["game_ms"] = game.milliseconds();
  state.counters["empty_ms"] = empty.milliseconds();
  state.counters["ratio"] = game.milliseconds() / empty.milliseconds();
}

BENCHMARK(launch)->Iterations(21)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sweetshop::bench
