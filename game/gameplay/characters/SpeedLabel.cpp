/*
 * Formats a float into a stack buffer, with "0" as the fallback.
 */
#include "game/gameplay/characters/SpeedLabel.h"

#include <charconv>

namespace Kvh::Actions::Movement {

std::string SpeedLabel(float value) {
  char buffer[32];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  if (ec != std::errc()) return "0";
  // to_chars writes no terminator, so the end pointer sets the length.
  return std::string(buffer, end);
}

}  // namespace Kvh::Actions::Movement
