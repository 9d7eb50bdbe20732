// Frame time of the window front end at 1280 x 720 on Mesa's software
// renderer under Xvfb (started here when there is no display): the first
// race a few seconds in, drawn again and again (draw only) and played on
// (a whole frame: simulation, draw and swap).
#include <cstdio>
#include <memory>
#include <optional>

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include "app/ScreenTaps.h"
#include "content/Content.h"
#include "engine/core/Application.h"
#include "engine/core/SceneManager.h"
#include "engine/frontend/Frontend.h"
#include "engine/frontend/VirtualDisplay.h"
#include "engine/testing/World.h"
#include "game/core/GameManager.h"
#include "game/core/UIManager.h"

namespace {

struct Race {
  std::unique_ptr<engine::frontend::VirtualDisplay> display;
  std::optional<engine::testing::World> world;
  std::unique_ptr<engine::frontend::Frontend> frontend;
};

void Start(Race& race) {
  race.display = std::make_unique<engine::frontend::VirtualDisplay>(1280, 720);
  if (!race.display->available()) return;
  race.world.emplace(engine::testing::WorldOptions{.seed = 1, .contentDir = content::ContentDir()});
  content::RegisterAll();
  race.frontend = std::make_unique<engine::frontend::Frontend>(
      engine::frontend::Window::Options{.width = 1280, .height = 720, .vsync = false});
  engine::SceneManager::LoadScene(0);
  race.world->StepUntil([] { return engine::SceneManager::ActiveIndex() > 0 && !engine::SceneManager::LoadPending(); });
  race.world->Step(90);
  if (auto* ui = ::UIManager::instance.get()) ui->StartToGameCanvas();
  Kvh::Core::GameManager::StartGame();
  race.world->Step(180);
  std::fprintf(stderr, "window bench on %s (%s)\n", race.display->name().c_str(),
               race.frontend->window().renderer().c_str());
}

// Booted once for both benchmarks.
Race& TheRace() {
  static Race race;
  static const bool started = (Start(race), true);
  (void)started;
  return race;
}

void Counters(benchmark::State& state, const engine::frontend::FrameStats& s) {
  state.counters["draw_calls"] = s.drawCalls;
  state.counters["instances"] = s.meshInstances;
}

void BM_WindowDraw(benchmark::State& state) {
  Race& race = TheRace();
  if (!race.frontend) {
    state.SkipWithError(race.display->error().c_str());
    return;
  }
  for (auto _ : state) {
    race.frontend->Draw();
    glFinish();
  }
  Counters(state, race.frontend->lastFrame());
}
BENCHMARK(BM_WindowDraw)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_WindowFrame(benchmark::State& state) {
  Race& race = TheRace();
  if (!race.frontend) {
    state.SkipWithError(race.display->error().c_str());
    return;
  }
  for (auto _ : state) race.world->Step();
  Counters(state, race.frontend->lastFrame());
}
BENCHMARK(BM_WindowFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
