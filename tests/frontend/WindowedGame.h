#pragma once
#include <memory>
#include <optional>
#include <string>

#include <SDL.h>
#include <glm/vec2.hpp>
#include <gtest/gtest.h>

#include "app/ScreenTaps.h"
#include "engine/core/Color.h"
#include "engine/frontend/Frontend.h"
#include "engine/frontend/VirtualDisplay.h"
#include "engine/testing/World.h"

namespace frontend_test {

// The game booted in a 1280 x 720 window on Xvfb (started here when there is
// no display), with the screens' taps as the executable has them. Skipped,
// saying why, where no display can be had.
class WindowedGame : public ::testing::Test {
 protected:
  static void SetUpTestSuite();
  static void TearDownTestSuite();
  void SetUp() override;
  void TearDown() override;

  // Boots and steps until the first level has loaded.
  void BootToFirstLevel();
  void Step(int frames = 1);

  // Left-button events as the window system would queue them; positions in
  // engine pixels (from the bottom-left corner).
  void MouseDown(glm::vec2 p);
  void MouseMove(glm::vec2 p);
  void MouseUp(glm::vec2 p);
  void PushWindowEvent(Uint8 event);

  // The pixel at an engine position of a capture (rows top first).
  static engine::Color PixelAt(const engine::frontend::PngFile::Image& img, glm::vec2 p);

  static inline std::unique_ptr<engine::frontend::VirtualDisplay> display_;
  std::optional<engine::testing::World> world_;
  std::unique_ptr<engine::frontend::Frontend> frontend_;
  app::ScreenTaps taps_;

 private:
  void PushMouse(Uint32 type, glm::vec2 p);
};

}  // namespace frontend_test
