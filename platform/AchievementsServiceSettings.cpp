/*
 * Rebuilds the achievement records from JSON, clearing the list first so a repeated load adds no
 * duplicates.
 */
#include "platform/AchievementsServiceSettings.h"

namespace platform {

void AchievementsServiceSettings::FromJson(const engine::JsonReader& r) {
  records.clear();
  for (const auto& item : r.Array("records"))
    records.push_back({item.Get<std::string>("name"), item.Get<std::string>("id")});
}

}  // namespace platform
