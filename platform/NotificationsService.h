#pragma once
#include <chrono>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/WallClock.h"

namespace platform {

enum class Importance { None, Low, Default, High };
enum class LockScreenVisibility { Secret, Private, Public };

struct NotificationChannel {
  std::string id;
  std::string name;
  std::string description;
  Importance importance = Importance::Default;
  LockScreenVisibility lockScreenVisibility = LockScreenVisibility::Public;
  bool canShowBadge = true;
  bool enableVibration = true;
  bool enableLights = false;
};

// A local notification, as scheduled.
struct LocalNotification {
  int id = 0;         // given by Schedule
  std::string group;  // the channel id
  std::string title;
  std::string body;
  engine::WallClock::time_point fireTime{};
  std::chrono::seconds repeatInterval{0};  // 0: once
  int badgeNumber = 0;
  bool rescheduleOnForeground = false;
  std::string smallIcon;
  std::string largeIcon;
};

// The device's local-notification service: channels, a schedule that lives
// on the device (it survives restarts), cancel and dismiss.
class NotificationsService {
 public:
  virtual ~NotificationsService() = default;

  // Registers (or updates) the channels; scheduling works from then on.
  virtual void Initialize(const std::vector<NotificationChannel>& channels) = 0;
  virtual bool IsInitialized() = 0;
  // The id given to the notification; 0 (nothing scheduled) before Initialize.
  virtual int Schedule(const LocalNotification& notification) = 0;
  // Drops every pending notification.
  virtual void CancelAllNotifications() = 0;
  // Clears the notifications already shown.
  virtual void DismissAllNotifications() = 0;
  virtual std::vector<LocalNotification> PendingNotifications() = 0;

  // Raised by the implementation when a notification's time comes (delivered)
  // or it is dropped unshown (expired).
  engine::Event<const LocalNotification&> OnNotificationDelivered;
  engine::Event<const LocalNotification&> OnNotificationExpired;
};

}  // namespace platform
