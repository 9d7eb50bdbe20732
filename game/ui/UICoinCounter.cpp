/*
 * Finds the scene's CoinManager once in Start, subscribes Show to its OnCoinAdded and keeps the
 * token, which OnDestroy needs to remove the lambda again.
 */
#include "game/ui/UICoinCounter.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/CoinManager.h"

void UICoinCounter::Start() {
  // A scene without a coin manager simply shows nothing.
  auto* manager = engine::FindObjectOfType<CoinManager>();
  if (!manager) return;
  coinManager_ = manager;
  token_ = manager->OnCoinAdded.Add(this, [this](int total) { Show(total); });
}

void UICoinCounter::OnDestroy() {
  // The reference is tested because the manager may be missing or already gone.
  if (coinManager_) coinManager_->OnCoinAdded.Remove(token_);
}

void UICoinCounter::Show(int total) {
  if (auto* text = GetComponent<engine::Text>()) text->SetText(std::to_string(total));
}
