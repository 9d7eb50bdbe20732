/*
 * Builds the ticket screens under a bare UIManager, without loading a level scene, and checks how
 * they react to the wallet and to the start of the race. SetUp puts the ticket mode to 4 through
 * the debug override, and a test that needs another mode changes it before calling Loaded. After
 * that the tests change the balance through TicketWallet and step the world to let the animations
 * run.
 */
#include <gtest/gtest.h>

#include "content/Content.h"
#include "content/scenes/TicketScreens.h"
#include "engine/testing/World.h"
#include "game/core/UIManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Transform.h"
#include "game/core/GameManager.h"
#include "game/core/SaveSystem.h"
#include "game/ui/TicketCanvas.h"
#include "game/ui/TicketCash.h"
#include "game/ui/TicketWallet.h"

namespace {

// The level's ticket screens, built by the function the level scene uses,
// under a screen switcher with its start screen.
struct TicketScreens : ::testing::Test {
  engine::testing::World world{engine::testing::WorldOptions{.contentDir = content::ContentDir()}};
  void SetUp() override {
    content::RegisterAll();
    Kvh::Save::SaveSystem::SetIsDebug(true);
    Kvh::Save::SaveSystem::SetABOverride(true);
    Kvh::Save::SaveSystem::SetTicketAb(4);
  }
  // The start canvas is assigned before the ticket screens are added, and one step follows so that
  // the new components have run before a test looks at them. Returns false when no TicketCanvas
  // came out of it, so tests assert the result first.
  bool Loaded() {
    auto* root = engine::GameObject::Create("Screens");
    auto* ui = root->AddComponent<::UIManager>();
    auto* start = engine::GameObject::Create("StartCanvas", root->transform());
    ui->startCanvas = start;
    content::scenes::AddTicketScreens(*ui, root->transform(), start->transform());
    world.Step();
    return engine::FindObjectOfType<TicketCanvas>(true) != nullptr;
  }
  // Picks the counter by object name, since the search by type may return others as well; null
  // when none has that name.
  static TicketCash* StartCounter() {
    for (auto* c : engine::FindObjectsOfType<TicketCash>(true))
      if (c->gameObject()->name() == "TicketCash") return c;
    return nullptr;
  }
  // Counts direct children only; deeper descendants with the same name are left out.
  static int Children(const engine::GameObject& g, const std::string& name) {
    int n = 0;
    for (int i = 0; i < g.transform()->childCount(); ++i) n += g.transform()->GetChild(i)->gameObject()->name() == name;
    return n;
  }
};

TEST_F(TicketScreens, SpendAndGainAnimateAndTheRaceShowsTheCount) {
  ASSERT_TRUE(Loaded());
  auto* canvas = engine::FindObjectOfType<TicketCanvas>(true);
  ASSERT_TRUE(canvas);
  ASSERT_TRUE(canvas->ticketAmountText);
  EXPECT_FALSE(canvas->ticketAmountText->activeSelf());
  TicketWallet::Gain(2);
  // Spends one of the two tickets just gained, so the spend has a balance to draw on.
  ASSERT_TRUE(TicketWallet::Spend());
  world.Step();
  EXPECT_EQ(Children(*canvas->gameObject(), "TicketSpend"), 1);
  world.StepSeconds(1.5f);
  EXPECT_EQ(Children(*canvas->gameObject(), "TicketSpend"), 0);  // the animation takes itself away
  Kvh::Core::GameManager::StartGame();
  EXPECT_TRUE(canvas->ticketAmountText->activeSelf());
}

TEST_F(TicketScreens, CounterPulsesAfterAGainOnly) {
  ASSERT_TRUE(Loaded());
  TicketCash* counter = StartCounter();
  ASSERT_TRUE(counter);
  ASSERT_TRUE(counter->gameObject()->activeInHierarchy());
  world.Step(2);
  const glm::vec3 rest = counter->transform()->localScale();
  // Steps the world for the given time and returns the largest x scale seen after a step. A result
  // equal to rest means that the counter never grew in that span.
  auto peakWithin = [&](float seconds) {
    float peak = 0.f;
    for (float t = 0.f; t < seconds; t += world.dt()) {
      world.Step();
      peak = std::max(peak, counter->transform()->localScale().x);
    }
    return peak;
  };
  TicketWallet::Gain(1);
  EXPECT_FLOAT_EQ(peakWithin(1.2f), rest.x);  // it waits 1.3 s first
  // This window runs from about 1.2 s to 2.4 s after the gain, so it holds the pulse that the
  // first window ended too early to see.
  EXPECT_GT(peakWithin(1.2f), rest.x * 1.5f);
  EXPECT_FLOAT_EQ(counter->transform()->localScale().x, rest.x);
  EXPECT_EQ(counter->_text->text(), "1");
  ASSERT_TRUE(TicketWallet::Spend());
  // Three seconds is longer than both windows of the gain together, so a late pulse would show
  // too.
  EXPECT_FLOAT_EQ(peakWithin(3.f), rest.x);
  EXPECT_EQ(counter->_text->text(), "0");
}

TEST_F(TicketScreens, TicketObjectsHideOutsideTicketMode) {
  // Has to come before Loaded, so that the screens come up in this mode.
  Kvh::Save::SaveSystem::SetTicketAb(3);
  ASSERT_TRUE(Loaded());
  TicketCash* counter = StartCounter();
  ASSERT_TRUE(counter);
  EXPECT_FALSE(counter->gameObject()->activeSelf());
  Kvh::Core::GameManager::StartGame();
  EXPECT_FALSE(engine::FindObjectOfType<TicketCanvas>(true)->ticketAmountText->activeSelf());
}

}  // namespace
