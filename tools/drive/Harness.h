#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "drive/RecordingHost.h"
#include "engine/input/Input.h"
#include "engine/render/Image.h"

namespace engine {
class Window;
}

namespace sweetshop::drive {

using namespace engine;

struct Options {
  PixelSize size{640, 960};
  std::string language = "en";
  std::uint64_t seed = 1;
  bool renderTextures = true;  // What the graphics capability report answers.
};

// Runs the real game with real GL, but with no display, a simulated clock and a recording host. The game's services
// live as long as the process, so a process has one harness and launches it once.
class Harness {
 public:
  explicit Harness(std::string dataFolder, Options options = {});
  ~Harness();

  // To be changed before the launch.
  Options& options() { return options_; }
  RecordingHost& host() { return host_; }

  // Starts the game and shows its first screen, unless that is done. Every operation below begins with it.
  void launch();
  // Saves and ends the game, as closing its window would. Settings that were set before any launch are saved too.
  void shutDown();

  // One sixtieth of a second, without drawing. In the background only the wall clock moves.
  void step();
  void wait(double seconds);
  // Called after every step. It may throw a Failure.
  void setStepWatcher(std::function<void()> watcher) { stepWatcher_ = std::move(watcher); }

  // Called as each touch event is given to the game, before it takes effect. It may throw a Failure.
  void setTouchWatcher(std::function<void(TouchPhase, Vec2)> watcher) { touchWatcher_ = std::move(watcher); }

  // These take effect in the next step.
  void touch(TouchPhase phase, Vec2 location, int finger = 0);
  void tilt(Acceleration reading);
  void key(Key key);

  void enterBackground();
  void enterForeground();
  void loseContext();
  void moveClock(double seconds);

  // Draws the window.
  Image shot();
  void saveShot(const std::string& path);

  // The effects and music started so far.
  const std::vector<std::string>& sounds() const { return sounds_; }
  // Forgets the sounds and the host's calls.
  void forgetEvents();

 private:
  enum class State { kNew, kRunning, kEnded };

  void start();
  void end();

  std::string dataFolder_;
  Options options_;
  RecordingHost host_;
  std::unique_ptr<Window> window_;
  std::vector<std::string> sounds_;
  std::function<void()> stepWatcher_;
  std::function<void(TouchPhase, Vec2)> touchWatcher_;
  State state_ = State::kNew;
};

}  // namespace sweetshop::drive
