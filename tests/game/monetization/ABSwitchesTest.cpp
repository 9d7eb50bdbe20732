/*
 * Checks how an interface group, debug fields or a cannon pattern turn into ABController's static
 * flags and into which scene objects stay or show. Each test walks a table of cases, and each case
 * starts with its own World. Remote values, save data and component fields are set before the
 * component that reads them becomes active, and stepping the world then lets it act. The toggle
 * test alone calls ABController directly, with no component and no step.
 */
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/testing/World.h"
#include "game/core/SaveSystem.h"
#include "game/monetization/framework/ABActivator.h"
#include "game/monetization/framework/ABController.h"
#include "game/monetization/framework/UISwitcherAB.h"
#include "platform/LocalPublisher.h"
#include "platform/Platform.h"

using Kvh::Save::SaveSystem;

namespace {

TEST(ABSwitches, InterfaceGroupSetsTheFlagsAndTheKeptVariants) {
  struct Case {
    int group;
    bool newUi;
    bool sagaMap;
    bool kept[6];
  };
  // The kept variants are not simply the one with the group's number. Group 3 keeps variants 1 and
  // 3, group 4 keeps 1 and 4, and group 5 keeps 0 and 5 with the old UI, while group 2 keeps
  // variant 2 alone.
  const Case cases[] = {
      {0, false, false, {true, false, false, false, false, false}},
      {1, true, false, {false, true, false, false, false, false}},
      {2, true, false, {false, false, true, false, false, false}},
      {3, true, true, {false, true, false, true, false, false}},
      {4, true, false, {false, true, false, false, true, false}},
      {5, false, false, {true, false, false, false, false, true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.group);
    engine::testing::World world;
    platform::local::Publisher().SetRemoteValue("NewUi_AB", c.group);
    auto* go = engine::GameObject::Create("ABController");
    go->AddComponent<ABController>();
    auto* switcher = engine::GameObject::Create("Screens");
    // The switcher stays inactive until its list holds all six variants, so it does not start on
    // an empty or partial list.
    switcher->SetActive(false);
    auto* s = switcher->AddComponent<UISwitcherAB>();
    engine::GameObject* ui[6];
    for (int j = 0; j < 6; ++j) {
      ui[j] = engine::GameObject::Create("Variant" + std::to_string(j));
      // Variants start inactive, so one found active later was switched on by the switcher.
      ui[j]->SetActive(false);
      s->allUi.emplace_back(ui[j]);
    }
    switcher->SetActive(true);
    world.Step(2);
    EXPECT_EQ(ABController::NewUIActive, c.newUi);
    EXPECT_EQ(ABController::ShowSagaMap, c.sagaMap);
    for (int j = 0; j < 6; ++j) {
      // A removed variant is recognised by its handle in the list reading null. The raw pointers
      // in ui are not used after the step, since their objects may be gone.
      EXPECT_EQ(s->allUi[j].get() != nullptr, c.kept[j]) << "variant " << j;
      if (c.kept[j]) EXPECT_TRUE(s->allUi[j]->activeSelf()) << "variant " << j;
    }
  }
}

TEST(ABSwitches, DeveloperToggleFlipsTheInterfaceGroup) {
  struct Case {
    int from;
    int to;
    bool newUi;
  };
  // The toggle goes by which UI the group stands for, not by its number. Groups 0 and 5 move to 1,
  // and groups 1, 2 and 4 move to 0, so toggling from 2 and back ends at 1, not at 2.
  const Case cases[] = {{0, 1, true}, {5, 1, true}, {1, 0, false}, {2, 0, false}, {4, 0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.from);
    engine::testing::World world;
    SaveSystem::SetIsDebug(true);  // the developer screen reads local values
    SaveSystem::SetNewUiAB(c.from);
    ABController::ToggleUIAB();
    EXPECT_EQ(SaveSystem::NewUiAB(), c.to);
    EXPECT_EQ(ABController::NewUIActive, c.newUi);
  }
}

TEST(ABSwitches, SagaMapForcedOnlyByBothDebugFields) {
  struct Case {
    bool debug;
    bool showSagaMap;
    bool shown;
  };
  const Case cases[] = {{true, true, true}, {true, false, false}, {false, true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.debug << c.showSagaMap);
    engine::testing::World world;
    auto* go = engine::GameObject::Create("ABController");
    // Kept inactive while the two debug fields are written, so activation sees both values.
    go->SetActive(false);
    auto* ab = go->AddComponent<ABController>();
    ab->_debug = c.debug;
    ab->_showSagaMap = c.showSagaMap;
    go->SetActive(true);
    world.Step();
    EXPECT_EQ(ABController::ShowSagaMap, c.shown);
  }
}

TEST(ABSwitches, CannonVariantObjectShownOnEarlyLevelsAndInTheSnowRace) {
  struct Case {
    const char* name;
    int level;
    int snowRace;
    int pattern;
    int shown;  // 0: none, else ab1..ab3
  };
  // Level 9 is the last early level and level 10 the first that shows nothing, while the snow race
  // lifts this limit even at level 30. Patterns 1 to 3 pick ab1 to ab3; 0 and 4 match no object,
  // although level 5 is early enough.
  const Case cases[] = {
      {"level 9, pattern 1", 9, 0, 1, 1},  {"level 0, pattern 3", 0, 0, 3, 3},
      {"level 10, pattern 2", 10, 0, 2, 0}, {"level 30 in the snow race", 30, 1, 2, 2},
      {"pattern 4", 5, 0, 4, 0},            {"pattern 0", 5, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::testing::World world;
    SaveSystem::SetLevel(c.level);
    SaveSystem::SetSnowRace(c.snowRace);
    platform::local::Publisher().SetRemoteValue("Visual", c.pattern);
    auto* go = engine::GameObject::Create("Cannons");
    go->SetActive(false);
    auto* a = go->AddComponent<ABActivator>();
    engine::GameObject* ab[3];
    for (int i = 0; i < 3; ++i) {
      ab[i] = engine::GameObject::Create("ab" + std::to_string(i + 1));
      ab[i]->SetActive(false);
    }
    a->ab1 = ab[0];
    a->ab2 = ab[1];
    a->ab3 = ab[2];
    go->SetActive(true);
    world.Step();
    // All three objects are checked, so showing a second one fails too. With shown at 0 the
    // comparison is false for each of them, and all must stay inactive.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(ab[i]->activeSelf(), c.shown == i + 1) << "ab" << i + 1;
  }
}

}  // namespace
