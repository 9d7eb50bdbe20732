/*
 * Turns a finishing time into a cup count, using a table of 29 rows that the surviving copy fills
 * in Awake; before that, a lookup gives 0.
 */
#include "game/core/LevelTimeList.h"

#include "engine/core/GameObject.h"

void LevelTimeList::Awake() {
  if (instance && instance.get() != this) {
    engine::Destroy(this);
    return;
  }
  instance = this;
  levelTimes = {
      {90, 75, 55, 40}, {90, 75, 60, 45}, {80, 65, 50, 35}, {80, 65, 45, 35}, {80, 65, 50, 35},
      {85, 70, 55, 40}, {50, 40, 30, 20}, {45, 35, 25, 20}, {50, 40, 30, 25}, {70, 55, 40, 30},
      {80, 65, 50, 35}, {50, 40, 30, 25}, {70, 55, 40, 30}, {80, 65, 50, 35}, {90, 75, 50, 40},
      {85, 70, 50, 35}, {70, 55, 40, 30}, {70, 55, 40, 30}, {70, 55, 40, 30}, {85, 70, 55, 40},
      {80, 65, 50, 35}, {80, 65, 50, 35}, {80, 65, 50, 35}, {80, 65, 50, 35}, {50, 40, 30, 20},
      {50, 40, 30, 25}, {80, 65, 50, 35}, {70, 55, 40, 30}, {70, 55, 40, 30},
  };
}

int LevelTimeList::GetCupIndex(int seconds, int levelIndex) const {
  if (levelTimes.empty()) return 0;
  int rows = static_cast<int>(levelTimes.size());
  // The second modulo lifts a negative remainder: with 29 rows, -1 stays -1 and then becomes 28,
  // while 30 gives 1.
  int row = ((levelIndex % rows) + rows) % rows;
  int cups = 0;
  for (float threshold : levelTimes[row]) {
    // Strictly less, so a time equal to a threshold misses it: 55 seconds in row 0 beats 90 and 75
    // and gives 2.
    if (!(static_cast<float>(seconds) < threshold)) break;
    ++cups;
  }
  return cups;
}
