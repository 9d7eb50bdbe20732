// The speed figures bench/figures.sh tabulates: a floor of plain virtual
// calls to measure the rest against, the frame cost of resting blocks, and
// the frame cost of the whole first race of seed 1.
#include <chrono>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "app/Autoplay.h"
#include "content/Content.h"
#include "content/templates/Blocks.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/testing/World.h"
#include "game/core/GameManager.h"

// Outside the anonymous namespace so the compiler cannot see every override
// and turn the calls into direct ones (see also bench/CMakeLists.txt).
struct FloorCallee {
  virtual ~FloorCallee() = default;
  virtual void Tick() = 0;
};
struct FloorCounter : FloorCallee {
  long count = 0;
  void Tick() override { ++count; }
};

namespace {

constexpr int kFloorCalls = 10000;

// 10,000 virtual calls, each to its own heap object through a base pointer:
// what a frame of 10,000 updating behaviours cannot beat.
void BM_FloorVirtualCalls(benchmark::State& state) {
  std::vector<std::unique_ptr<FloorCallee>> objects;
  objects.reserve(kFloorCalls);
  for (int i = 0; i < kFloorCalls; ++i) objects.push_back(std::make_unique<FloorCounter>());
  for (auto _ : state) {
    for (auto& o : objects) o->Tick();
    benchmark::ClobberMemory();
  }
  long total = 0;
  for (auto& o : objects) total += static_cast<FloorCounter&>(*o).count;
  benchmark::DoNotOptimize(total);
  state.counters["ns_per_call"] = benchmark::Counter(
      static_cast<double>(kFloorCalls) * static_cast<double>(state.iterations()),
      benchmark::Counter::kIsRate | benchmark::Counter::kInvert, benchmark::Counter::kIs1000);
}
BENCHMARK(BM_FloorVirtualCalls)->Unit(benchmark::kMicrosecond);

engine::testing::WorldOptions Options() { return engine::testing::WorldOptions{.contentDir = content::ContentDir()}; }

// One frame of a scene of N of the game's blocks resting on a static floor.
void BM_RestingBlocks(benchmark::State& state) {
  engine::testing::World world(Options());
  content::RegisterAll();
  auto* floor = engine::GameObject::Create("floor");
  floor->transform()->SetPosition({0, -0.5f, 0});
  floor->AddComponent<engine::BoxCollider>()->SetSize({200, 1, 200});
  const engine::Template block = engine::Template::Find(content::templates::kMainCollectible);
  const int count = static_cast<int>(state.range(0));
  // A square grid, 1.5 m apart so the blocks' wide trigger boxes (1.1 m)
  // do not touch; the pivot is on the top face, 0.35 up.
  constexpr int kRow = 64;
  constexpr float kGap = 1.5f;
  for (int i = 0; i < count; ++i) {
    const glm::vec3 at{kGap * (static_cast<float>(i % kRow) - kRow / 2.f), 0.35f,
                       kGap * (static_cast<float>(i / kRow) - kRow / 2.f)};
    engine::Instantiate(block, at, glm::quat(1, 0, 0, 0));
  }
  // The spawn animations and the first physics steps are over by then.
  world.StepSeconds(3.f);
  for (auto _ : state) engine::Application::Step(world.dt());
}
BENCHMARK(BM_RestingBlocks)->Arg(0)->Arg(4000)->Unit(benchmark::kMicrosecond);

// The first race of seed 1 as the autoplay plays it, from the start to the
// level end: always the same frames, so one pass and no adaptive count.
void BM_FirstRaceSeed1(benchmark::State& state) {
  long frames = 0;
  double wall = 0;
  float gameSeconds = 0;
  bool ended = false;
  for (auto _ : state) {
    engine::testing::World world(Options());
    content::RegisterAll();
    app::Autoplay autoplay(app::Autoplay::Options{.levels = 1});
    long startFrame = -1, endFrame = -1;
    std::chrono::steady_clock::time_point t0, t1;
    const auto token = Kvh::Core::GameManager::Playable.Add([&] {
      if (startFrame >= 0) return;
      startFrame = autoplay.frames();
      t0 = std::chrono::steady_clock::now();
    });
    autoplay.Run([&](const app::LevelReport& r) {
      t1 = std::chrono::steady_clock::now();
      endFrame = autoplay.frames();
      gameSeconds = r.seconds;
      ended = r.result != "unfinished";
    });
    Kvh::Core::GameManager::Playable.Remove(token);
    if (startFrame < 0 || endFrame <= startFrame) {
      state.SkipWithError("the first race never started or ended");
      return;
    }
    frames = endFrame - startFrame;
    wall = std::chrono::duration<double>(t1 - t0).count();
    state.SetIterationTime(wall);
  }
  if (!ended) state.SkipWithError("the first race was given up");
  state.counters["frames"] = static_cast<double>(frames);
  state.counters["game_s"] = gameSeconds;
  // Rate counters divide by CPU time, which would count the boot: by hand.
  state.counters["us_per_frame"] = wall * 1e6 / static_cast<double>(frames);
}
BENCHMARK(BM_FirstRaceSeed1)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
