/*
 * Runs the game inside this process, against an offscreen window, a seeded random generator and a
 * simulated wall clock. The state goes from new to running to ended and never back; each operation
 * on the game calls launch first, which starts it when new and throws once it has ended. Time
 * passes only through step, wait and moveClock, and input is handed to the runtime between steps.
 * The window, host and audio observer are set up in start and taken down in end.
 */
#include "drive/Harness.h"

#include <cmath>
#include <cstdlib>

#include "app/Game.h"
#include "app/Program.h"
#include "drive/Failure.h"
#include "engine/Window.h"
#include "engine/audio/Audio.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/render/TextureCache.h"
#include "engine/storage/Settings.h"

namespace sweetshop::drive {
namespace {

constexpr double kLaunchTime = 1'700'000'000;

}  // namespace

Harness::Harness(std::string dataFolder, Options options)
    : dataFolder_(std::move(dataFolder)), options_(std::move(options)) {}

Harness::~Harness() {
  if (state_ == State::kRunning) end();
}

void Harness::launch() {
  if (state_ == State::kRunning) return;
  if (state_ == State::kEnded) throw Failure("the game is not running");
  try {
    // May fail halfway, with the host and the observer already set; end undoes them and marks the
    // harness ended, so a later launch throws instead of trying again.
    start();
  } catch (const Failure&) {
    end();
    throw;
  }
}

void Harness::start() {
  // Many harnesses run side by side, and draw little: the software renderer's threads would only be in the way.
  setenv("LP_NUM_THREADS", "0", 0);
  window_ = Window::openOffscreen(options_.size);
  if (!window_) throw Failure("cannot draw with OpenGL ES 2: " + Window::lastError());

  // The seed, clock, capabilities, host and observer are in place before the game is prepared, so
  // its very first actions already meet them.
  seedRandom(options_.seed);
  simulateWallClock(kLaunchTime);
  graphicsCapabilities() = {options_.renderTextures, options_.renderTextures};
  setHost(&host_);
  audio().setObserver([this](std::string_view name) { sounds_.emplace_back(name); });

  Game::Failure failure = Game::prepare({assetFolderOfProgram(), dataFolder_, options_.language});
  if (!failure) failure = Game::surfaceCreated(options_.size.width, options_.size.height);
  if (failure) throw Failure(*failure);
  state_ = State::kRunning;
}

void Harness::shutDown() {
  if (state_ == State::kNew) {
    // Nothing has opened the settings before a launch, so they are opened here for end to close. A
    // failed opening is reported only after end has run.
    const Settings::OpenResult opened = settings().open(dataFolder_);
    end();
    if (!opened.isOpen()) throw Failure(opened.message);
  } else if (state_ == State::kRunning) {
    end();
  }
}

void Harness::end() {
  state_ = State::kEnded;
  // After a failed start the runtime may not have been launched. Where it was, it shuts down
  // first, while the settings, host and window are still there.
  if (runtime().isLaunched()) runtime().shutdown();
  settings().close();
  setHost(nullptr);
  audio().setObserver({});
  window_ = nullptr;
}

void Harness::step() {
  launch();
  // Without a running loop only the wall clock moves on, and the step watcher is not called.
  if (!runtime().isLooping()) return moveClock(1.0 / kStepsPerSecond);
  host_.step();
  runtime().step();
  // However long the worker takes, a load ends with the step that follows its request.
  textures().finishLoading();
  if (stepWatcher_) stepWatcher_();
}

void Harness::wait(double seconds) {
  launch();
  if (!runtime().isLooping()) return moveClock(seconds);
  // Rounded to whole steps: 1.3 seconds make 78, 0.01 makes one, and 0.005 makes none.
  for (auto left = std::llround(seconds * kStepsPerSecond); left > 0; --left) step();
}

void Harness::touch(TouchPhase phase, Vec2 location, int finger) {
  launch();
  // A watcher that throws keeps the touch from reaching the game.
  if (touchWatcher_) touchWatcher_(phase, location);
  runtime().touch(phase, finger, location);
}

void Harness::tilt(Acceleration reading) {
  launch();
  runtime().tilt(reading);
}

void Harness::key(Key key) {
  launch();
  runtime().key(key);
}

void Harness::enterBackground() {
  launch();
  runtime().enterBackground();
}

void Harness::enterForeground() {
  launch();
  runtime().enterForeground();
}

void Harness::loseContext() {
  launch();
  // Has to come while the old context still exists; the surface is then created anew in the fresh
  // one.
  runtime().prepareForContextLoss();
  if (!window_->recreateContext()) throw Failure("cannot make a new GL context: " + Window::lastError());
  Game::surfaceCreated(options_.size.width, options_.size.height);
}

void Harness::moveClock(double seconds) {
  launch();
  simulateWallClock(wallClock() + seconds);
}

Image Harness::shot() {
  launch();
  return runtime().capture();
}

void Harness::saveShot(const std::string& path) {
  if (!shot().save(path)) throw Failure("cannot write " + path);
}

void Harness::forgetEvents() {
  sounds_.clear();
  host_.forgetCalls();
}

}  // namespace sweetshop::drive
