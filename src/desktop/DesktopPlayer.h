#pragma once

#include <memory>

#include "app/Game.h"
#include "desktop/Controls.h"
#include "desktop/DesktopHost.h"
#include "desktop/Options.h"
#include "engine/Window.h"

namespace sweetshop::desktop {

// Runs the game in a window, in real time.
class DesktopPlayer {
 public:
  explicit DesktopPlayer(Options options);
  // Saves, and closes the window.
  ~DesktopPlayer();

  Game::Failure start();
  // Until the player leaves.
  void run();

 private:
  Game::Failure openWindow(PixelSize& frame);
  void showWindow();
  void handle(const SDL_Event& event);
  void setMinimised(bool minimised);
  void toggleFullscreen();

  Options options_;
  DesktopHost host_;
  std::unique_ptr<Window> window_;
  std::unique_ptr<Controls> controls_;
  bool minimised_ = false;
  bool leaving_ = false;
};

}  // namespace sweetshop::desktop
