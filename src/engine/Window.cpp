/*
 * Opens an SDL window with a GLES 2 context, either offscreen or on the desktop. Both ways share
 * create(), and when that fails the half-made Window is destroyed, which releases whatever was
 * already made.
 */
#include "engine/Window.h"

#include <SDL.h>

namespace engine {

std::unique_ptr<Window> Window::openOffscreen(PixelSize size) {
  // Nobody reads events here, so an interrupt must end the process by itself.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_VideoInit("offscreen") != 0) return nullptr;
  std::unique_ptr<Window> window(new Window);
  // Set before create(), so that the destructor also quits SDL's video when creation fails.
  window->ownsVideo_ = true;
  return window->create("", size, 0) ? std::move(window) : nullptr;
}

std::unique_ptr<Window> Window::open(const std::string& title, PixelSize size) {
  std::unique_ptr<Window> window(new Window);
  return window->create(title, size, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI) ? std::move(window) : nullptr;
}

std::string Window::lastError() { return SDL_GetError(); }

Window::~Window() {
  // The context goes before the window it was made for, and the video system last.
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
  if (ownsVideo_) SDL_VideoQuit();
}

bool Window::create(const std::string& title, PixelSize size, unsigned flags) {
  // The engine calls the GLES library directly, so the context must come from EGL.
  SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
  // SDL reads these attributes when it creates the window and the context, so they must be set
  // before both.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height,
                             flags | SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
  return window_ && recreateContext();
}

PixelSize Window::surfaceSize() const {
  PixelSize size;
  // In pixels, which can be more than the size asked for: on a display of double density, a window
  // 800 wide has a surface of 1600.
  SDL_GL_GetDrawableSize(window_, &size.width, &size.height);
  return size;
}

void Window::present() { SDL_GL_SwapWindow(window_); }

bool Window::recreateContext() {
  if (context_) SDL_GL_DeleteContext(context_);
  context_ = SDL_GL_CreateContext(window_);
  return context_ != nullptr;
}

}  // namespace engine
