#include <cmath>
#include <set>
#include <vector>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "WindowedGame.h"
#include "engine/core/GameObject.h"
#include "engine/frontend/SceneDraw.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Screen.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GameManager.h"
#include "game/gameplay/world/CollectibleBase.h"
#include "game/core/UIManager.h"
#include "game/gameplay/characters/PlayerMovement.h"
#include "game/gameplay/characters/ColorSelector.h"

namespace frontend_test {
namespace {

using engine::Color;
using engine::frontend::PngFile;

// A lit surface of colour `tint`: the tint scaled by some light, give or take.
bool LooksLike(Color px, Color tint, float tolerance = 0.06f) {
  const glm::vec3 p{px.r, px.g, px.b}, t{tint.r, tint.g, tint.b};
  const float k = glm::dot(p, t) / std::max(glm::dot(t, t), 1e-6f);
  return k > 0.15f && k < 1.2f && glm::length(p - k * t) < tolerance;
}

int CountLike(const PngFile::Image& img, Color tint) {
  int n = 0;
  for (size_t i = 0; i + 3 < img.rgba.size(); i += 4)
    n += LooksLike({img.rgba[i] / 255.f, img.rgba[i + 1] / 255.f, img.rgba[i + 2] / 255.f}, tint, 0.03f) ? 1 : 0;
  return n;
}

int CountDifferent(const PngFile::Image& a, const PngFile::Image& b) {
  int n = 0;
  for (size_t i = 0; i + 3 < a.rgba.size() && i + 3 < b.rgba.size(); i += 4)
    n += (std::abs(a.rgba[i] - b.rgba[i]) + std::abs(a.rgba[i + 1] - b.rgba[i + 1]) +
          std::abs(a.rgba[i + 2] - b.rgba[i + 2])) > 24;
  return n;
}

Kvh::Actions::Movement::PlayerMovement* Player() {
  return engine::FindObjectOfType<Kvh::Actions::Movement::PlayerMovement>();
}

glm::vec2 Centre(const engine::RectTransform* r) { return glm::vec2(r->transform()->position()); }

using WindowPlay = WindowedGame;

// The race started with a click on the start screen, as a player does.
TEST_F(WindowPlay, FirstLevelShowsFloorsPlayerColourAndJoystickAndMovesWithADrag) {
  BootToFirstLevel();
  Step(70);
  MouseDown({640.f, 600.f});
  Step(1);
  MouseUp({640.f, 600.f});
  Step(120);
  const PngFile::Image first = frontend_->Capture();
  ASSERT_EQ(first.width, 1280);
  ASSERT_EQ(first.height, 720);

  // Not blank: a picture, not a cleared screen.
  std::set<uint32_t> colours;
  for (size_t i = 0; i + 3 < first.rgba.size(); i += 4 * 7)
    colours.insert(first.rgba[i] << 16 | first.rgba[i + 1] << 8 | first.rgba[i + 2]);
  EXPECT_GT(colours.size(), 50u);

  // Blocks in the player's colour lie about the floor: a white body under
  // a see-through ghost of the runner's colour.
  auto* player = Player();
  ASSERT_NE(player, nullptr);
  const Color colour = player->GetComponent<Kvh::DataHolders::ColorSelector>()->Color();
  const float a = Kvh::Entity::Collectibles::CollectibleBase::GhostTransparency;
  const Color block{colour.r * a + (1.f - a), colour.g * a + (1.f - a), colour.b * a + (1.f - a)};
  EXPECT_GT(CountLike(first, block), 400) << "no blocks of the player's colour";

  // Where a floor's top lies on screen, the floor is drawn (not the sky).
  const engine::Camera* camera = engine::Camera::main();
  ASSERT_NE(camera, nullptr);
  int floorsSeen = 0, floorsDrawn = 0;
  for (engine::MeshRenderer* r : engine::FindObjectsOfType<engine::MeshRenderer>()) {
    if (r->gameObject()->name() != "Floor") continue;
    const auto* box = r->GetComponent<engine::BoxCollider>();
    ASSERT_NE(box, nullptr);
    const glm::vec3 top = r->transform()->TransformPoint(box->center() + glm::vec3(0.f, box->size().y * 0.5f, 0.f));
    const glm::vec3 s = camera->WorldToScreenPoint(top);
    if (s.z <= 0.f || s.x < 0.f || s.y < 0.f || s.x >= 1280.f || s.y >= 720.f) continue;
    ++floorsSeen;
    floorsDrawn += LooksLike(PixelAt(first, {s.x, s.y}), engine::frontend::SceneDraw::TintOf(*r), 0.1f) ? 1 : 0;
  }
  ASSERT_GT(floorsSeen, 0) << "the camera sees no floor";
  EXPECT_GE(floorsDrawn * 2, floorsSeen) << floorsDrawn << " of " << floorsSeen << " floors drawn where they are";

  // The joystick: its knob drawn over its pad at the bottom.
  auto* stick = player->joystick.get();
  ASSERT_NE(stick, nullptr);
  ASSERT_TRUE(stick->handle && stick->background);
  const glm::vec2 pad = Centre(stick->background.get());
  const Color knob = PixelAt(first, Centre(stick->handle.get()));
  EXPECT_GT(std::min({knob.r, knob.g, knob.b}), 0.75f) << "no knob at " << pad.x << "," << pad.y;
  EXPECT_LT(pad.y, 360.f);

  // Repeated meshes (blocks, steps) share draws.
  const auto& stats = frontend_->lastFrame();
  EXPECT_GT(stats.meshInstances, 5 * stats.drawCalls);

  // A press on the pad grabs the stick; dragging up runs the player
  // forward (up the screen, away from the camera).
  const glm::vec3 before = player->transform()->position();
  MouseDown(pad);
  Step(1);
  EXPECT_TRUE(stick->isDragging());
  for (int i = 1; i <= 20; ++i) {
    MouseMove(pad + glm::vec2(0.f, 5.f * static_cast<float>(i)));
    Step(1);
  }
  Step(39);
  EXPECT_GT(stick->Vertical(), 0.5f);
  EXPECT_NEAR(stick->Horizontal(), 0.f, 0.05f);
  const PngFile::Image second = frontend_->Capture();
  const glm::vec3 moved = player->transform()->position() - before;
  EXPECT_GT(moved.z, 1.f) << "the runner did not run forward";
  EXPECT_LT(std::abs(moved.x), moved.z);
  EXPECT_GT(CountDifferent(first, second), 1280 * 720 / 50);

  MouseUp(pad + glm::vec2(0.f, 100.f));
  Step(2);
  EXPECT_FALSE(stick->isDragging());
  EXPECT_EQ(stick->Vertical(), 0.f);
}

// Content places no button on any screen yet; the start screen's tap is
// what a player clicks first.
TEST_F(WindowPlay, AClickOnTheStartScreenStartsTheRace) {
  BootToFirstLevel();
  Step(90);
  auto* ui = ::UIManager::instance.get();
  ASSERT_NE(ui, nullptr);
  ASSERT_TRUE(ui->startCanvas && ui->startCanvas->activeInHierarchy());
  auto* game = Kvh::Core::GameManager::Instance.get();
  ASSERT_NE(game, nullptr);
  EXPECT_EQ(game->gameState, GameStateMods::Menu);
  const glm::vec2 top{640.f, 600.f};
  MouseDown(top);
  Step(1);
  MouseUp(top);
  Step(1);
  EXPECT_EQ(game->gameState, GameStateMods::InGame);
  EXPECT_FALSE(ui->startCanvas && ui->startCanvas->activeInHierarchy());
}

TEST_F(WindowPlay, ScreenAndCanvasesFollowTheWindowSize) {
  BootToFirstLevel();
  Step(2);
  EXPECT_EQ(engine::Screen::width(), 1280);
  EXPECT_EQ(engine::Screen::height(), 720);
  SDL_SetWindowSize(frontend_->window().sdl(), 800, 600);
  ASSERT_TRUE(world_->StepUntil([] { return engine::Screen::width() == 800; }, 120)) << "the screen kept its size";
  EXPECT_EQ(engine::Screen::height(), 600);
  Step(2);
  auto* stick = Player()->joystick.get();
  EXPECT_NEAR(Centre(stick->background.get()).x, 400.f, 1.f) << "the pad did not stay centred";
  EXPECT_EQ(frontend_->Capture().width, 800);
}

// Losing the window mid-drag is an application pause: the stick lets go
// (it resets on pause) and does not steer on by itself.
TEST_F(WindowPlay, FocusLostOrMinimisedPausesAndLetsGoOfTheStick) {
  const std::pair<Uint8, Uint8> cases[] = {
      {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_GAINED},
      {SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED},
  };
  BootToFirstLevel();
  Step(90);
  auto* stick = Player()->joystick.get();
  const glm::vec2 pad = Centre(stick->background.get());
  for (const auto& [away, back] : cases) {
    SCOPED_TRACE(static_cast<int>(away));
    MouseDown(pad);
    MouseMove(pad + glm::vec2(80.f, 0.f));
    Step(2);
    ASSERT_GT(stick->Horizontal(), 0.5f);
    PushWindowEvent(away);
    Step(1);
    EXPECT_TRUE(frontend_->paused());
    EXPECT_FALSE(stick->isDragging());
    EXPECT_EQ(stick->Horizontal(), 0.f);
    PushWindowEvent(back);
    Step(2);
    EXPECT_FALSE(frontend_->paused());
    // The button's release after coming back lifts nothing new.
    MouseUp(pad);
    Step(2);
    EXPECT_EQ(stick->Horizontal(), 0.f);
  }
}

}  // namespace
}  // namespace frontend_test
