/*
 * Fills one record row with a rank picture and a value text, each set independently of the other.
 */
#include "game/results/UIEndRecordPanel.h"

#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void UIEndRecordPanel::SetRecordImage(int rank) {
  shownRank = rank;
  // A row set up without pictures still remembers its rank, and does so without a warning.
  if (badgeImages.empty()) return;
  // With five pictures, ranks 0 to 4 pass; the check keeps the index below inside the vector.
  if (rank < 0 || rank >= static_cast<int>(badgeImages.size())) {
    engine::Log::Warning("Record row " + gameObject()->name() + ": no picture for rank " + std::to_string(rank));
    return;
  }
  if (badgeImage) badgeImage->sprite = badgeImages[rank];
}

void UIEndRecordPanel::SetValueText(const std::string& value) {
  if (valueText) valueText->SetText(value);
}

void UIEndRecordPanel::ShowRecordText(bool) {
  if (!gameObject()->activeInHierarchy()) return;
  if (valueText) valueText->fontStyle = engine::FontStyles::Normal;
  if (recordText) recordText->fontStyle = engine::FontStyles::Normal;
}
