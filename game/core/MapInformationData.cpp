#include "game/core/MapInformationData.h"

#include <algorithm>

#include "game/core/PlayerData.h"

MapInformationData::MapInformationData(const PlayerData& data) {
  size_t n = data.brickCount.size();
  brickCount.assign(data.brickCount.begin(), data.brickCount.end());
  // The time list is kept as long as the block list; a missing time reads 0.
  timerCount.assign(n, 0.f);
  std::copy_n(data.timerCount.begin(), std::min(n, data.timerCount.size()), timerCount.begin());
}
