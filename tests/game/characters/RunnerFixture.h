#pragma once
#include <string>

#include <gtest/gtest.h>
#include <glm/vec3.hpp>

#include "content/Content.h"
#include "content/Layers.h"
#include "content/templates/Runners.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/physics/BoxCollider.h"
#include "engine/testing/World.h"
#include "game/core/GameManager.h"

// A fresh engine with the game's content registered, and small builders for
// a flat stage and runners made from the game's templates.
struct RunnerTest : ::testing::Test {
  engine::testing::World world{engine::testing::WorldOptions{.contentDir = content::ContentDir()}};

  void SetUp() override { content::RegisterAll(); }

  static engine::BoxCollider* Box(const std::string& name, glm::vec3 center, glm::vec3 size,
                                  int layer = content::kGroundLayer) {
    auto* g = engine::GameObject::Create(name);
    g->layer = layer;
    g->transform()->SetPosition(center);
    auto* b = g->AddComponent<engine::BoxCollider>();
    b->SetSize(size);
    return b;
  }
  // A 40 x 40 floor whose top is at y = 0.
  static engine::BoxCollider* Floor() { return Box("floor", {0, -0.5f, 0}, {40, 1, 40}); }

  static engine::GameObject* Spawn(const char* path, glm::vec3 position = {0, 0, 0},
                                   engine::Transform* parent = nullptr) {
    engine::GameObject* g = engine::Instantiate(engine::Template::Find(path), parent);
    if (g) g->transform()->SetPosition(position);
    return g;
  }
  static void StartRace() { Kvh::Core::GameManager::StartGame(); }
};
