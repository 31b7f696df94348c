/*
 * Owns the window and the real-time loop around the engine's runtime. start must succeed before
 * run is called: it prepares the game, opens the window, then the sound and the game's surface,
 * and shows the window last. Each turn of run hands SDL's events to handle, polls the host and,
 * unless minimised, advances the game and draws. Closing the window or confirming the exit dialog
 * sets leaving_, which ends the loop, and the destructor then takes things down in order.
 */
#include "desktop/DesktopPlayer.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>

#include "app/Program.h"
#include "desktop/BuildSettings.h"
#include "desktop/services/UserFolders.h"
#include "engine/storage/Settings.h"

namespace sweetshop::desktop {
namespace {

constexpr int kMinimisedPollMilliseconds = 250;
constexpr int kIdleMilliseconds = 2;
// In the 2:3 shape of the default size, whose lower bound it also is.
constexpr PixelSize kSmallestWindow{160, 240};

// Left to itself, SDL falls back to a driver that shows nothing, and the game would seem to hang.
bool startVideo() {
  // A driver that the user has chosen is left alone. With both displays present the list is
  // "x11,wayland", which SDL tries in that order.
  if (environment("SDL_VIDEODRIVER").empty()) {
    std::string drivers = environment("DISPLAY").empty() ? "" : "x11";
    if (!environment("WAYLAND_DISPLAY").empty()) drivers += drivers.empty() ? "wayland" : ",wayland";
    if (drivers.empty()) return false;
    SDL_SetHint("SDL_VIDEODRIVER", drivers.c_str());
  }
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // Otherwise a finger would arrive twice, once as a touch and once as a made-up mouse.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
}

// 2:3, with room for the window's title bar.
PixelSize largestWindow() {
  constexpr int kTitleBar = 64;
  SDL_Rect desktop;
  if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return {640, 960};
  // One unit is half the width and a third of the height. Usable bounds of 1920x1040 give min(960,
  // 976 / 3 = 325), so a window of 650x975. The lower bound of 80 units keeps it at 160x240 or
  // more.
  const int unit = std::max(std::min(desktop.w / 2, (desktop.h - kTitleBar) / 3), kSmallestWindow.width / 2);
  return {2 * unit, 3 * unit};
}

void setIcon(SDL_Window* window) {
  std::optional<Image> icon = Image::load(kIcon);
  if (!icon) return;
  // The surface borrows the image's pixels, so the icon must stay alive until the surface is
  // freed. SDL keeps its own copy for the window.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon->pixels().data(), icon->width(), icon->height(), 32,
                                                            icon->width() * sizeof(Rgba), SDL_PIXELFORMAT_RGBA32);
  SDL_SetWindowIcon(window, surface);
  SDL_FreeSurface(surface);
}

HostSetup hostSetup(const Options& options, Callback leave) {
  std::vector<std::string> command{programPath()};
  // The shortcut then opens the same saved progress. The other options are not passed on.
  if (options.dataFolder) command.insert(command.end(), {"--data-dir", *options.dataFolder});
  return {std::move(command), kPortalAddress, kRatingAddress, kFeedbackAddress, std::move(leave)};
}

}  // namespace

// options_ is declared before host_, and must stay so, because hostSetup reads it. The callback
// just sets a flag, so the loop ends at its next test and not in the middle of a frame.
DesktopPlayer::DesktopPlayer(Options options)
    : options_(std::move(options)), host_(hostSetup(options_, [this] { leaving_ = true; })) {}

DesktopPlayer::~DesktopPlayer() {
  // start may have failed before the launch, hence the test. The runtime goes first, while the
  // window and its OpenGL context still exist; controls_ goes before the window it refers to, and
  // SDL last.
  if (runtime().isLaunched()) runtime().shutdown();
  audio().close();
  settings().close();
  controls_ = nullptr;
  window_ = nullptr;
  SDL_Quit();
}

Game::Failure DesktopPlayer::start() {
  setVerboseLog(options_.verbose);
  const std::string dataFolder = options_.dataFolder.value_or(userDataFolder() + "/sweetshop");
  if (auto failure = Game::prepare({assetFolderOfProgram(), dataFolder, options_.language})) return failure;

  PixelSize frame;
  if (auto failure = openWindow(frame)) return failure;
  if (!options_.mute) audio().open();
  if (auto failure = Game::surfaceCreated(frame.width, frame.height)) return failure;
  controls_ = std::make_unique<Controls>(*window_);
  showWindow();
  logInfo("playing at %dx%d in \"%s\", saving to %s", frame.width, frame.height, options_.language.c_str(),
          dataFolder.c_str());
  return std::nullopt;
}

Game::Failure DesktopPlayer::openWindow(PixelSize& frame) {
  if (!startVideo()) return "there is no display to open a window on; start the game from a graphical desktop";
  frame = options_.size.value_or(largestWindow());
  window_ = Window::open(kGameName, frame);
  if (!window_) return "cannot open a window with OpenGL ES 2: " + Window::lastError();
  SDL_GL_SetSwapInterval(1);
  return std::nullopt;
}

void DesktopPlayer::showWindow() {
  setIcon(window_->handle());
  SDL_SetWindowMinimumSize(window_->handle(), kSmallestWindow.width, kSmallestWindow.height);
  if (options_.fullscreen) toggleFullscreen();
  SDL_ShowWindow(window_->handle());
  // Otherwise an input method would take the space bar and the arrows for itself.
  SDL_StopTextInput();
}

void DesktopPlayer::run() {
  using Clock = std::chrono::steady_clock;
  for (Clock::time_point last = Clock::now(); !leaving_;) {
    // The turn that restores the window is skipped as well, because its time includes the wait
    // below and would make the game jump.
    const bool wasMinimised = minimised_;
    // With a null pointer the event stays in the queue for the loop below. The time limit keeps
    // the host polled, and so reminders sent, while the window is minimised.
    if (minimised_) SDL_WaitEventTimeout(nullptr, kMinimisedPollMilliseconds);
    runtime().resizeSurface(window_->surfaceSize());
    for (SDL_Event event; SDL_PollEvent(&event);) handle(event);
    host_.poll();

    const Clock::time_point now = Clock::now();
    // The exchange also moves last forward on skipped turns, so time spent minimised never reaches
    // the game.
    const double seconds = std::chrono::duration<double>(now - std::exchange(last, now)).count();
    if (minimised_ || wasMinimised) continue;

    const double before = gameClock();
    controls_->sendTilt(seconds);
    runtime().advance(seconds);
    // If the game's clock stood still there is nothing new to draw. The short sleep keeps the loop
    // from spinning, as present is not reached.
    if (gameClock() == before) {
      SDL_Delay(kIdleMilliseconds);
    } else {
      runtime().draw();
      window_->present();
    }
  }
}

void DesktopPlayer::handle(const SDL_Event& event) {
  if (event.type == SDL_QUIT) {
    leaving_ = true;
  } else if (event.type == SDL_WINDOWEVENT) {
    const Uint8 change = event.window.event;
    if (change == SDL_WINDOWEVENT_MINIMIZED) setMinimised(true);
    if (change == SDL_WINDOWEVENT_RESTORED || change == SDL_WINDOWEVENT_MAXIMIZED) setMinimised(false);
  } else if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F11) {
    if (!event.key.repeat) toggleFullscreen();
  } else if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_ESCAPE) {
    // Repeats are swallowed, so holding the key closes one dialog and not a whole stack.
    if (!event.key.repeat && !host_.closeTopDialog()) runtime().key(Key::kBack);
  } else {
    controls_->handle(event);
  }
}

void DesktopPlayer::setMinimised(bool minimised) {
  // SDL also reports a restored window after it was merely maximised. Acting on changes alone
  // keeps the calls to background and foreground in pairs.
  if (std::exchange(minimised_, minimised) == minimised) return;
  if (minimised) {
    runtime().enterBackground();
  } else {
    runtime().enterForeground();
  }
}

void DesktopPlayer::toggleFullscreen() {
  // The bit tested is also part of SDL_WINDOW_FULLSCREEN_DESKTOP, so the mode set below is
  // recognised.
  const bool isFull = (SDL_GetWindowFlags(window_->handle()) & SDL_WINDOW_FULLSCREEN) != 0;
  SDL_SetWindowFullscreen(window_->handle(), isFull ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

}  // namespace sweetshop::desktop
