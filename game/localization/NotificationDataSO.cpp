/*
 * Reads the reminder list from JSON in file order. The position of an entry matters, because
 * NotificationHandler builds its text keys from it.
 */
#include "game/localization/NotificationDataSO.h"

namespace Kvh::Core::Notifications {

void NotificationDataSO::FromJson(const engine::JsonReader& r) {
  // Emptied first, so that reading again replaces the reminders and does not append to them.
  data.clear();
  for (const auto& e : r.Array("data")) {
    AndroidNotificationChannelData d;
    d.ID = e.Get<std::string>("ID");
    d.Name = e.Get<std::string>("Name");
    d.Description = e.GetOr<std::string>("Description", "");
    d.Title = e.GetOr<std::string>("Title", "");
    d.Message = e.GetOr<std::string>("Message", "");
    d.FireTime = e.Get<int>("FireTime");
    // A negative delay would give a fire time in the past; 0 passes.
    if (d.FireTime < 0) e.Child("FireTime").Fail("expected a delay of 0 days or more");
    d.GiveItem = e.GetOr<bool>("GiveItem", false);
    d.AlternativeTitle = e.GetOr<std::string>("AlternativeTitle", "");
    d.AlternativeMessage = e.GetOr<std::string>("AlternativeMessage", "");
    data.push_back(std::move(d));
  }
}

}  // namespace Kvh::Core::Notifications
