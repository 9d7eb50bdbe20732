#pragma once
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <glm/vec3.hpp>

#include "content/Content.h"
#include "content/templates/Runners.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/physics/CharacterController.h"
#include "engine/core/Settings.h"
#include "engine/core/Template.h"
#include "engine/testing/World.h"
#include "game/gameplay/characters/AIHackHandler.h"
#include "game/gameplay/characters/ActionController.h"
#include "game/core/SaveSystem.h"
#include "game/results/EndStageHolder.h"
#include "game/results/LevelEndBehaviourBase.h"
#include "game/results/EndCanvas.h"
#include "game/results/LossObjectHandler.h"
#include "game/results/PlayerLevelEndBehaviour.h"
#include "game/results/StandingHolder.h"
#include "game/results/WinLoseController.h"
#include "game/results/WinObjectHandler.h"
#include "game/ui/PlayerCanvasHandler.h"
#include "platform/Journal.h"

// A level scene (with its end canvas and the canvas's two panels), the
// runners' root and runners from the game's templates placed along the track.
struct ResultsTest : ::testing::Test {
  engine::testing::World world{engine::testing::WorldOptions{.contentDir = content::ContentDir()}};
  engine::GameObject* root = nullptr;
  EndCanvas* canvas = nullptr;

  virtual int SceneIndex() const { return 1; }

  void SetUp() override {
    content::RegisterAll();
    LoadLevelScene(SceneIndex());
    // The level scene's own end screen, with its win and loss panels.
    canvas = EndCanvas::instance.get();
    ASSERT_NE(canvas, nullptr);
    ASSERT_NE(canvas->GetComponentInChildren<WinObjectHandler>(true), nullptr);
    ASSERT_NE(canvas->GetComponentInChildren<LossObjectHandler>(true), nullptr);
    root = engine::GameObject::Create("Runners");
    root->AddComponent<Kvh::Controllers::Playables::AIHackHandler>();
    // Switched off: its first run would take two of the tests' AIs out.
    root->GetComponent<Kvh::Controllers::Playables::AIHackHandler>()->SetEnabled(false);
  }

  void LoadLevelScene(int index) {
    engine::SceneManager::LoadScene(index);
    world.Step(2);
  }

  // A runner at track position z; with a nickname it carries a name tag.
  engine::GameObject* Runner(bool player, float z, const std::string& nick) {
    auto* g = engine::Instantiate(
        engine::Template::Find(player ? content::templates::kPlayerRunner : content::templates::kAIRunner),
        root->transform());
    g->transform()->SetPosition({0, 0, z});
    // The templates' runners carry a tag: it shows the nickname, or goes.
    auto* tag = g->GetComponentInChildren<PlayerCanvasHandler>(true);
    if (!tag) tag = engine::GameObject::Create("NameTag", g->transform())->AddComponent<PlayerCanvasHandler>();
    if (nick.empty())
      engine::DestroyImmediate(tag->gameObject());
    else
      tag->Nick = nick;
    return g;
  }

  static void LevelCallbackFrames(int frames) {
    engine::Settings::Set("platform.publisher.levelCallbackFrames", frames);
  }
  static int Count(const char* service, const char* call) { return platform::Journal::Count(service, call); }
};

// The first theme scene as the game builds it at level 0: arena "1" with its
// runners, its end stage and the camera rig. Runners are moved as their own
// movement moves them, through their character controllers; where a test
// needs one somewhere else on the track it is put there as revive does.
struct ArenaFinishTest : ::testing::Test {
  engine::testing::World world{engine::testing::WorldOptions{.contentDir = content::ContentDir()}};
  engine::Transform* endStage = nullptr;  // the arena's end stage
  engine::GameObject* finish = nullptr;   // the finish placed on it
  engine::GameObject* player = nullptr;
  std::vector<engine::GameObject*> ais;   // those left in the race

  void SetUp() override {
    content::RegisterAll();
    Kvh::Save::SaveSystem::SetLevel(0);
    auto load = engine::SceneManager::LoadSceneAsync(1);
    ASSERT_TRUE(load);
    ASSERT_TRUE(world.StepUntil([&] { return load->isDone(); }, 10));
    world.StepSeconds(0.5f);
    auto* holder = engine::FindObjectOfType<Kvh::Entity::Environment::LevelEnd::EndStageHolder>();
    ASSERT_NE(holder, nullptr) << "the arena places its end stage with the finish";
    finish = holder->gameObject();
    endStage = finish->transform()->parent();
    ASSERT_NE(endStage, nullptr);
    auto* root = Kvh::Controllers::Playables::AIHackHandler::Transform.get();
    ASSERT_NE(root, nullptr);
    player = root->GetChild(0)->gameObject();
    for (int i = 1; i < root->childCount(); ++i)
      if (root->GetChild(i)->gameObject()->activeInHierarchy()) ais.push_back(root->GetChild(i)->gameObject());
    ASSERT_FALSE(ais.empty());
  }

  // A point given in the end stage's space (the stair's foot at the origin,
  // the track along +z).
  glm::vec3 At(glm::vec3 local) const { return endStage->TransformPoint(local); }
  glm::vec3 Local(engine::GameObject* g) const { return endStage->InverseTransformPoint(g->transform()->position()); }

  static void Place(engine::GameObject* runner, glm::vec3 world) {
    auto* cc = runner->GetComponent<engine::CharacterController>();
    cc->SetEnabled(false);
    runner->transform()->SetPosition(world);
    cc->SetEnabled(true);
  }
  void PlaceAt(engine::GameObject* runner, glm::vec3 local) { Place(runner, At(local)); }

  // Walks the runner along the end stage's `way` at free-movement speed (0.2
  // a frame at 60 fps), pulled down as gravity would, until `done` holds or
  // `seconds` pass; false if it never held.
  bool Walk(engine::GameObject* runner, glm::vec3 way, const std::function<bool()>& done, float seconds = 5.f) {
    auto* cc = runner->GetComponent<engine::CharacterController>();
    const glm::vec3 step = endStage->TransformDirection(way) * 12.f + glm::vec3(0.f, -9.f, 0.f);
    for (float t = 0.f; t < seconds; t += world.dt()) {
      if (done()) return true;
      if (cc->enabled() && runner->activeInHierarchy()) cc->Move(step * world.dt());
      world.Step();
    }
    return done();
  }
};
