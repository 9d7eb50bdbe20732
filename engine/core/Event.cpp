/*
 * Numbers event subscriptions from 1, leaving 0 for an empty token, and logs handler exceptions.
 */
#include "engine/core/Event.h"

namespace engine::detail {

uint64_t NextEventToken() {
  static uint64_t next = 1;
  return next++;
}

void LogHandlerException(const std::string& owner, const char* what) {
  Log::Error("Exception in event handler of " + owner + ": " + what);
}

}  // namespace engine::detail
