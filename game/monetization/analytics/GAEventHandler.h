#pragma once

// Builds the game's design-event ids for the game-analytics SDK and sends
// them. So far the step count the arena reports when it is created.
class GAEventHandler {
 public:
  // "StepCountOnLevel:Level" + saved level, with the step count as value.
  static void TotalStepCountOnLevel(int stepCount);
};
