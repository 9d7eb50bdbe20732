#pragma once
#include <memory>
#include <string>

#include "engine/frontend/FrameStats.h"
#include "engine/frontend/PngFile.h"
#include "engine/frontend/Window.h"

namespace engine::frontend {

class EventTranslator;
class SceneDraw;
class TextureCache;
class UiDraw;

// The windowed front end: a window that shows the engine's render and UI
// state at the end of every frame, and an input source that hands the
// window's mouse, touches and keys to the engine's input at the start of
// the next one. Resizing sets the screen size; losing focus or being
// minimised is an application pause. Closing the window asks the
// application to quit. Needs an initialised engine; one at a time.
class Frontend {
 public:
  explicit Frontend(const Window::Options& options = {});
  ~Frontend();
  Frontend(const Frontend&) = delete;
  Frontend& operator=(const Frontend&) = delete;

  // Draws the current state into the back buffer, without showing it.
  void Draw();
  // Draws and shows (the frame loop does this at each frame's end).
  void Present();
  // Draws the current state and returns it.
  PngFile::Image Capture();
  // Draws the current state and writes it as a PNG; false with the reason.
  bool SaveScreenshot(const std::string& path, std::string& error);

  // Takes the window's pending events (the frame loop does this at each
  // frame's start).
  void PumpEvents();

  Window& window() { return *window_; }
  const FrameStats& lastFrame() const { return stats_; }
  bool minimized() const { return minimized_; }
  bool closed() const { return closed_; }
  bool paused() const { return paused_; }

  // A display is named in the environment (X11 or Wayland).
  static bool DisplayNamed();

 private:
  void OnWindowEvent(const SDL_WindowEvent& e);
  void UpdatePause();
  void FollowSize();

  std::unique_ptr<Window> window_;
  std::unique_ptr<TextureCache> textures_;
  std::unique_ptr<SceneDraw> scene_;
  std::unique_ptr<UiDraw> ui_;
  std::unique_ptr<EventTranslator> translator_;
  std::shared_ptr<class FrontendInput> input_;
  FrameStats stats_;
  bool focused_ = true;
  bool minimized_ = false;
  bool paused_ = false;
  bool closed_ = false;
};

}  // namespace engine::frontend
