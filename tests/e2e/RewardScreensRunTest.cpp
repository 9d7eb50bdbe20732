#include <set>
#include <string>

#include <gtest/gtest.h>

#include "app/Autoplay.h"
#include "content/Content.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Settings.h"
#include "engine/testing/World.h"
#include "game/core/SaveSystem.h"
#include "platform/Journal.h"
#include "platform/JournalEntry.h"

namespace {

// Twelve levels from boot for a player saved on the sixth level with two
// keys, declining the revive and the bonus: the journal shows
// the revive offer, the key taken, the chest room paying out and the bonus
// offer, and every level ends.
TEST(RewardScreensRun, TwelveLevelsMeetReviveBonusOfferAndChestRoom) {
  engine::testing::World world{engine::testing::WorldOptions{.seed = 3, .contentDir = content::ContentDir()}};
  content::RegisterAll();
  engine::Settings::Set("probe.url", "");
  Kvh::Save::SaveSystem::SetLevel(5);
  engine::PlayerPrefs::SetInt("KeyCount", 2);
  app::Autoplay autoplay(app::Autoplay::Options{.levels = 12});
  const auto reports = autoplay.Run();
  EXPECT_TRUE(autoplay.AllEnded());
  std::set<std::string> seen;
  std::string all;
  for (const auto& r : reports) all += r.Line() + "\n";
  for (const auto& e : platform::Journal::Lines()) {
    if (e.service != "publisher" || e.call != "design-event") continue;
    const std::string event = e.args.value("custom1", "") + " " + e.args.value("custom2", "");
    if (seen.insert(event).second) all += event + "\n";
  }
  SCOPED_TRACE(all);
  EXPECT_TRUE(seen.count("ShowScreen Revive"));
  EXPECT_TRUE(seen.count("ShowScreen StartBonus"));
  EXPECT_TRUE(seen.count("Earn Chest"));
  EXPECT_TRUE(seen.count("Collect Key"));
}

}  // namespace
