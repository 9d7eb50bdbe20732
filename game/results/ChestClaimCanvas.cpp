#include "game/results/ChestClaimCanvas.h"

void ChestClaimCanvas::SetCanvas(int status, const std::string& callerName) {
  caller = callerName;
  if (status != -1) lastStatus = status;
}
