#pragma once
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collision.h"
#include "engine/physics/ControllerColliderHit.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"

// Small builders and recorders shared by the physics suites.
namespace physics_test {

inline engine::BoxCollider* Box(const std::string& name, glm::vec3 center, glm::vec3 size, int layer = 0,
                                bool trigger = false) {
  auto* g = engine::GameObject::Create(name);
  g->layer = layer;
  g->transform()->SetPosition(center);
  auto* b = g->AddComponent<engine::BoxCollider>();
  b->SetSize(size);
  b->SetIsTrigger(trigger);
  return b;
}

// A kinematic body with a trigger box: the usual moving trigger, and the
// game's resting block.
inline engine::BoxCollider* KinematicTrigger(const std::string& name, glm::vec3 at, glm::vec3 size = {1, 1, 1}) {
  auto* b = Box(name, at, size, 0, true);
  b->gameObject()->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
  return b;
}

// A 20 x 40 floor with its top at y = 0.
inline engine::BoxCollider* Floor(int layer = 0) { return Box("floor", {0, -0.5f, 10}, {20, 1, 40}, layer); }

// Appends every contact message it hears as "<own name>:<Hook>(<other name>)".
struct Recorder : engine::Behaviour {
  std::vector<std::string>* log = nullptr;
  bool stays = true;
  void Add(const char* hook, const std::string& other) {
    if (log) log->push_back(name() + ":" + hook + "(" + other + ")");
  }
  void OnTriggerEnter(engine::Collider& c) override { Add("TriggerEnter", c.name()); }
  void OnTriggerStay(engine::Collider& c) override {
    if (stays) Add("TriggerStay", c.name());
  }
  void OnTriggerExit(engine::Collider& c) override { Add("TriggerExit", c.name()); }
  void OnCollisionEnter(engine::Collision& c) override { Add("CollisionEnter", c.collider->name()); }
  void OnCollisionStay(engine::Collision& c) override {
    if (stays) Add("CollisionStay", c.collider->name());
  }
  void OnCollisionExit(engine::Collision& c) override { Add("CollisionExit", c.collider->name()); }
  void OnControllerColliderHit(engine::ControllerColliderHit& h) override { Add("ControllerHit", h.collider->name()); }
};

// Walks a controller every frame the way the game's runners do: a flat
// velocity plus gravity that resets while grounded.
struct Walker : engine::Behaviour {
  glm::vec3 velocity{0.f};
  float vertical = 0.f;
  engine::CollisionFlags last = engine::CollisionFlags::None;
  void Update() override {
    auto* cc = GetComponent<engine::CharacterController>();
    const float dt = engine::Time::deltaTime();
    vertical = cc->isGrounded() ? -2.f : vertical - 9.81f * dt;
    last = cc->Move((velocity + glm::vec3(0, vertical, 0)) * dt);
  }
};

inline engine::CharacterController* Runner(const std::string& name, glm::vec3 feet, int layer = 0) {
  auto* g = engine::GameObject::Create(name);
  g->layer = layer;
  g->transform()->SetPosition(feet);
  auto* cc = g->AddComponent<engine::CharacterController>();
  cc->SetCenter({0, 1, 0});
  cc->SetHeight(2);
  cc->SetRadius(0.5f);
  return cc;
}

inline int Count(const std::vector<std::string>& log, const std::string& entry) {
  int n = 0;
  for (auto& l : log) n += l == entry;
  return n;
}

}  // namespace physics_test
