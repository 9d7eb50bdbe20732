/*
 * Picks a visual from 0 to 7 for the level and publishes it as the remote value "Visual"; an empty
 * setting publishes nothing.
 */
#include "app/VisualChoice.h"

#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "platform/LocalPublisher.h"
#include "platform/Platform.h"

void VisualChoice::BeforeLevel(int level) {
  const std::string choice = engine::Settings::GetString("autoplay.visual", "");
  if (choice.empty()) return;
  // For "cycle" level 10 gives 10 % 8 = 2.
  int visual = level % 8;
  if (choice != "cycle") {
    try {
      size_t used = 0;
      visual = std::stoi(choice, &used);
      // For "3x" stoi reads 3 but uses one of two characters, so the text is rejected through the
      // same catch as stoi's own errors.
      if (used != choice.size() || visual < 0 || visual > 7) throw std::invalid_argument(choice);
    } catch (const std::exception&) {
      engine::Log::Warning("Autoplay: setting autoplay.visual is '" + choice + "', not 0 to 7 or \"cycle\"; left alone");
      return;
    }
  }
  // Served by the remote-config stand-in as an activated value.
  platform::local::Publisher().SetRemoteValue("Visual", visual);
}
