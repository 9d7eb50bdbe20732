// Cost of a race frame (runners, blocks, triggers, AI, the autoplay's
// brain on the player) and the speed of a headless autoplay run.
#include <chrono>

#include <benchmark/benchmark.h>

#include "app/Autoplay.h"
#include "content/Content.h"
#include "engine/core/Application.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Settings.h"
#include "engine/core/Time.h"
#include "engine/testing/World.h"
#include "game/core/GameManager.h"

namespace {

engine::testing::WorldOptions Options() { return engine::testing::WorldOptions{.contentDir = content::ContentDir()}; }

// One frame of a running race, in microseconds per frame.
void BM_RaceFrame(benchmark::State& state) {
  engine::testing::World world(Options());
  content::RegisterAll();
  engine::Settings::Set("probe.url", "");
  engine::SceneManager::LoadScene(0);
  world.StepUntil([] { return engine::SceneManager::ActiveIndex() > 0 && !engine::SceneManager::LoadPending(); }, 6000);
  world.StepSeconds(1.f);
  app::Autoplay::TakeControls();
  Kvh::Core::GameManager::StartGame();
  for (auto _ : state) {
    world.Step();
  }
  state.counters["us_per_frame"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                      benchmark::Counter::kIsRate | benchmark::Counter::kInvert,
                                                      benchmark::Counter::kIs1000);
}
// The same stretch of race every time: the first 25 s after the start.
BENCHMARK(BM_RaceFrame)->Unit(benchmark::kMicrosecond)->Iterations(1500);

// A whole headless level from boot: simulated seconds per wall second.
void BM_HeadlessLevel(benchmark::State& state) {
  double simulated = 0, wall = 0;
  for (auto _ : state) {
    engine::testing::World world(Options());
    content::RegisterAll();
    engine::Settings::Set("probe.url", "");
    app::Autoplay autoplay(app::Autoplay::Options{.levels = 1, .maxRaceSeconds = 120.f});
    const auto t0 = std::chrono::steady_clock::now();
    autoplay.Run();
    wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    simulated += engine::Time::time();
  }
  state.counters["sim_s_per_wall_s"] = simulated / wall;
}
BENCHMARK(BM_HeadlessLevel)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace

BENCHMARK_MAIN();
