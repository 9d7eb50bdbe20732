/*
 * Parses the stored text anew on each call.
 */
#include "platform/ConfigValue.h"

#include "engine/core/Invariant.h"

namespace platform {

bool ConfigValue::BooleanValue() const {
  // The match is exact and case-sensitive, so "TRUE" gives false.
  for (const char* t : {"1", "true", "t", "yes", "y", "on"})
    if (text_ == t) return true;
  return false;
}

int64_t ConfigValue::LongValue() const {
  // Whole numbers are tried first, since a double would lose digits of large ones.
  if (auto v = engine::Invariant::ParseInt(text_)) return *v;
  // "3.0" reads as 3, as the service does it.
  if (auto d = engine::Invariant::ParseDouble(text_); d && *d > -9.2e18 && *d < 9.2e18) return static_cast<int64_t>(*d);
  return 0;
}

double ConfigValue::DoubleValue() const { return engine::Invariant::ParseDouble(text_).value_or(0.0); }

}  // namespace platform
