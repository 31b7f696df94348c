/*
 * Drives the game for a host: it launches the application, turns real time into fixed steps,
 * draws, and passes on input and changes of the app's state. Touches and keys are queued and
 * handled inside step(), so game code meets them at one point of the frame. Drawing is separate
 * from stepping and can be repeated without moving the game on. The frame's size from launch fixes
 * the window's shape, and a later surface changes just the viewport that the window is fitted
 * into.
 */
#include "engine/Runtime.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/Audio.h"
#include "engine/core/Clock.h"
#include "engine/core/Notifications.h"
#include "engine/core/Scheduler.h"
#include "engine/input/Accelerometer.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/net/HttpClient.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Stage.h"
#include "engine/storage/Settings.h"

namespace engine {

bool Runtime::launch(PixelSize frame, std::unique_ptr<Application> application) {
  launched_ = true;
  // The frame's size comes first, because both resizeSurface and setDesignWidth divide by it.
  frameSize_ = frame;
  resizeSurface(frame);
  setDesignWidth(static_cast<float>(frame.width) / kPixelsPerPoint);
  renderer().contextCreated();

  application_ = std::move(application);
  const bool started = !application_ || application_->didFinishLaunching();
  // Carries out the scene change asked for during launch, so that the first draw need not wait for
  // a step.
  stage().stepScenes();
  settings().commitFlushed();
  return started;
}

// The order matters: the scenes and the application go while audio, settings and the renderer
// still work, since their destructors may use them. The pool is drained before the GL context is
// given up, for the same reason.
void Runtime::shutdown() {
  http().shutdown();
  textures().clear();
  stage().clear();
  application_ = nullptr;
  drainAutoreleasePool();
  scheduler().dropEnded();
  audio().close();
  settings().close();
  renderer().contextGone();
  launched_ = false;
}

void Runtime::setDesignWidth(float points) {
  stage().setWindowSize(
      {points, points * static_cast<float>(frameSize_.height) / static_cast<float>(frameSize_.width)});
}

void Runtime::resizeSurface(PixelSize surface) {
  surfaceSize_ = surface;
  // The smaller ratio fits the whole frame in. A 640x960 frame on a 1280x960 surface has ratios 2
  // and 1, so it stays 640x960 and starts at x = 320, with a bar on either side.
  const double zoom = std::min(static_cast<double>(surface.width) / frameSize_.width,
                               static_cast<double>(surface.height) / frameSize_.height);
  // At least one pixel, because toPoints divides by the viewport's size.
  const int width = std::max(static_cast<int>(std::lround(frameSize_.width * zoom)), 1);
  const int height = std::max(static_cast<int>(std::lround(frameSize_.height * zoom)), 1);
  viewport_ = {(surface.width - width) / 2, (surface.height - height) / 2, width, height};
}

Vec2 Runtime::toPoints(Vec2 pixels) const {
  // Surface pixels count down from the top, but the viewport and the window's points count up from
  // the bottom.
  const float fromBottom = static_cast<float>(surfaceSize_.height) - pixels.y;
  return windowSize().at((pixels.x - static_cast<float>(viewport_.x)) / static_cast<float>(viewport_.width),
                         (fromBottom - static_cast<float>(viewport_.y)) / static_cast<float>(viewport_.height));
}

void Runtime::step() {
  if (!looping_) return;
  tickClocks();
  stage().stepScenes();

  touchDispatcher().dispatch([] { return !stage().isChanging(); });
  // The queue is emptied before the first key is handled, so a key that arrives meanwhile waits
  // for the next step and cannot disturb the loop.
  for (const Key key : std::exchange(keys_, {})) stage().dispatchKey(key);
  accelerometer().dispatch();

  http().deliver();
  textures().deliver();
  scheduler().step();

  drainAutoreleasePool();
  settings().commitFlushed();
}

void Runtime::advance(double seconds) {
  constexpr double kMostStepsAtOnce = 8;
  // Rounding, not truncating, keeps a 60 Hz display with a little jitter at one step a frame.
  owedSteps_ = std::min(owedSteps_ + seconds * kStepsPerSecond, kMostStepsAtOnce);
  // What is left over, from -0.5 to just under 0.5, carries into the next call: 0.6 owed runs one
  // step and leaves -0.4. A stall of one second owes 60 steps but runs 8, and the rest is dropped.
  for (; owedSteps_ >= 0.5; --owedSteps_) step();
}

void Runtime::draw() {
  drawWindow();
  renderer().popTarget();
}

Image Runtime::capture() {
  drawWindow();
  Image image = renderer().readPixels();
  renderer().popTarget();
  // Blending can leave alpha below full in the target, which would make the saved picture
  // see-through.
  for (Rgba& pixel : image.pixels()) pixel.a = kOpaque;
  return image;
}

Runtime::Picking Runtime::pick(float alphaThreshold) {
  drawWindow(alphaThreshold);
  Picking picking{renderer().readPixels(), renderer().drawers()};
  renderer().popTarget();
  return picking;
}

// Leaves its target pushed so that the caller can still read the pixels; each caller must pop it.
void Runtime::drawWindow(std::optional<float> pickAbove) {
  renderer().pushTarget({.viewport = viewport_, .size = windowSize(), .pickAbove = pickAbove});
  renderer().clear({.a = kOpaque});
  stage().draw(renderer());
}

void Runtime::touch(TouchPhase phase, int finger, Vec2 location) {
  if (looping_) touchDispatcher().enqueue(phase, finger, location);
}

void Runtime::key(Key key) {
  if (looping_) keys_.push_back(key);
}

void Runtime::tilt(Acceleration reading) { accelerometer().setReading(reading); }

void Runtime::enterBackground() {
  touchDispatcher().enqueueCancelOfAll();
  // The application's handler runs before commitAll, so that settings it writes are saved as well.
  if (application_) application_->didEnterBackground();
  audio().suspend();
  settings().commitAll();
  prepareForContextLoss();
}

void Runtime::enterForeground() {
  // A fraction of a step owed from before the pause is not carried over.
  owedSteps_ = 0;
  audio().wake();
  if (application_) application_->willEnterForeground();
}

void Runtime::prepareForContextLoss() { RenderTexture::keepAll(); }

void Runtime::contextRecreated() {
  // The renderer takes the new context before the event goes out, so listeners can already make
  // textures in it.
  renderer().contextCreated();
  notifications().post("event_come_to_foreground");
}

Runtime& runtime() { return immortal<Runtime>(); }

}  // namespace engine
