#pragma once
#include <functional>
#include <optional>
#include <string>

#include <glm/vec2.hpp>

#include "app/Autoplay.h"

namespace engine::frontend {
class Frontend;
}

namespace app {

// The game in a window: a person plays with the mouse or a touch screen,
// or watches the autoplay driver play. The engine must be initialised and
// the content registered.
class WindowRun {
 public:
  struct Options {
    bool autoplay = false;
    int levels = 3;
    // Without the autoplay: stop after this many frames (0: when the window closes).
    int frames = 0;
    // A PNG of the last frame, after `frames` or at the end of the autoplay.
    std::string screenshot;
    int width = 1280;
    int height = 720;
  };

  explicit WindowRun(Options options);

  // "WxH" with each side from 64 to 16384 pixels; the error says what is
  // wrong with the text, empty when it is good (a command-line check).
  static std::string SizeError(const std::string& text);
  // The size a good "WxH" gives; (0, 0) for a bad one.
  static glm::ivec2 ParseSize(const std::string& text);

  // Runs until the window closes, the frames are done or the autoplay has
  // played; the exit code. Empty when no window could be opened (the reason
  // is printed): the caller runs headless instead.
  std::optional<int> Run(const std::function<void(const LevelReport&)>& onLevel);

 private:
  int Play(engine::frontend::Frontend& frontend);

  Options options_;
};

}  // namespace app
