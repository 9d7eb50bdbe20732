#pragma once
#include <string>
#include <vector>

#include "platform/NotificationsService.h"

namespace platform {

// Local notifications run in-process. Channels, the pending schedule and the
// shown list are kept in the data folder (platform-notifications.json) after
// every change, so a restart finds them and a person can read them. Each
// frame, pending notifications whose fire time (on engine::WallClock) has come
// are delivered: repeating ones move to their next time, the others go to the
// shown list. Nothing expires here, so OnNotificationExpired is never raised.
class LocalNotifications final : public NotificationsService {
 public:
  LocalNotifications();

  void Initialize(const std::vector<NotificationChannel>& channels) override;
  bool IsInitialized() override;
  int Schedule(const LocalNotification& notification) override;
  void CancelAllNotifications() override;
  void DismissAllNotifications() override;
  std::vector<LocalNotification> PendingNotifications() override;

  // From the platform frame system.
  void DeliverDue();

  // Inspection, for tests.
  const std::vector<NotificationChannel>& Channels() const { return channels_; }
  const std::vector<LocalNotification>& Pending() const { return pending_; }
  const std::vector<LocalNotification>& Shown() const { return shown_; }
  static std::string FileName();

 private:
  void Save() const;

  bool initialized_ = false;
  int nextId_ = 1;
  std::vector<NotificationChannel> channels_;
  std::vector<LocalNotification> pending_;
  std::vector<LocalNotification> shown_;
};

}  // namespace platform
