// Cost of one fixed step of a race-sized physics scene: 8 character
// controllers walking (each moved once, as in a frame) among 400 resting
// block bodies and 60 trigger zones, then the Bullet step and the contact
// messages. One iteration is one Application frame of exactly one fixed step.
#include <cmath>
#include <string>

#include <benchmark/benchmark.h>

#include "engine/core/Application.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Rigidbody.h"
#include "engine/testing/World.h"

namespace {

// Walks a circle, with gravity, and counts the trigger messages it hears.
struct CircleWalker : engine::Behaviour {
  float phase = 0.f;
  float vertical = 0.f;
  int triggerMessages = 0;
  void Update() override {
    auto* cc = GetComponent<engine::CharacterController>();
    const float dt = engine::Time::deltaTime();
    const float t = engine::Time::time() * 0.4f + phase;
    vertical = cc->isGrounded() ? -2.f : vertical - 9.81f * dt;
    cc->Move(glm::vec3(std::cos(t) * 6.f, vertical, std::sin(t) * 6.f) * dt);
  }
  void OnTriggerEnter(engine::Collider&) override { ++triggerMessages; }
  void OnTriggerStay(engine::Collider&) override { ++triggerMessages; }
};

engine::GameObject* Box(const std::string& name, glm::vec3 at, glm::vec3 size, bool trigger) {
  auto* g = engine::GameObject::Create(name);
  g->transform()->SetPosition(at);
  auto* b = g->AddComponent<engine::BoxCollider>();
  b->SetSize(size);
  b->SetIsTrigger(trigger);
  return g;
}

void BuildScene(bool kinematicBlocks) {
  Box("floor", {0, -0.5f, 0}, {120, 1, 120}, false);
  // 400 blocks on a 20 x 20 grid, 2 m apart, resting on the floor.
  for (int i = 0; i < 400; ++i) {
    auto* g = Box("block" + std::to_string(i), {-19.f + 2.f * static_cast<float>(i % 20), 0.25f,
                                                -19.f + 2.f * static_cast<float>(i / 20)},
                  {0.5f, 0.5f, 0.5f}, false);
    g->AddComponent<engine::Rigidbody>()->SetIsKinematic(kinematicBlocks);
  }
  // 60 trigger zones in a ring across the walkers' circles.
  for (int i = 0; i < 60; ++i) {
    const float a = 6.2831853f * static_cast<float>(i) / 60.f;
    Box("zone" + std::to_string(i), {std::cos(a) * 12.f, 1.f, std::sin(a) * 12.f}, {1.5f, 2, 1.5f}, true);
  }
  for (int i = 0; i < 8; ++i) {
    const float a = 6.2831853f * static_cast<float>(i) / 8.f;
    auto* g = engine::GameObject::Create("runner" + std::to_string(i));
    g->transform()->SetPosition({std::cos(a) * 10.f, 0.2f, std::sin(a) * 10.f});
    auto* cc = g->AddComponent<engine::CharacterController>();
    cc->SetCenter({0, 1, 0});
    g->AddComponent<CircleWalker>()->phase = a;
  }
}

void Run(benchmark::State& state, bool kinematicBlocks) {
  engine::testing::World world;
  BuildScene(kinematicBlocks);
  const float step = engine::Time::fixedDeltaTime();
  // Let dynamic blocks settle and fall asleep first.
  for (int i = 0; i < 200; ++i) engine::Application::Step(step);
  for (auto _ : state) engine::Application::Step(step);
  int messages = 0;
  for (auto* w : engine::FindObjectsOfType<CircleWalker>()) messages += w->triggerMessages;
  state.counters["trigger_msgs_per_step"] =
      benchmark::Counter(static_cast<double>(messages) / static_cast<double>(200 + state.iterations()));
}

void BM_PhysicsStep_KinematicBlocks(benchmark::State& state) { Run(state, true); }
void BM_PhysicsStep_SleepingDynamicBlocks(benchmark::State& state) { Run(state, false); }

BENCHMARK(BM_PhysicsStep_KinematicBlocks)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PhysicsStep_SleepingDynamicBlocks)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
