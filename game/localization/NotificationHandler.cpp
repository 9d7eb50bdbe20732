/*
 * Turns the reminder data into platform notifications. Start initializes the platform manager with
 * one channel per entry; scene loads lead to ScheduleNotifications, which does nothing until then.
 * A run cancels what is pending and builds the set again, with texts found by entry position.
 */
#include "game/localization/NotificationHandler.h"

#include <chrono>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/WallClock.h"
#include "engine/localization/Localization.h"
#include "platform/Platform.h"

void NotificationHandler::Start() {
  if (!dataSO) {
    engine::Log::Error("NotificationHandler: no reminder data set; no reminders are scheduled");
    return;
  }
  std::vector<platform::NotificationChannel> channels;
  for (const auto& d : dataSO->data) {
    platform::NotificationChannel c;
    c.id = d.ID;
    c.name = d.Name;
    c.description = d.Description;
    channels.push_back(std::move(c));
  }
  auto& manager = platform::Notifications();
  manager.Initialize(channels);
  manager.DismissAllNotifications();
}

// The subscription follows the enabled state, so scene loads leave the reminders alone while this
// handler is disabled.
void NotificationHandler::OnEnable() {
  engine::SceneManager::sceneLoaded.Add(this, &NotificationHandler::OnSceneLoaded);
}

void NotificationHandler::OnDisable() {
  engine::SceneManager::sceneLoaded.Remove(this, &NotificationHandler::OnSceneLoaded);
}

void NotificationHandler::OnSceneLoaded(engine::Scene, engine::LoadSceneMode) { ScheduleNotifications(); }

std::optional<std::string> NotificationHandler::Text(const std::string& entry) const {
  auto table = engine::Localization::GetTable(notificationTable);
  if (!table) return std::nullopt;
  const engine::Locale* locale = engine::Localization::SelectedLocale();
  // Without a selected locale the search goes straight to English.
  if (locale)
    if (const std::string* text = table->Find(locale->code, entry)) return *text;
  if (const std::string* text = table->Find("en", entry)) return *text;
  engine::Log::Error("Reminder text '" + entry + "' is missing from resources/Localization/" + notificationTable +
                     ".json; that reminder is not scheduled");
  return std::nullopt;
}

void NotificationHandler::ScheduleNotifications() {
  auto& manager = platform::Notifications();
  // Returning before the cancel keeps already pending reminders when there is no data to replace
  // them.
  if (!manager.IsInitialized() || !dataSO) return;
  // Without this, every scene load would add another copy of the set.
  manager.CancelAllNotifications();
  for (std::size_t i = 0; i < dataSO->data.size(); ++i) {
    const auto& d = dataSO->data[i];
    // A reminder without its texts would show a key or a blank on the device.
    auto title = Text("title_" + std::to_string(i));
    auto body = Text("message_" + std::to_string(i));
    // The index still advances past a skipped entry, so the keys stay aligned: if "title_1" is
    // missing, entry 2 still uses "title_2".
    if (!title || !body) continue;
    platform::LocalNotification n;
    n.title = *title;
    n.body = *body;
    // The same ID that Start registered as the channel's id.
    n.group = d.ID;
    // Counted from this call in blocks of 24 hours: a FireTime of 3 means 72 hours from now, and
    // the next scene load moves it out again.
    n.fireTime = engine::WallClock::UtcNow() + std::chrono::hours(24) * d.FireTime;
    n.badgeNumber = 1;
    n.rescheduleOnForeground = false;
    manager.Schedule(n);
  }
}
