#include "game/monetization/analytics/GAEventHandler.h"

#include <string>

#include "game/core/SaveSystem.h"
#include "platform/Platform.h"

void GAEventHandler::TotalStepCountOnLevel(int stepCount) {
  platform::GameAnalytics().NewDesignEvent("StepCountOnLevel:Level" + std::to_string(Kvh::Save::SaveSystem::Level()),
                                           static_cast<float>(stepCount));
}
