/*
 * Colours the panel's images and texts by castle progress. It tints once at start and again on
 * each castle notice, reading the completed count from the save each time, so the notice's own
 * flag is ignored.
 */
#include "game/results/castle/CastleRewardPanelColorChanger.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/SaveSystem.h"
#include "game/results/castle/EndStageCastleActivator.h"

// Four castles make a world: 3 castles give index 0, 8 give 1, and 70 are capped at 16 worlds,
// giving 15.
int CastleRewardPanelColorChanger::ColorIndex(int completedCastles) {
  return std::max(std::min(completedCastles / 4, 16), 1) - 1;
}

void CastleRewardPanelColorChanger::Start() {
  EndStageCastleActivator::CastleDone.Add(this, &CastleRewardPanelColorChanger::Tint);
  subscribed_ = true;
  Tint(false);
}

void CastleRewardPanelColorChanger::OnDestroy() {
  if (subscribed_) EndStageCastleActivator::CastleDone.Remove(this, &CastleRewardPanelColorChanger::Tint);
  subscribed_ = false;
}

void CastleRewardPanelColorChanger::Tint(bool) {
  // Must come before the index is clamped: with an empty list the clamp would give -1.
  if (colors.empty()) {
    engine::Log::Warning("CastleRewardPanelColorChanger on '" + gameObject()->name() + "' has no colours");
    return;
  }
  int k = ColorIndex(Kvh::Save::SaveSystem::TotalCompletedCastle());
  // A shorter list keeps its last colour for the later worlds.
  k = std::min<int>(k, static_cast<int>(colors.size()) - 1);
  for (auto& image : castleImages)
    if (image) image->color = colors[k];
  for (auto& text : texts)
    if (text) text->color = colors[k];
}
