/*
 * Checks the list on the no-ads screen: the shuffle of its offers, its layout for different screen
 * shapes, how its coin offer is paid and which elements belong to ticket mode. The tests run on
 * ShopScene, which loads a level scene and keeps rewarded video requests until a test watches
 * them. Cases of one test mostly share a world, so each sets the mode, tickets and cash it depends
 * on.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ShopFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/MoneyManager.h"
#include "game/ui/CoinBundleCoinRv.h"
#include "game/ui/NoAdsListRandomizer.h"
#include "game/ui/ScrollPanelRescaler.h"

using namespace shop_test;

namespace {

using NoAdsList = ShopScene;

// Reads the names in child order, so two calls can be compared to see whether the list was
// rearranged.
std::vector<std::string> Order(engine::Transform* list) {
  std::vector<std::string> names;
  for (auto* c : list->children()) names.push_back(c->gameObject()->name());
  return names;
}

// The offers are shuffled each time the screen opens, below the fixed heads.
TEST_F(NoAdsList, EachOpeningShufflesTheOffersBelowTheHeads) {
  for (int mode : {0, 4}) {
    SCOPED_TRACE(mode);
    SetTicketMode(mode);
    auto* randomizer = engine::FindObjectOfType<NoAdsListRandomizer>(true);
    ASSERT_NE(randomizer, nullptr);
    engine::Transform* list = randomizer->transform();
    // Read anew for each mode, because the second mode finds the list as the shuffles of the first
    // left it.
    const auto before = Order(list);
    // Modes above 3 keep a second entry fixed at the top, so mode 0 has one head and mode 4 has
    // two.
    const size_t heads = mode > 3 ? 2 : 1;
    bool moved = false;
    // A shuffle may happen to give the starting order, so one changed order in eight openings is
    // enough. Fixed seeds make each run repeat the same shuffles.
    for (uint32_t seed = 1; seed <= 8; ++seed) {
      engine::Random::InitState(seed);
      Ui().StartToNoAdsCanvas();
      world.Step();
      const auto now = Order(list);
      ASSERT_EQ(now.size(), before.size());
      for (size_t i = 0; i < heads; ++i) EXPECT_EQ(now[i], before[i]);
      moved = moved || now != before;
      Ui().NoAdsToStartCanvas();
      world.Step();
    }
    EXPECT_TRUE(moved);
  }
}

TEST_F(NoAdsList, TheListFitsTheScreenShape) {
  struct Case {
    float width, height;
    float cell;
    bool fullWidth;
  };
  // Width over height is 0.5625, 0.75 and 0.7. Only 0.75 gets the large cells and the full width,
  // so the change lies above 0.7 and no higher than 0.75.
  const Case cases[] = {{1080, 1920, 225, false}, {1536, 2048, 450, true}, {700, 1000, 225, false}};
  auto* rescaler = engine::FindObjectOfType<ScrollPanelRescaler>(true);
  ASSERT_NE(rescaler, nullptr);
  auto* rect = engine::RectTransform::Of(rescaler->gameObject());
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    rescaler->Layout(c.width, c.height);
    EXPECT_EQ(rescaler->glg->cellSize, glm::vec2(c.cell, c.cell));
    // Anchors at 0 and 1 stretch the list across its parent, while both at 0.5 tie it to the
    // middle.
    EXPECT_EQ(rect->anchorMin, glm::vec2(c.fullWidth ? 0.f : 0.5f, 0.5f));
    EXPECT_EQ(rect->anchorMax, glm::vec2(c.fullWidth ? 1.f : 0.5f, 0.5f));
  }
}

}  // namespace

namespace {

// The no-ads screen's coin offer never waits for a ticket.
TEST_F(NoAdsList, TheCoinOfferPlaysItsVideoInEveryModeWithoutATicket) {
  struct Case {
    int mode, tickets;
    bool video;
  };
  // Mode 0 leaves its 2 tickets alone and asks for a video, mode 5 with 1 ticket spends it, and
  // the ticket modes without one ask for a video at once.
  const Case cases[] = {{0, 2, true}, {4, 0, true}, {5, 0, true}, {7, 0, true}, {8, 0, true}, {5, 1, false}};
  auto* offer = engine::FindObjectOfType<CoinBundleCoinRv>(true);
  ASSERT_NE(offer, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE("mode " + std::to_string(c.mode) + " tickets " + std::to_string(c.tickets));
    SetTicketMode(c.mode);
    SetTickets(c.tickets);
    // Set back for each case, so the result is always 10 + 1500 = 1510.
    MoneyManager::SetCash(10);
    offer->ButtonClick();
    EXPECT_EQ(Requests(CoinBundleCoinRv::kPlacement), c.video ? 1 : 0);
    if (c.video) Watch();
    EXPECT_EQ(MoneyManager::GetCash(), 1510);
    EXPECT_EQ(offer->coinText->text(), "1510");
    EXPECT_EQ(TicketWallet::Count(), c.video ? c.tickets : c.tickets - 1);
  }
}

}  // namespace

namespace {

// Ticket elements of the no-ads screen exist only in ticket mode.
TEST_F(NoAdsList, TicketElementsShowOnlyInTicketMode) {
  // Modes 3 and 4 are the two sides of the limit above which ticket mode begins.
  for (int mode : {3, 4}) {
    SCOPED_TRACE(mode);
    SetTicketMode(mode);
    // Restarting after the mode is set makes the scene load with that mode already chosen.
    Restart();
    Ui().StartToNoAdsCanvas();
    world.Step();
    auto* screen = Ui().noAdsCanvas->transform();
    const bool tickets = mode > 3;
    EXPECT_EQ(screen->Find("List/TicketVideo")->gameObject()->activeSelf(), tickets);
    EXPECT_EQ(screen->Find("List/MagicianBundle/TicketLine")->gameObject()->activeSelf(), tickets);
  }
}

}  // namespace
