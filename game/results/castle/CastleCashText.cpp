/*
 * Writes MoneyManager's cash into a Text at Start and again on each OnMoneyChange. An unassigned
 * Text is looked up on the same object; if there is none either, updates do nothing.
 */
#include "game/results/castle/CastleCashText.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/MoneyManager.h"

void CastleCashText::Start() {
  if (!castleCash) castleCash = gameObject()->GetComponent<engine::Text>();
  UpdateText();
  MoneyManager::OnMoneyChange.Add(this, &CastleCashText::UpdateText);
  subscribed_ = true;
}

void CastleCashText::OnDestroy() {
  if (subscribed_) MoneyManager::OnMoneyChange.Remove(this, &CastleCashText::UpdateText);
  subscribed_ = false;
}

void CastleCashText::UpdateText() {
  if (castleCash) castleCash->SetText(std::to_string(MoneyManager::GetCash()));
}
