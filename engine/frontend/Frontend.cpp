/*
 * Ties the engine's frame loop to an SDL window. At the start of a frame the input source calls
 * PumpEvents, which turns window events into state flags and the rest into input events; at the
 * end of it the registered system calls Present, which draws the scene, then the UI, and swaps.
 * Size, focus and minimised state reach the engine through FollowSize and UpdatePause. The
 * destructor unhooks both callbacks before it frees what they use.
 */
#include "engine/frontend/Frontend.h"

#include <cstdlib>
#include <stdexcept>

#include <epoxy/gl.h>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/frontend/EventTranslator.h"
#include "engine/frontend/SceneDraw.h"
#include "engine/frontend/TextureCache.h"
#include "engine/frontend/UiDraw.h"
#include "engine/input/Input.h"
#include "engine/input/InputSource.h"
#include "engine/render/Screen.h"

namespace engine::frontend {

// Input polls its sources at the start of each frame: that is when the
// window's events are taken.
class FrontendInput : public InputSource {
 public:
  explicit FrontendInput(Frontend& f) : frontend_(f) {}
  void Poll() override { frontend_.PumpEvents(); }

 private:
  Frontend& frontend_;
};

namespace {
constexpr const char* kPresentSystem = "frontend.present";
}

bool Frontend::DisplayNamed() {
  const char* d = std::getenv("DISPLAY");
  const char* w = std::getenv("WAYLAND_DISPLAY");
  // A variable that is set but empty counts as absent.
  return (d && *d) || (w && *w);
}

// The window comes first, since the objects after it make GL resources and need its context; the
// hooks come last, when all they call exists.
Frontend::Frontend(const Window::Options& options) {
  if (!Application::IsInitialized()) throw std::runtime_error("the window needs a running engine");
  window_ = std::make_unique<Window>(options);
  textures_ = std::make_unique<TextureCache>();
  scene_ = std::make_unique<SceneDraw>(*textures_);
  ui_ = std::make_unique<UiDraw>(*textures_);
  translator_ = std::make_unique<EventTranslator>();
  FollowSize();
  Log::Info("Window: " + std::to_string(window_->drawableSize().x) + "x" + std::to_string(window_->drawableSize().y) +
            " on " + window_->renderer() + (window_->vsync() ? ", vsync" : ", no vsync"));
  input_ = std::make_shared<FrontendInput>(*this);
  Input::AddSource(input_);
  Application::AddSystem(FramePhase::EndOfFrame, kPresentSystem, [this] { Present(); });
}

Frontend::~Frontend() {
  // Both hooks hold this object, so they go before the members they reach; an engine already shut
  // down is left alone.
  if (Application::IsInitialized()) {
    Application::RemoveSystem(kPresentSystem);
    Input::RemoveSource(input_);
    // Back to the size the settings give.
    Screen::Reset();
  }
  // Scene and UI refer to the texture cache, and GL objects need the window's context, so the
  // window goes last.
  ui_.reset();
  scene_.reset();
  textures_.reset();
  window_.reset();
}

void Frontend::FollowSize() {
  const glm::ivec2 d = window_->drawableSize();
  translator_->SetSizes(window_->size(), d);
  // A zero-sized drawable leaves the screen at its last resolution.
  if (d.x > 0 && d.y > 0) Screen::SetResolution(d.x, d.y, false);
}

void Frontend::Draw() {
  stats_ = {};
  const glm::ivec2 d = window_->drawableSize();
  scene_->Draw(d.x, d.y, stats_);
  ui_->Draw(d.x, d.y, stats_);
  textures_->EndFrame();
}

void Frontend::Present() {
  // Nothing to show while minimised; the swap would not wait for the display.
  if (minimized_) return;
  Draw();
  window_->Swap();
}

PngFile::Image Frontend::Capture() {
  Draw();
  glFinish();
  PngFile::Image img;
  const glm::ivec2 d = window_->drawableSize();
  img.width = d.x;
  img.height = d.y;
  img.rgba = window_->ReadPixels();
  // Drawn opaque: the sky's clear alpha is not the picture's.
  for (size_t i = 3; i < img.rgba.size(); i += 4) img.rgba[i] = 255;
  return img;
}

bool Frontend::SaveScreenshot(const std::string& path, std::string& error) {
  return PngFile::Write(path, Capture(), error);
}

void Frontend::PumpEvents() {
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    if (e.type == SDL_QUIT) {
      closed_ = true;
      Application::Quit();
      continue;
    }
    if (e.type == SDL_WINDOWEVENT) {
      // Events of other windows are dropped here and do not reach the translator.
      if (e.window.windowID == window_->id()) OnWindowEvent(e.window);
      continue;
    }
    for (const InputEvent& ie : translator_->Translate(e)) Input::Enqueue(ie);
  }
}

void Frontend::OnWindowEvent(const SDL_WindowEvent& e) {
  switch (e.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_RESIZED:
      FollowSize();
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      focused_ = false;
      break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      focused_ = true;
      break;
    case SDL_WINDOWEVENT_MINIMIZED:
      minimized_ = true;
      break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
      minimized_ = false;
      break;
    case SDL_WINDOWEVENT_CLOSE:
      closed_ = true;
      Application::Quit();
      break;
    default:
      break;
  }
  UpdatePause();
}

void Frontend::UpdatePause() {
  const bool paused = !focused_ || minimized_;
  // Only a change goes further. Losing focus and then being minimised pauses once, at the first
  // event; coming back resumes only when the window is both restored and focused.
  if (paused == paused_) return;
  paused_ = paused;
  // A finger held as the window went away is lifted, not left down.
  if (paused)
    for (const InputEvent& ie : translator_->CancelAll()) Input::Enqueue(ie);
  Application::SendPause(paused);
}

}  // namespace engine::frontend
