// Reminder notifications: scheduled days ahead in the player's language and
// renewed at every scene load.
#include <chrono>
#include <string>

#include "engine/core/Resources.h"
#include "engine/core/WallClock.h"
#include "engine/localization/Localization.h"
#include "game/localization/NotificationDataSO.h"
#include "platform/LocalNotifications.h"
#include "platform/Platform.h"
#include "tests/game/localization/TextsFixture.h"

namespace {

using Kvh::Core::Notifications::NotificationDataSO;

std::shared_ptr<NotificationDataSO> Data() { return engine::Resources::Load<NotificationDataSO>("NotificationDataSO"); }

TEST_F(TextsTest, RemindersAreScheduledDaysAheadAndRenewedInTheNewLanguageAtTheNextSceneLoad) {
  // A fixed moment, 20000 whole days after the clock's epoch. It is set before the boot, because
  // the reminders scheduled there count from it and their fire times are compared exactly.
  const auto now = engine::WallClock::time_point{} + std::chrono::hours(24 * 20000);
  engine::WallClock::Set(now);
  auto data = Data();
  ASSERT_TRUE(data);
  ASSERT_FALSE(data->data.empty());
  ASSERT_TRUE(Boot());

  EXPECT_EQ(platform::local::Notifications().Channels().size(), data->data.size());
  auto pending = platform::Notifications().PendingNotifications();
  ASSERT_EQ(pending.size(), data->data.size());
  // Reminders are pending in the order of the data entries, and the position also forms the text
  // key: entry 0 uses title_0. Reordering the data therefore changes which text belongs to which
  // reminder.
  for (std::size_t i = 0; i < pending.size(); ++i) {
    SCOPED_TRACE(i);
    const auto& d = data->data[i];
    EXPECT_EQ(pending[i].group, d.ID);
    const std::string title = engine::Localization::GetLocalizedString("Notifications", "title_" + std::to_string(i));
    EXPECT_EQ(pending[i].title, title);
    // FireTime counts days, so an entry with 3 fires 72 hours after the scheduling moment.
    EXPECT_EQ(pending[i].fireTime, now + std::chrono::hours(24) * d.FireTime);
    EXPECT_EQ(pending[i].badgeNumber, 1);
    EXPECT_FALSE(pending[i].rescheduleOnForeground);
  }
  EXPECT_EQ(pending[0].title, "Race Time!");

  // The player picks Turkish; a day later the next level loads.
  Select("tr");
  // The clock moves before the load, so renewed reminders can be told from old ones. An entry with
  // FireTime 2 must now fire 3 days after the first moment, not 2.
  engine::WallClock::Set(now + std::chrono::hours(24));
  ASSERT_TRUE(LoadScene(engine::SceneManager::ActiveIndex()));
  pending = platform::Notifications().PendingNotifications();
  // An unchanged count shows that renewing replaces the pending set; adding to it would have
  // doubled the number.
  ASSERT_EQ(pending.size(), data->data.size()) << "the old reminders were not cancelled";
  EXPECT_EQ(pending[0].title, "Yarış Zamanı!");
  EXPECT_EQ(pending[0].body, "Yarış birazdan başlıyor ve tek bir yer kaldı. Katılır mısın?");
  EXPECT_EQ(pending[0].fireTime, now + std::chrono::hours(24) * (1 + data->data[0].FireTime));
}

TEST_F(TextsTest, EveryLanguageHasATitleAndMessageForEveryReminder) {
  auto data = Data();
  ASSERT_TRUE(data);
  auto table = engine::Localization::GetTable("Notifications");
  ASSERT_TRUE(table);
  const auto* english = table->Find("en", "title_0");
  ASSERT_NE(english, nullptr);
  for (const auto& locale : engine::Localization::AvailableLocales()) {
    SCOPED_TRACE(locale.name);
    for (std::size_t i = 0; i < data->data.size(); ++i) {
      for (const std::string key : {"title_", "message_"}) {
        const std::string* text = table->Find(locale.code, key + std::to_string(i));
        // Fatal on a missing entry, because the next check dereferences the pointer.
        ASSERT_NE(text, nullptr) << key << i;
        EXPECT_FALSE(text->empty());
      }
    }
    // Comparing one title with the English one catches a language whose entry is only a copy of
    // the English text.
    if (locale.code != "en") EXPECT_NE(*table->Find(locale.code, "title_0"), *english);
  }
}

}  // namespace
