#include "app/WindowRun.h"
#include "app/ScreenTaps.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <exception>
#include <filesystem>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/frontend/Frontend.h"

namespace app {
namespace {

// Frames counted by --frames are the headless ones: the same fixed delta.
constexpr float kFixedDelta = 1.f / 60.f;
// A stall (a dragged window, a debugger) is not played as one long frame.
constexpr float kMaxDelta = 1.f / 15.f;
constexpr int kMinSide = 64;
constexpr int kMaxSide = 16384;

}  // namespace

WindowRun::WindowRun(Options options) : options_(std::move(options)) {}

glm::ivec2 WindowRun::ParseSize(const std::string& text) {
  const size_t x = text.find('x');
  if (x == std::string::npos || x == 0 || x + 1 >= text.size() || text.size() > 11) return {0, 0};
  int w = 0, h = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (i == x) continue;
    if (text[i] < '0' || text[i] > '9') return {0, 0};
    int& side = i < x ? w : h;
    side = side * 10 + (text[i] - '0');
  }
  if (w < kMinSide || h < kMinSide || w > kMaxSide || h > kMaxSide) return {0, 0};
  return {w, h};
}

std::string WindowRun::SizeError(const std::string& text) {
  if (ParseSize(text).x > 0) return {};
  return "must be WIDTHxHEIGHT in pixels, each from " + std::to_string(kMinSide) + " to " + std::to_string(kMaxSide) +
         " (e.g. 1280x720), not " + (text.empty() ? std::string("\"\"") : text);
}

std::optional<int> WindowRun::Run(const std::function<void(const LevelReport&)>& onLevel) {
  if (!options_.screenshot.empty()) {
    // Said before playing, not after.
    std::error_code ec;
    const auto folder = std::filesystem::absolute(options_.screenshot, ec).parent_path();
    if (ec || !std::filesystem::is_directory(folder, ec)) {
      std::fprintf(stderr, "fennoclide: --screenshot: there is no folder %s for %s\n", folder.c_str(),
                   options_.screenshot.c_str());
      return 2;
    }
  }
  std::unique_ptr<engine::frontend::Frontend> frontend;
  try {
    frontend = std::make_unique<engine::frontend::Frontend>(
        engine::frontend::Window::Options{.width = options_.width, .height = options_.height});
  } catch (const std::exception& e) {
    std::fprintf(stderr, "fennoclide: %s\n", e.what());
    return std::nullopt;
  }

  int code = 0;
  if (options_.autoplay) {
    // The driver steps the frames; each one is shown at its end.
    Autoplay autoplay(Autoplay::Options{.levels = options_.levels});
    // A level cut short by closing the window played to no end.
    autoplay.Run([&](const LevelReport& r) {
      if (!frontend->closed() && onLevel) onLevel(r);
    });
    code = autoplay.AllEnded() || frontend->closed() ? 0 : 1;
    std::printf("fennoclide: %d frames (%.2f s of game time)\n", static_cast<int>(autoplay.frames()),
                static_cast<double>(engine::Time::time()));
  } else {
    engine::SceneManager::LoadScene(0);
    code = Play(*frontend);
  }
  if (!options_.screenshot.empty() && !frontend->closed()) {
    std::string error;
    if (!frontend->SaveScreenshot(options_.screenshot, error)) {
      std::fprintf(stderr, "fennoclide: --screenshot: %s\n", error.c_str());
      if (code == 0) code = 1;
    }
  }
  engine::Application::SendQuit();
  engine::PlayerPrefs::Save();
  return code;
}

int WindowRun::Play(engine::frontend::Frontend& frontend) {
  using Clock = std::chrono::steady_clock;
  auto last = Clock::now();
  int ran = 0;
  ScreenTaps taps;
  while (!engine::Application::quitRequested() && (options_.frames <= 0 || ran < options_.frames)) {
    if (frontend.minimized()) {
      // Nothing is shown: wait for the window to come back, the game paused.
      SDL_WaitEventTimeout(nullptr, 100);
      frontend.PumpEvents();
      last = Clock::now();
      continue;
    }
    const auto now = Clock::now();
    const float real = std::chrono::duration<float>(now - last).count();
    last = now;
    // Counted frames are reproducible; a person's run follows the clock
    // (the display's pace), the simulation keeping its fixed step inside.
    const float dt = options_.frames > 0 ? kFixedDelta : std::clamp(real, 1.f / 1000.f, kMaxDelta);
    engine::Application::Step(dt);
    ++ran;
    // Without vsync (a virtual display, a driver that refuses it) frames
    // are paced to 60 a second rather than spinning.
    if (!frontend.window().vsync() && options_.frames <= 0) {
      const float spent = std::chrono::duration<float>(Clock::now() - now).count();
      if (spent < kFixedDelta) SDL_Delay(static_cast<Uint32>((kFixedDelta - spent) * 1000.f));
    }
    taps.AfterFrame();
  }
  return 0;
}

}  // namespace app
