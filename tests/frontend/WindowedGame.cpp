/*
 * Runs the game in a real window for tests and feeds it input through SDL's event queue. The suite
 * shares one virtual display, while each test gets its own world and frontend. Pushed events only
 * wait in the queue, so a test steps the world after them before checking their effect.
 */
#include "WindowedGame.h"

#include <algorithm>

#include "content/Content.h"
#include "engine/core/SceneManager.h"
#include "game/ui/LoadingScreenCanvas.h"

namespace frontend_test {

void WindowedGame::SetUpTestSuite() { display_ = std::make_unique<engine::frontend::VirtualDisplay>(1280, 720); }

void WindowedGame::TearDownTestSuite() { display_.reset(); }

void WindowedGame::SetUp() {
  // The skip returns from here and the test body does not run. TearDown still does, and resetting
  // the empty members is harmless.
  if (!display_->available()) GTEST_SKIP() << "no window to test in: " << display_->error();
  world_.emplace(engine::testing::WorldOptions{.seed = 1, .contentDir = content::ContentDir()});
  content::RegisterAll();
  try {
    frontend_ = std::make_unique<engine::frontend::Frontend>(engine::frontend::Window::Options{.width = 1280, .height = 720});
  } catch (const std::exception& e) {
    FAIL() << "display " << display_->name() << " is there but the window is not: " << e.what();
  }
}

void WindowedGame::TearDown() {
  // The frontend goes before the world, the reverse of the order in SetUp.
  frontend_.reset();
  world_.reset();
}

void WindowedGame::BootToFirstLevel() {
  engine::SceneManager::LoadScene(0);
  // An active index above 0 is not enough while a load is still pending. A failed ASSERT leaves
  // only this function, not the test that called it.
  ASSERT_TRUE(world_->StepUntil(
      [] { return engine::SceneManager::ActiveIndex() > 0 && !engine::SceneManager::LoadPending(); }, 60 * 60))
      << "the boot never reached a level";
  // A player sees the level once its loading screen is gone.
  ASSERT_TRUE(world_->StepUntil([] { return !Kvh::UI::LoadingScreenCanvas::AnyOnScreen(); }, 60 * 60))
      << "the loading screen never hid";
}

void WindowedGame::Step(int frames) {
  for (int i = 0; i < frames; ++i) {
    world_->Step();
    taps_.AfterFrame();
  }
}

// Converts engine pixels, counted from the bottom, to window coordinates, counted from the top,
// and scales them where the drawable and window sizes differ. With a 2560 x 1440 drawable in a
// 1280 x 720 window, (640, 600) becomes (320, 420).
void WindowedGame::PushMouse(Uint32 type, glm::vec2 p) {
  const glm::ivec2 win = frontend_->window().size(), px = frontend_->window().drawableSize();
  SDL_Event e{};
  e.type = type;
  const int x = static_cast<int>(p.x * static_cast<float>(win.x) / static_cast<float>(px.x));
  const int y = static_cast<int>((static_cast<float>(px.y) - p.y) * static_cast<float>(win.y) / static_cast<float>(px.y));
  if (type == SDL_MOUSEMOTION) {
    e.motion.windowID = frontend_->window().id();
    e.motion.x = x;
    e.motion.y = y;
    // Marks the left button as held during the motion, as in a drag.
    e.motion.state = SDL_BUTTON_LMASK;
  } else {
    e.button.windowID = frontend_->window().id();
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = 1;
    e.button.x = x;
    e.button.y = y;
  }
  ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
}

void WindowedGame::MouseDown(glm::vec2 p) { PushMouse(SDL_MOUSEBUTTONDOWN, p); }
void WindowedGame::MouseMove(glm::vec2 p) { PushMouse(SDL_MOUSEMOTION, p); }
void WindowedGame::MouseUp(glm::vec2 p) { PushMouse(SDL_MOUSEBUTTONUP, p); }

void WindowedGame::PushWindowEvent(Uint8 event) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.windowID = frontend_->window().id();
  e.window.event = event;
  ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
}

engine::Color WindowedGame::PixelAt(const engine::frontend::PngFile::Image& img, glm::vec2 p) {
  const int x = std::clamp(static_cast<int>(p.x), 0, img.width - 1);
  // Flips y because row 0 is the top: in a 720-high image, y 600 reads row 119. Positions outside
  // read the nearest edge pixel, so the image must not be empty.
  const int y = std::clamp(img.height - 1 - static_cast<int>(p.y), 0, img.height - 1);
  const uint8_t* px = &img.rgba[(static_cast<size_t>(y) * static_cast<size_t>(img.width) + static_cast<size_t>(x)) * 4];
  return {px[0] / 255.f, px[1] / 255.f, px[2] / 255.f, px[3] / 255.f};
}

}  // namespace frontend_test
