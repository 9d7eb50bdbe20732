/*
 * Writes the shown level number into a localized label, or puts a fixed title there during the
 * game event. Both OnEnable and the routine started by Start call UpdateEndLvlText, and the worked
 * flag lets only the first of them write outside a snow race.
 */
#include "game/ui/LevelValueTest.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/localization/LocalizeStringEvent.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/SaveSystem.h"
#include "game/core/SavedRange.h"
#include "platform/Platform.h"

namespace {
constexpr float kEndTitleSize = 35.f;
constexpr float kStartTitleSize = 40.f;
constexpr float kStartTitleRaise = 50.f;
}  // namespace

void LevelValueTest::Start() { StartRoutine(WaitForSdk()); }

engine::Routine LevelValueTest::WaitForSdk() {
  co_await engine::WaitUntil([] { return platform::Publisher().IsReady(); });
  ls = GetComponent<engine::LocalizeStringEvent>();
  UpdateEndLvlText();
}

void LevelValueTest::OnEnable() {
  if (worked) return;
  UpdateEndLvlText();
  if (!Kvh::Core::GameManager::IsInGameEvent()) return;
  // The event's title is the same in every language.
  if (auto* binding = GetComponent<engine::LocalizeStringEvent>()) engine::DestroyImmediate(binding);
  // The binding is destroyed at once rather than later, so the GetComponent in WaitForSdk no
  // longer finds it and cannot put the number over the title.
  ls = nullptr;
  auto* text = GetComponent<engine::Text>();
  if (!text) return;
  text->SetText(kEventTitle);
  text->enableAutoSizing = false;
  text->fontSize = isEnd ? kEndTitleSize : kStartTitleSize;
  if (!isEnd) transform()->SetLocalPosition(transform()->localPosition() + glm::vec3(0.f, kStartTitleRaise, 0.f));
}

void LevelValueTest::UpdateEndLvlText() {
  const bool snowRace = Kvh::Save::SaveSystem::SnowRace() == 1;
  // In a snow race worked does not stop the call, so the string reference is set again.
  if (bonusWorked || (worked && !snowRace)) return;
  worked = true;
  if (!snowRace) {
    // Saved level 4 with an offset of 0 gives "5"; with an offset of 2 it gives "7".
    LevelNumber = std::to_string(Kvh::Save::SaveSystem::Level() +
                                 Kvh::Save::SavedRange::Int("NextStageLVL", 0, Kvh::Save::SavedRange::kLevel) + 1);
    // A label without a localized text (or whose text went in the event)
    // keeps the number only.
    if (!ls) ls = GetComponent<engine::LocalizeStringEvent>();
    if (!ls) return;
    ls->SetVariable("LevelNumber", LevelNumber);
    ls->RefreshString();
    return;
  }
  if (_localizeStringEvent && _localizeStringEvent->enabled() && !stringReference.empty())
    _localizeStringEvent->SetStringReference(stringReference.front());
}
