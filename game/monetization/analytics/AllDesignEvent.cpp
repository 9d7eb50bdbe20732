#include "game/monetization/analytics/AllDesignEvent.h"

#include "game/core/MoneyManager.h"
#include "game/core/SaveSystem.h"
#include "platform/Platform.h"

void AllDesignEvent::ShowScreenEvent(const std::string& eventName, int count) {
  // Context values first, as the caller left them.
  int cash = MoneyManager::GetCash();
  int level = Kvh::Save::SaveSystem::Level();
  int spent = Kvh::Save::SaveSystem::TotalCoinSpent();
  platform::DesignEventFields f{};
  f[0] = "ShowScreen";
  f[1] = eventName;
  f[3] = std::to_string(count);
  f[5] = std::to_string(cash);
  f[6] = std::to_string(level);
  f[7] = std::to_string(spent);
  platform::Publisher().TrackDesignEvent(f);
}
