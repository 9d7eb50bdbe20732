#pragma once
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <glm/vec3.hpp>

#include "content/Content.h"
#include "content/templates/Runners.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Settings.h"
#include "engine/core/Template.h"
#include "engine/testing/World.h"
#include "game/gameplay/characters/AIHackHandler.h"
#include "game/gameplay/characters/ActionController.h"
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
  }

  // Class-wide state outlives the engine; test handlers capture locals.
  void TearDown() override {
    Kvh::Controllers::UI::WinLoseController::OnLevelFinish.Clear();
    Kvh::Controllers::UI::WinLoseController::OnLevelFinishAs.Clear();
    Kvh::Controllers::UI::WinLoseController::characters.clear();
    Kvh::Entity::Environment::LevelEnd::StandingHolder::OnStandigeActivated.Clear();
    Kvh::Entity::Environment::LevelEnd::StandingHolder::CastleStageStart.Clear();
    Kvh::Entity::Environment::LevelEnd::StandingHolder::OnLevelFinishWinner.Clear();
    Kvh::Entity::Environment::LevelEnd::PlayerLevelEndBehaviour::OnTouchEndCube.Clear();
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
    if (!nick.empty()) engine::GameObject::Create("NameTag", g->transform())->AddComponent<PlayerCanvasHandler>()->Nick = nick;
    return g;
  }

  static void LevelCallbackFrames(int frames) {
    engine::Settings::Set("platform.publisher.levelCallbackFrames", frames);
  }
  static int Count(const char* service, const char* call) { return platform::Journal::Count(service, call); }
};
