#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include <SDL.h>
#include <glm/vec2.hpp>

namespace engine::frontend {

// An SDL window with an OpenGL 3.3 core context, paced to the display.
class Window {
 public:
  struct Options {
    std::string title = "Fennoclide";
    int width = 1280;
    int height = 720;
    bool vsync = true;
  };

  // Throws std::runtime_error with SDL's or the driver's reason when no
  // window or no OpenGL 3.3 core context can be had.
  explicit Window(const Options& options);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  SDL_Window* sdl() const { return window_; }
  uint32_t id() const;
  // In screen coordinates (what mouse events use).
  glm::ivec2 size() const;
  // In pixels (what is drawn).
  glm::ivec2 drawableSize() const;
  bool vsync() const { return vsync_; }
  // The driver's renderer string, e.g. "llvmpipe (LLVM 15.0.6, 256 bits)".
  std::string renderer() const;

  void Swap();
  // The back buffer as RGBA, top row first.
  std::vector<uint8_t> ReadPixels() const;

 private:
  SDL_Window* window_ = nullptr;
  SDL_GLContext context_ = nullptr;
  bool vsync_ = false;
};

}  // namespace engine::frontend
