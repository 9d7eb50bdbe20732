#pragma once
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/SceneManager.h"
#include "game/localization/NotificationDataSO.h"

// Keeps the reminder notifications a few days ahead: registers their
// channels once, and at every scene load cancels the pending ones and
// schedules them afresh in the language selected at that moment.
class NotificationHandler : public engine::Behaviour {
 public:
  std::shared_ptr<Kvh::Core::Notifications::NotificationDataSO> dataSO;
  // The localized string table with "title_<i>" and "message_<i>".
  std::string notificationTable = "Notifications";

  void ScheduleNotifications();

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnSceneLoaded(engine::Scene scene, engine::LoadSceneMode mode);
  // The entry's text in the selected locale, else in English; none (logged)
  // when the table has neither.
  std::optional<std::string> Text(const std::string& entry) const;
};
