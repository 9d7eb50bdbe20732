/*
 * Reads ints, flags and strings through the checked getters of PlayerPrefs, and adds to such
 * values without overflow. Flag goes through Int with kFlag, so a stored 7 yields the caller's
 * default rather than true.
 */
#include "game/core/SavedRange.h"

#include <algorithm>

#include "game/core/MapInformationData.h"

namespace Kvh::Save {

static_assert(SavedRange::kMaxLevel < static_cast<long long>(MapInformationData::kMaxEntries),
              "the records of every passed level and the one being played must fit the play-records file");

int SavedRange::Int(std::string_view key, int def, const Range& range) {
  return engine::PlayerPrefs::GetCheckedInt(key, def, range);
}

bool SavedRange::Flag(std::string_view key, bool def) { return Int(key, def ? 1 : 0, kFlag) == 1; }

std::string SavedRange::String(std::string_view key, std::string_view def) {
  return engine::PlayerPrefs::GetCheckedString(key, def);
}

// With value 2147483647, amount 5 and kCount, the sum 2147483652 is clamped back to 2147483647.
int SavedRange::Add(int value, long long amount, const Range& range) {
  // Both fit 32 bits, so the 64-bit sum cannot overflow.
  const long long sum = static_cast<long long>(value) + std::clamp<long long>(amount, INT_MIN, INT_MAX);
  return static_cast<int>(std::clamp<long long>(sum, range.min, range.max));
}

}  // namespace Kvh::Save
