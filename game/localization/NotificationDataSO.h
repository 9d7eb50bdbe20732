#pragma once
#include <string>
#include <vector>

#include "engine/core/DataAsset.h"

namespace Kvh::Core::Notifications {

// One reminder: its channel and how many days after the last scene load it
// fires. Title and message here are not shown (the string table's are).
struct AndroidNotificationChannelData {
  std::string ID;
  std::string Name;
  std::string Description;
  std::string Title;
  std::string Message;
  int FireTime = 1;
  bool GiveItem = false;
  std::string AlternativeTitle;
  std::string AlternativeMessage;
};

// The reminders, in scheduling order ({"data": [{"ID", "Name", …}]}).
struct NotificationDataSO : engine::DataAsset {
  std::vector<AndroidNotificationChannelData> data;

  void FromJson(const engine::JsonReader& r) override;
};

}  // namespace Kvh::Core::Notifications
