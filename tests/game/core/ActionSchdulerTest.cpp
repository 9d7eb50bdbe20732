/*
 * Hands fake actions to one scheduler component and checks which action it ends up running, in
 * what order it cancels and starts, and when it does nothing. The fixture puts two actions of one
 * type and one of another on the scheduler's own object, and a fourth action on a separate object.
 * The fakes write their start and cancel calls to a shared log, which the tests compare with the
 * scheduler's current action. SetUp empties that log, so each test sees its own calls only.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/testing/World.h"
#include "game/core/ActionSchduler.h"

using Kvh::Core::ActionSchduler;
using Kvh::Core::ActionType;
using Kvh::Core::IAction;

namespace {
// One log for all fakes, so a test can check the order of calls across actions and not just that
// they happened.
std::vector<std::string> calls;

struct FakeAction : engine::Behaviour, IAction {
  FakeAction(std::string id_, ActionType t) : id(std::move(id_)), type(t) {}
  std::string id;
  ActionType type;
  bool running = false;
  ActionType Type() const override { return type; }
  bool Activated() const override { return running; }
  void StartAction() override {
    running = true;
    calls.push_back("start " + id);
  }
  void CancelAction() override {
    running = false;
    calls.push_back("cancel " + id);
  }
};

struct ActionSchdulerTest : ::testing::Test {
  engine::testing::World world;
  ActionSchduler* scheduler = nullptr;
  FakeAction* free1 = nullptr;
  FakeAction* free2 = nullptr;  // a second action of the same type: never the one started
  FakeAction* path = nullptr;
  FakeAction* foreign = nullptr;  // on another object

  void SetUp() override {
    calls.clear();
    engine::BuildScope([&] {
      auto* g = engine::GameObject::Create("runner");
      // The scheduler is added between the actions, so gathering has to find components on both
      // sides of it.
      free1 = g->AddComponent<FakeAction>("free1", ActionType::FreeMovement);
      scheduler = g->AddComponent<ActionSchduler>();
      free2 = g->AddComponent<FakeAction>("free2", ActionType::FreeMovement);
      path = g->AddComponent<FakeAction>("path", ActionType::PathFollowMovement);
      auto* other = engine::GameObject::Create("other");
      foreign = other->AddComponent<FakeAction>("foreign", ActionType::PathFollowMovement);
    });
  }
};
}  // namespace

TEST_F(ActionSchdulerTest, GathersEveryActionOfItsObjectInComponentOrder) {
  // Three, not four: the action on the other object is left out.
  ASSERT_EQ(scheduler->actions.size(), 3u);
  EXPECT_EQ(scheduler->actions[0].get(), free1);
  EXPECT_EQ(scheduler->actions[2].get(), path);
}

TEST_F(ActionSchdulerTest, StartSwitchesTypesAndAlwaysStartsItsOwnFirstActionOfTheType) {
  scheduler->StartAction(free2);
  EXPECT_EQ(scheduler->CurrentAction(), free1);
  scheduler->StartAction(foreign);  // selects the path type; the own path action runs
  EXPECT_EQ(scheduler->CurrentAction(), path);
  EXPECT_EQ(calls, (std::vector<std::string>{"start free1", "cancel free1", "start path"}));
}

TEST_F(ActionSchdulerTest, RestartingTheRunningInstanceDoesNothingButAnotherInstanceRestarts) {
  scheduler->StartAction(free1);
  calls.clear();
  scheduler->StartAction(free1);
  EXPECT_TRUE(calls.empty());
  // The running action is free1, so free2 counts as another instance although its type matches.
  // The type still resolves to free1, which is therefore cancelled and started again.
  scheduler->StartAction(free2);
  EXPECT_EQ(calls, (std::vector<std::string>{"cancel free1", "start free1"}));
  EXPECT_EQ(scheduler->CurrentAction(), free1);
}

TEST_F(ActionSchdulerTest, CancelCurrentActionCancelsAndLeavesNoneAndIsANoOpWhenIdle) {
  scheduler->CancelCurrentAction();
  EXPECT_TRUE(calls.empty());
  scheduler->StartAction(path);
  scheduler->CancelCurrentAction();
  EXPECT_EQ(scheduler->CurrentAction(), nullptr);
  EXPECT_EQ(calls, (std::vector<std::string>{"start path", "cancel path"}));
}

TEST_F(ActionSchdulerTest, MissingTypeLogsCancelsTheRunningActionAndLeavesNone) {
  FakeAction* none = nullptr;
  engine::BuildScope([&] {
    none = engine::GameObject::Create("x")->AddComponent<FakeAction>("none", ActionType::None);
  });
  scheduler->StartAction(path);
  engine::Log::Clear();
  // No action on the runner has this type, yet path must be stopped all the same. The log was
  // cleared just before, so the error comes from this call.
  scheduler->StartAction(none);
  EXPECT_EQ(scheduler->CurrentAction(), nullptr);
  EXPECT_FALSE(path->running);
  EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, "ActionSchduler has no action"));
}

TEST_F(ActionSchdulerTest, SetCurrentActionNeitherStartsNorCancels) {
  scheduler->SetCurrentAction(path);
  EXPECT_EQ(scheduler->CurrentAction(), path);
  EXPECT_TRUE(calls.empty());
}
