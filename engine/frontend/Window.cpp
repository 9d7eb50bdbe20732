#include "engine/frontend/Window.h"

#include <cstdlib>
#include <cstring>
#include <stdexcept>

#include <epoxy/gl.h>

namespace engine::frontend {

Window::Window(const Options& options) {
  // Fingers come as fingers only: no mouse copies of them.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  // A click that focuses the window also presses what is under it.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
    throw std::runtime_error(std::string("no display: ") + SDL_GetError());
  // SDL falls back to drawing nowhere when the named display cannot be
  // reached; that is only wanted when asked for by name.
  const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  const char* asked = std::getenv("SDL_VIDEODRIVER");
  if ((driver == "offscreen" || driver == "dummy") && !(asked && driver == asked)) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    const char* d = std::getenv("DISPLAY");
    throw std::runtime_error(std::string("no display: cannot reach ") +
                             (d && *d ? std::string("DISPLAY ") + d : std::string("the display")));
  }
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                             options.height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window_) {
    const std::string why = SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    throw std::runtime_error("cannot open a window: " + why);
  }
  context_ = SDL_GL_CreateContext(window_);
  if (!context_) {
    const std::string why = SDL_GetError();
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    throw std::runtime_error("no OpenGL 3.3 core context: " + why);
  }
  if (epoxy_gl_version() < 33) {
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    throw std::runtime_error("the OpenGL driver offers less than 3.3");
  }
  vsync_ = options.vsync && SDL_GL_SetSwapInterval(1) == 0;
  if (!vsync_) SDL_GL_SetSwapInterval(0);
}

Window::~Window() {
  SDL_GL_DeleteContext(context_);
  SDL_DestroyWindow(window_);
  // The video subsystem stays up for the next window: shutting it down
  // unloads the X and GL libraries SDL loaded, and with them what a leak
  // report needs to tell the driver's own allocations from ours.
}

uint32_t Window::id() const { return SDL_GetWindowID(window_); }

glm::ivec2 Window::size() const {
  glm::ivec2 s;
  SDL_GetWindowSize(window_, &s.x, &s.y);
  return s;
}

glm::ivec2 Window::drawableSize() const {
  glm::ivec2 s;
  SDL_GL_GetDrawableSize(window_, &s.x, &s.y);
  return s;
}

std::string Window::renderer() const {
  const auto* r = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  return r ? r : "";
}

void Window::Swap() { SDL_GL_SwapWindow(window_); }

std::vector<uint8_t> Window::ReadPixels() const {
  const glm::ivec2 s = drawableSize();
  const size_t row = static_cast<size_t>(s.x) * 4;
  std::vector<uint8_t> bottomUp(row * static_cast<size_t>(s.y));
  glReadBuffer(GL_BACK);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, s.x, s.y, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
  std::vector<uint8_t> out(bottomUp.size());
  for (int y = 0; y < s.y; ++y)
    std::memcpy(out.data() + static_cast<size_t>(y) * row, bottomUp.data() + static_cast<size_t>(s.y - 1 - y) * row, row);
  return out;
}

}  // namespace engine::frontend
