#pragma once

#include <memory>
#include <vector>

#include "engine/input/Input.h"
#include "engine/render/Renderer.h"

namespace engine {

// The game, as the engine sees it.
class Application {
 public:
  virtual ~Application() = default;

  // False when the game cannot start.
  virtual bool didFinishLaunching() = 0;
  virtual void didEnterBackground() = 0;
  virtual void willEnterForeground() = 0;
};

// The frame loop, as a host drives it. Every call is made on the one thread that has the GL context, which must be
// OpenGL ES 2 with a stencil buffer.
class Runtime {
 public:
  // Takes the current GL context with a frame of that many pixels, and launches the application (if there is one).
  bool launch(PixelSize frame, std::unique_ptr<Application> application);
  bool isLaunched() const { return launched_; }
  // Leaves the scenes, saves, and gives up the GL context, which must still be current.
  void shutdown();

  // The frame's size at launch. It decides the window's shape for good.
  PixelSize frameSize() const { return frameSize_; }
  // Makes the window this many points wide, and as high as the frame's shape asks.
  void setDesignWidth(float points);
  // The picture is fitted into a resized surface, with bars.
  void resizeSurface(PixelSize surface);
  // From a surface's pixels, counted from its top-left corner, to the window's points.
  Vec2 toPoints(Vec2 pixels) const;

  // One sixtieth of a second of the game: the change of scene, input, actions and timers, then the commit of what was
  // flushed. Does nothing while the loop is stopped.
  void step();
  // As many steps as that much real time holds. A long stall is not caught up.
  void advance(double seconds);
  void draw();
  // Draws, and gives the window's pixels.
  Image capture();
  // Draws the window as a picking frame (see Renderer::Target): each pixel holds the number of the node drawn last
  // there with an alpha above the threshold. Numbers index `drawers`, from 1.
  struct Picking {
    Image pixels;
    std::vector<const void*> drawers;
  };
  Picking pick(float alphaThreshold);

  // Input waits for the next step. Locations are in points.
  void touch(TouchPhase phase, int finger, Vec2 location);
  void key(Key key);
  void tilt(Acceleration reading);

  // The application stops and starts the loop itself, from its own handlers.
  void enterBackground();
  void enterForeground();
  void stopLoop() { looping_ = false; }
  void startLoop() { looping_ = true; }
  bool isLooping() const { return looping_; }

  // Keeps what lives only on the GPU. Entering the background does so too.
  void prepareForContextLoss();
  // Takes the new current context, and posts "event_come_to_foreground".
  void contextRecreated();

 private:
  void drawWindow(std::optional<float> pickAbove = {});

  std::unique_ptr<Application> application_;
  PixelSize frameSize_;
  PixelSize surfaceSize_;
  Viewport viewport_;
  std::vector<Key> keys_;
  double owedSteps_ = 0;
  bool launched_ = false;
  bool looping_ = true;
};

Runtime& runtime();

}  // namespace engine
