/*
 * Checks that what one run leaves behind does not reach the next, whether the run ends by Restart,
 * by Shutdown or with its World. It covers registered content, class-wide values, the log and the
 * content root. The faked wall clock is the exception: it survives a Restart and ends with the
 * World.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "engine/assets/Addressables.h"
#include "engine/core/Files.h"
#include "engine/core/GameObject.h"
#include "engine/core/JsonReader.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/RunReset.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Template.h"
#include "engine/core/WallClock.h"
#include "engine/testing/World.h"

using engine::Application;
using engine::testing::World;

namespace {

struct Piece {};
struct Plain : engine::DataAsset {
  void FromJson(const engine::JsonReader&) override {}
};

// What one run registers: content the next run must register again itself.
struct Registration {
  const char* what;
  std::function<void()> add;
  std::function<bool()> present;
};

// Each row pairs a way to register something with a way to detect it, and one test runs them all.
// The scene row looks by index and by name, so a leftover in either lookup counts as present.
const Registration kRegistrations[] = {
    {"template",
     [] { engine::Template::Register("Test/Kept", [](engine::Transform* p) { return engine::GameObject::Create("k", p); }); },
     [] { return engine::Template::Exists("Test/Kept"); }},
    {"scene", [] { engine::SceneManager::RegisterScene(42, "Kept", [](engine::Scene) {}); },
     [] { return engine::SceneManager::IsRegistered(42) || engine::SceneManager::IsRegistered("Kept"); }},
    {"addressable factory", [] { engine::Addressables::Register<Piece>("Test/Kept", [] { return std::make_shared<Piece>(); }); },
     [] {
       // Presence is tested by loading: CompleteAll finishes the load without a frame, and a null
       // result means no factory answered.
       auto load = engine::Addressables::LoadAssetAsync<Piece>("Test/Kept");
       engine::Addressables::CompleteAll();
       return load.Result() != nullptr;
     }},
};

// A class-wide value of the kind game code keeps, with its reset.
int classWide = 0;
const engine::RunReset kClassWideReset{"test.classWide", [] { classWide = 0; }};

}  // namespace

TEST(EngineReset, WhatARunRegistersIsGoneInTheNextRun) {
  for (const auto& r : kRegistrations) {
    SCOPED_TRACE(r.what);
    {
      World world;
      r.add();
      EXPECT_TRUE(r.present());
      world.Restart();  // a game restart in the same process
      EXPECT_FALSE(r.present());
      // Registered again so that the check below covers the end of a World as well, not just
      // Restart.
      r.add();
    }
    World next;  // the next test
    EXPECT_FALSE(r.present());
  }
}

TEST(EngineReset, ClassWideStateIsResetAtShutdownAndWhenARunStartsAfterCodeRanWithoutOne) {
  {
    World world;
    classWide = 7;
    // Called while the World is still in scope, so the reset is seen before its destructor runs.
    Application::Shutdown();
    EXPECT_EQ(classWide, 0);
  }
  // No shutdown follows this write, so only the start of the next run can clear it.
  classWide = 9;  // no engine running
  World world;
  EXPECT_EQ(classWide, 0);
}

TEST(EngineReset, ARunStartsWithAnEmptyLogAndReportsItsOwnContentErrors) {
  World world;
  const std::string root = engine::Files::Join(world.dataDir(), "content");
  const std::string folder = engine::Files::Join(root, "resources");
  ASSERT_TRUE(engine::Files::EnsureDirectory(folder));
  // A lone brace is incomplete JSON, so loading it throws.
  ASSERT_TRUE(engine::Files::WriteAtomic(engine::Files::Join(folder, "Broken.json"), "{"));
  const auto loadBroken = [&] {
    // Set on each call because a restart puts the root back to "content".
    engine::Resources::SetContentRoot(root);
    EXPECT_THROW(engine::Resources::Load<Plain>("Broken"), engine::ContentError);
    return engine::Log::Count("Broken");
  };
  EXPECT_EQ(loadBroken(), 1);
  world.Restart();
  EXPECT_EQ(engine::Log::Count("Broken"), 0);
  EXPECT_EQ(engine::Resources::ContentRoot(), "content");
  // The same error in a new run is that run's first, so it is logged.
  EXPECT_EQ(loadBroken(), 1);
}

TEST(EngineReset, TheTestsFakeClockEndsWithTheTest) {
  const auto pinned = std::chrono::sys_days{std::chrono::year{2020} / 1 / 1};
  {
    World world;
    engine::WallClock::Set(pinned);
    world.Restart();  // the device clock outlives a game restart
    EXPECT_EQ(engine::WallClock::UtcNow(), pinned);
  }
  // The year's margin makes a clock still pinned to 2020 fail clearly.
  EXPECT_GT(engine::WallClock::UtcNow(), pinned + std::chrono::days(365));
}
