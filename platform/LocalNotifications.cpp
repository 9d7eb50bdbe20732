/*
 * Keeps a schedule of notifications in memory and mirrors it to a state file. The constructor
 * loads the channels, the pending list and the shown list, reading each field with a fallback so
 * that one damaged value does not lose the rest. Schedule accepts work only after Initialize,
 * gives the notification an id and adds it to the pending list. DeliverDue compares that list with
 * the wall clock, saves the result and only then raises the delivery events.
 */
#include "platform/LocalNotifications.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "engine/core/Invariant.h"
#include "engine/core/Log.h"
#include "platform/Journal.h"
#include "platform/StateFile.h"

namespace platform {
namespace {
constexpr const char* kService = "notifications";
// A century: longer repeats are damage, and in clock ticks it still fits.
constexpr long long kMaxRepeatSeconds = 100LL * 366 * 24 * 3600;

using Clock = engine::WallClock;

// Drops what is finer than a millisecond, so a fire time read back from the file can differ from
// the scheduled one by less than that.
long long ToMs(Clock::time_point t) {
  return std::chrono::duration_cast<std::chrono::milliseconds>(t.time_since_epoch()).count();
}
// Times before 1970 or past what the clock holds are damage; they are kept
// inside that range so no sum with them overflows.
Clock::time_point FromMs(long long ms) {
  constexpr long long kMaxMs = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::duration::max()).count();
  return Clock::time_point(std::chrono::milliseconds(std::clamp(ms, 0LL, kMaxMs)));
}

// Reads one field, or gives def when the key is missing or the value does not fit T. A j that is
// not an object has no key to find, so it gives def too.
template <class T>
T Field(const nlohmann::json& j, const char* key, T def) {
  auto it = j.find(key);
  if (it == j.end()) return def;
  if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
    // A number that is no T (too big, a fraction) is damage: converting it
    // would be undefined or silently wrap.
    if (!it->is_number()) return def;
    // The upper bound is the negated minimum because a double holds it exactly: for int it is
    // 2147483648, itself excluded. The long long maximum would round up to 2^63 and let that value
    // through. For int, 3.0 passes while 3.5 and 1e30 give def.
    const double v = it->template get<double>();
    if (!(v >= static_cast<double>(std::numeric_limits<T>::min()) &&
          v < -static_cast<double>(std::numeric_limits<T>::min())) ||
        std::trunc(v) != v)
      return def;
  }
  // Texts and bools skip the check above; get throws when the stored type is another one, such as
  // a number where text is expected.
  try {
    return it->template get<T>();
  } catch (const nlohmann::json::exception&) {
    return def;
  }
}

nlohmann::json ToJson(const NotificationChannel& c) {
  return {{"id", c.id},
          {"name", c.name},
          {"description", c.description},
          {"importance", static_cast<int>(c.importance)},
          {"lockScreenVisibility", static_cast<int>(c.lockScreenVisibility)},
          {"canShowBadge", c.canShowBadge},
          {"enableVibration", c.enableVibration},
          {"enableLights", c.enableLights}};
}

NotificationChannel ChannelFrom(const nlohmann::json& j) {
  NotificationChannel c;
  c.id = Field<std::string>(j, "id", "");
  c.name = Field<std::string>(j, "name", "");
  c.description = Field<std::string>(j, "description", "");
  // Clamped before the cast so that the enum gets a value from 0 to 3: a stored 9 becomes 3, a
  // missing one 2.
  c.importance = static_cast<Importance>(std::clamp(Field<int>(j, "importance", 2), 0, 3));
  c.lockScreenVisibility = static_cast<LockScreenVisibility>(std::clamp(Field<int>(j, "lockScreenVisibility", 2), 0, 2));
  c.canShowBadge = Field<bool>(j, "canShowBadge", true);
  c.enableVibration = Field<bool>(j, "enableVibration", true);
  c.enableLights = Field<bool>(j, "enableLights", false);
  return c;
}

// fireTime is text for a human reader. NotificationFrom takes the time from fireTimeMs alone, so
// editing fireTime in the file changes nothing.
nlohmann::json ToJson(const LocalNotification& n) {
  return {{"id", n.id},
          {"group", n.group},
          {"title", n.title},
          {"body", n.body},
          {"fireTime", engine::Invariant::FormatDate(n.fireTime)},
          {"fireTimeMs", ToMs(n.fireTime)},
          {"repeatSeconds", n.repeatInterval.count()},
          {"badgeNumber", n.badgeNumber},
          {"rescheduleOnForeground", n.rescheduleOnForeground},
          {"smallIcon", n.smallIcon},
          {"largeIcon", n.largeIcon}};
}

LocalNotification NotificationFrom(const nlohmann::json& j) {
  LocalNotification n;
  n.id = Field<int>(j, "id", 0);
  n.group = Field<std::string>(j, "group", "");
  n.title = Field<std::string>(j, "title", "");
  n.body = Field<std::string>(j, "body", "");
  n.fireTime = FromMs(Field<long long>(j, "fireTimeMs", 0));
  // A negative repeat becomes 0, which DeliverDue takes as a notification that fires once.
  n.repeatInterval = std::chrono::seconds(std::clamp(Field<long long>(j, "repeatSeconds", 0), 0LL, kMaxRepeatSeconds));
  n.badgeNumber = Field<int>(j, "badgeNumber", 0);
  n.rescheduleOnForeground = Field<bool>(j, "rescheduleOnForeground", false);
  n.smallIcon = Field<std::string>(j, "smallIcon", "");
  n.largeIcon = Field<std::string>(j, "largeIcon", "");
  return n;
}

// A missing key or a value that is not an array gives an empty list, and items that are not
// objects are skipped, so read can count on an object.
template <class T, class F>
std::vector<T> ListFrom(const nlohmann::json& state, const char* key, F read) {
  std::vector<T> out;
  auto it = state.find(key);
  if (it == state.end() || !it->is_array()) return out;
  for (const auto& item : *it)
    if (item.is_object()) out.push_back(read(item));
  return out;
}

template <class T>
nlohmann::json ListJson(const std::vector<T>& items) {
  // Made an array from the start, so that an empty list is written as [] and not as null.
  nlohmann::json out = nlohmann::json::array();
  for (const auto& i : items) out.push_back(ToJson(i));
  return out;
}
}  // namespace

std::string LocalNotifications::FileName() { return "platform-notifications.json"; }

LocalNotifications::LocalNotifications() {
  auto state = StateFile::Load(FileName());
  channels_ = ListFrom<NotificationChannel>(state, "channels", ChannelFrom);
  pending_ = ListFrom<LocalNotification>(state, "pending", NotificationFrom);
  shown_ = ListFrom<LocalNotification>(state, "shown", NotificationFrom);
  nextId_ = std::max(1, Field<int>(state, "nextId", 1));
  // The stored counter may lag behind the stored ids: with nextId 3 and a pending id of 7, the
  // next id is 8. The largest int is taken as it is, since adding one would overflow.
  for (const auto& n : pending_) nextId_ = std::max(nextId_, n.id == std::numeric_limits<int>::max() ? n.id : n.id + 1);
}

void LocalNotifications::Save() const {
  StateFile::Save(FileName(), {{"nextId", nextId_},
                               {"channels", ListJson(channels_)},
                               {"pending", ListJson(pending_)},
                               {"shown", ListJson(shown_)}});
}

void LocalNotifications::Initialize(const std::vector<NotificationChannel>& channels) {
  nlohmann::json ids = nlohmann::json::array();
  for (const auto& c : channels) ids.push_back(c.id);
  Journal::Append(kService, "initialize", {{"channels", ids}});
  // Merges by id: a known channel is replaced, a new one is added, and channels from the file that
  // this call does not name stay.
  for (const auto& c : channels) {
    auto it = std::find_if(channels_.begin(), channels_.end(), [&](const auto& k) { return k.id == c.id; });
    if (it != channels_.end())
      *it = c;
    else
      channels_.push_back(c);
  }
  // Not stored in the file, so Initialize is needed in every run before Schedule accepts anything.
  initialized_ = true;
  Save();
}

bool LocalNotifications::IsInitialized() {
  Journal::AppendQuery(kService, "is-initialized", {{"result", initialized_}});
  return initialized_;
}

// Returns the new id, which is at least 1; 0 means nothing was scheduled. The id the caller put in
// the notification is ignored.
int LocalNotifications::Schedule(const LocalNotification& notification) {
  auto args = ToJson(notification);
  args.erase("id");
  args.erase("fireTimeMs");
  if (!initialized_) {
    args["scheduled"] = false;
    Journal::Append(kService, "schedule", std::move(args));
    engine::Log::Warning("Notifications: schedule before the service was initialised; dropped");
    return 0;
  }
  // An unknown channel only brings a warning; the notification is scheduled all the same.
  if (std::none_of(channels_.begin(), channels_.end(), [&](const auto& c) { return c.id == notification.group; }))
    engine::Log::Warning("Notifications: no channel '" + notification.group + "'");
  LocalNotification n = notification;
  n.id = nextId_;
  // Only a damaged file gets ids this far; they start again rather than overflow.
  nextId_ = nextId_ == std::numeric_limits<int>::max() ? 1 : nextId_ + 1;
  args["id"] = n.id;
  Journal::Append(kService, "schedule", std::move(args));
  pending_.push_back(std::move(n));
  Save();
  // n was moved from above, so the id is read from the stored entry.
  return pending_.back().id;
}

void LocalNotifications::CancelAllNotifications() {
  Journal::Append(kService, "cancel-all", {{"count", pending_.size()}});
  pending_.clear();
  Save();
}

void LocalNotifications::DismissAllNotifications() {
  Journal::Append(kService, "dismiss-all", {{"count", shown_.size()}});
  shown_.clear();
  Save();
}

std::vector<LocalNotification> LocalNotifications::PendingNotifications() {
  Journal::AppendQuery(kService, "pending", {{"count", pending_.size()}});
  return pending_;
}

void LocalNotifications::DeliverDue() {
  if (pending_.empty()) return;
  const auto now = Clock::UtcNow();
  // Holds copies, because the loop erases or moves on the entries themselves; the events then
  // still carry the fire time that was due.
  std::vector<LocalNotification> delivered;
  for (auto it = pending_.begin(); it != pending_.end();) {
    if (it->fireTime > now) {
      ++it;
      continue;
    }
    delivered.push_back(*it);
    if (it->repeatInterval.count() > 0) {
      // Times missed while the game was closed collapse into one delivery;
      // stepped in one go, since years of one-second repeats may be missed.
      const auto step = std::chrono::duration_cast<Clock::duration>(it->repeatInterval);
      // The whole steps missed plus one always land after now. Due at 10 s, repeating every 60 s,
      // with now at 200 s: 190 / 60 is 3, so it moves 4 steps to 250 s. When now equals the fire
      // time it moves one step.
      it->fireTime += step * ((now - it->fireTime) / step + 1);
      ++it;
    } else {
      it = pending_.erase(it);
    }
  }
  // Keeps frames with nothing due from writing the file.
  if (delivered.empty()) return;
  for (const auto& n : delivered) shown_.push_back(n);
  // Lists and file are final before the first event. The loop below walks the local copies, so a
  // handler may schedule or cancel without disturbing it.
  Save();
  for (const auto& n : delivered) {
    Journal::Append(kService, "delivered", {{"id", n.id}, {"group", n.group}, {"title", n.title}});
    OnNotificationDelivered(n);
  }
}

}  // namespace platform
