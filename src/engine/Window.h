#pragma once

#include <memory>
#include <string>

#include "engine/render/Image.h"

struct SDL_Window;

namespace engine {

// A window with a current OpenGL ES 2 context and a stencil buffer, for a host that brings no surface of its own.
// There is at most one at a time.
class Window {
 public:
  // Never shown, and needs no display. It keeps its size. Null on failure.
  static std::unique_ptr<Window> openOffscreen(PixelSize size);
  // On the desktop, once SDL's video is running; resizable, and hidden until the host shows it. Null on failure.
  static std::unique_ptr<Window> open(const std::string& title, PixelSize size);
  // Why the last operation failed.
  static std::string lastError();

  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;
  ~Window();

  SDL_Window* handle() const { return window_; }
  PixelSize surfaceSize() const;
  void present();
  // Destroys the context with everything in it, and makes a new one.
  bool recreateContext();

 private:
  Window() = default;

  bool create(const std::string& title, PixelSize size, unsigned flags);

  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  bool ownsVideo_ = false;
};

}  // namespace engine
