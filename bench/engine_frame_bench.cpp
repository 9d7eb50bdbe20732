// Frame cost of many behaviours with an update hook.
#include <benchmark/benchmark.h>

#include "engine/core/Application.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/testing/World.h"

namespace {
// The hook does a single float addition, so the frame time measured below is nearly all the
// engine's own per-behaviour cost.
struct Spinner : engine::Behaviour {
  float angle = 0;
  void Update() override { angle += 1.f; }
};

void BM_FrameWithUpdatingBehaviours(benchmark::State& state) {
  engine::testing::World world;
  const int count = static_cast<int>(state.range(0));
  for (int i = 0; i < count; ++i) engine::GameObject::Create("spinner")->AddComponent<Spinner>();
  // One untimed frame first, so whatever the first frame after creation costs stays out of the
  // figure.
  world.Step();
  for (auto _ : state) engine::Application::Step(1.f / 60.f);
  // Inverted rate: time over behaviours times iterations, so a 50 us frame of 10000 gives 5 ns
  // each.
  state.counters["ns_per_behaviour"] = benchmark::Counter(
      static_cast<double>(count) * static_cast<double>(state.iterations()),
      benchmark::Counter::kIsRate | benchmark::Counter::kInvert, benchmark::Counter::kIs1000);
}
BENCHMARK(BM_FrameWithUpdatingBehaviours)->Arg(10000)->Unit(benchmark::kMicrosecond);
}  // namespace

BENCHMARK_MAIN();
