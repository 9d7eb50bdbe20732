/*
 * Checks that scene loads are deferred to a later frame, what they replace and in which order
 * objects are told. SetUp registers two scenes as build functions, which run when a load is
 * carried out by world.Step. Recorder components write their lifecycle calls to one static log,
 * which is how the tests see the order across objects.
 */
#include <gtest/gtest.h>

#include "Recorder.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/testing/World.h"

using engine::GameObject;
using engine::SceneManager;

namespace {
struct SceneTest : ::testing::Test {
  engine::testing::World world;
  void SetUp() override {
    // The log is static and outlives a single test, so entries from an earlier one have to go
    // first.
    Recorder::log.clear();
    SceneManager::RegisterScene(0, "Boot", [](engine::Scene) {
      auto* keep = GameObject::Create("Keeper");
      keep->AddComponent<Recorder>("keeper");
      engine::DontDestroyOnLoad(keep);
      GameObject::Create("BootOnly")->AddComponent<Recorder>("boot");
    });
    SceneManager::RegisterScene(1, "Level", [](engine::Scene) {
      GameObject::Create("LevelObject")->AddComponent<Recorder>("level");
    });
  }
};
}  // namespace

TEST_F(SceneTest, LoadReplacesObjectsOnALaterFrameAndKeepsKeptOnes) {
  std::vector<std::string> loaded;
  SceneManager::sceneLoaded.Add([&](engine::Scene s, engine::LoadSceneMode) {
    loaded.push_back(s.name());
    // Written to the recorders' own log so that the notice can be placed among the lifecycle
    // calls.
    Recorder::log.push_back("sceneLoaded:" + s.name());
  });
  auto op = SceneManager::LoadSceneAsync(0);
  ASSERT_TRUE(op);
  EXPECT_FALSE(op->isDone());
  world.Step();
  EXPECT_TRUE(op->isDone());
  EXPECT_EQ(SceneManager::ActiveIndex(), 0);
  ASSERT_NE(GameObject::Find("BootOnly"), nullptr);

  Recorder::log.clear();
  SceneManager::LoadScene("Level");
  EXPECT_EQ(SceneManager::ActiveIndex(), 0);  // not before the next frame
  world.Step();
  EXPECT_EQ(SceneManager::ActiveIndex(), 1);
  EXPECT_EQ(GameObject::Find("BootOnly"), nullptr);
  EXPECT_NE(GameObject::Find("Keeper"), nullptr);
  EXPECT_NE(GameObject::Find("LevelObject"), nullptr);
  EXPECT_EQ(loaded, (std::vector<std::string>{"Boot", "Level"}));
  // Old objects go before new ones wake; the loaded notice comes before Start.
  std::vector<std::string> head(Recorder::log.begin(), Recorder::log.begin() + 6);
  EXPECT_EQ(head, (std::vector<std::string>{"boot.OnDisable", "boot.OnDestroy", "level.Awake", "level.OnEnable",
                                            "sceneLoaded:Level", "level.Start"}));
}

TEST_F(SceneTest, UnknownSceneIsAnErrorAndNothingChanges) {
  EXPECT_EQ(SceneManager::LoadSceneAsync(42), nullptr);
  EXPECT_EQ(SceneManager::LoadSceneAsync("Nowhere"), nullptr);
  EXPECT_TRUE(engine::Log::Contains("Nowhere"));
  // A refused load must not stay queued for the next frame.
  EXPECT_FALSE(SceneManager::LoadPending());
}

TEST_F(SceneTest, RootOrderAndSiblingIndexInScene) {
  SceneManager::LoadScene(1);
  world.Step();
  auto* a = GameObject::Create("a");
  auto* b = GameObject::Create("b");
  b->transform()->SetSiblingIndex(0);
  auto roots = SceneManager::GetActiveScene().GetRootGameObjects();
  ASSERT_EQ(roots.size(), 3u);
  EXPECT_EQ(roots[0], b);
  // The roots were LevelObject, a, b. Moving b to 0 gives b, LevelObject, a, so a ends up at 2.
  EXPECT_EQ(a->transform()->GetSiblingIndex(), 2);
}
