/*
 * Runs the test switches, most of them a direct call into the system they change, and shows a
 * smoothed frame time. Level switches first store the new level in SaveSystem and then load the
 * next scene. Awake also schedules a delayed step that brings the canvas's parent to the front.
 */
#include "game/ui/DevCanvas.h"

#include <cstdio>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/core/FPSCounter.h"
#include "game/core/GameManager.h"
#include "game/core/MoneyManager.h"
#include "game/core/SaveSystem.h"
#include "game/core/SavedRange.h"
#include "game/gameplay/world/Arena.h"
#include "game/gameplay/world/ArenaSpawner.h"
#include "game/results/castle/EndStageCastleActivator.h"
#include "game/results/castle/EndStageCastleBaseSO.h"
#include "game/ui/TicketWallet.h"
#include "game/ui/UIStart.h"
#include "game/ui/UnlockableObjectBase.h"

namespace {
using Kvh::Save::SaveSystem;
using Kvh::Save::SavedRange;
using Kvh::Core::GameManager;
}  // namespace

void DevCanvas::Awake() {
  engine::Transform* parent = transform()->parent();
  // Only a canvas that is its parent's first child, with a grandparent above, goes on to schedule
  // the move.
  if (!parent || transform()->GetSiblingIndex() != 0 || !parent->parent()) return;
  // Put last under its canvas, drawn over its siblings. It stays under the
  // canvas meanwhile, where the screen switcher looks for it.
  first = parent->parent();
  Invoke("F", 0.2f, [this] { F(); });
}

void DevCanvas::F() {
  engine::Transform* parent = transform()->parent();
  // Checked again because the hierarchy may have changed or gone during the 0.2 seconds.
  if (!parent || !first) return;
  // The parent object moves, not this one, so this canvas keeps its sibling index of 0, which
  // Update tests. Passing false keeps the local placement.
  parent->SetParent(first.get(), false);
  parent->SetAsLastSibling();
}

void DevCanvas::Update() {
  // Each frame closes a tenth of the gap to the newest frame time: from 0, steady frames of 0.02 s
  // give 0.002, then 0.0038. The readout therefore climbs over the first frames.
  deltaTime += (engine::Time::unscaledDeltaTime() - deltaTime) * kSmoothing;
  if (frameTimeLabel && transform()->GetSiblingIndex() == 0) frameTimeLabel->SetText(FrameTimeText(deltaTime));
}

std::string DevCanvas::FrameTimeText(float dt) {
  char buf[64];
  // Written as a negation so that NaN lands here too, along with zero and negative times. A dt of
  // 0.02 takes the other branch and reads "20.0 ms (50 fps)".
  if (!(dt > 0.f)) {
    std::snprintf(buf, sizeof buf, "%.1f ms (- fps)", 0.0);
  } else {
    std::snprintf(buf, sizeof buf, "%.1f ms (%.0f fps)", dt * 1000.0, 1.0 / dt);
  }
  return buf;
}

void DevCanvas::AdvanceLevel(int by) {
  SaveSystem::SetLevel(SavedRange::Add(SaveSystem::Level(), by, SavedRange::kLevel));
  GameManager::LoadNextScene();
}

void DevCanvas::LoadL() {
  const std::string name = inputField ? inputField->text() : std::string();
  const int index = Kvh::Entity::Environment::Spawners::ArenaSpawner::GetIndexOfArena(name);
  // An unknown name would store level -1 and break the arena choice.
  if (index < 0) {
    engine::Log::Warning("Developer screen: no arena named '" + name + "'; the level stays");
    return;
  }
  // The arena's index is stored as the level number itself, replacing the player's progress.
  SaveSystem::SetLevel(index);
  GameManager::LoadNextScene();
}

void DevCanvas::PP() { AdvanceLevel(1); }
void DevCanvas::PP200() { AdvanceLevel(kLevelJump); }
void DevCanvas::ChangeTheme() { AdvanceLevel(kLevelJump); }
void DevCanvas::R() { GameManager::Restart(); }
// Whatever the argument, this loads the bonus scene.
void DevCanvas::SetABC(int) { GameManager::LoadBonusScene(); }

void DevCanvas::SetCBA(int group) {
  // The group is stored beside the override flag; CancelAbOverride lowers the flag only and leaves
  // the group as it was.
  SaveSystem::SetABOverride(true);
  SaveSystem::SetNewUiAB(group);
}

void DevCanvas::CancelAbOverride() { SaveSystem::SetABOverride(false); }

void DevCanvas::ActivateFireAb() {
  const int was = SavedRange::Int("FireActive", 0, SavedRange::kAny);
  // A toggle between 0 and 1: any other stored value counts as on and goes to 0.
  engine::PlayerPrefs::SetInt("FireActive", was == 0 ? 1 : 0);
}

void DevCanvas::Money() { MoneyManager::AddCash(kMoney); }
void DevCanvas::Deleteticket() { TicketWallet::Clear(); }

void DevCanvas::UnlockAll() {
  for (const char* path : {"Unlockables/Character", "Unlockables/Color", "Unlockables/Collectible"})
    Kvh::Unlockables::UnlockableObjectBase::UnlockAll(path);
}

void DevCanvas::GetCollectible() { UIStart::OnMinigameBoost(kHackBlocks); }

void DevCanvas::FillCastle() {
  for (auto* castle : engine::FindObjectsOfType<EndStageCastleActivator>()) {
    auto data = castle->GetCastleSO();
    // A castle without data is skipped, and the rest are still filled.
    if (!data) continue;
    data->SetActiveStage(kFilledStage);
    data->SetActiveindex(kFilledIndex);
  }
}

void DevCanvas::Fly() { fly(); }

void DevCanvas::SubStages() {
  auto* arena = engine::FindObjectOfType<::Arena>(true);
  if (!arena) return;
  engine::Transform* themes = arena->transform()->Find("Themes");
  // Flips the object's own active flag, so a second press restores the themes.
  if (themes) themes->gameObject()->SetActive(!themes->gameObject()->activeSelf());
}

void DevCanvas::Fog() { engine::RenderSettings::SetFog(!engine::RenderSettings::fog()); }
void DevCanvas::FPS() { FPSCounter::SetFPS(FPSCounter::FPS() == 0 ? 1 : 0); }

void DevCanvas::SetTargetFrameRate() {
  engine::Application::SetTargetFrameRate(300);
  // Vertical sync would hold the frame rate to the display's refresh rate, so it is turned off
  // along with the raised target.
  engine::QualitySettings::SetVSyncCount(0);
}

void DevCanvas::GC() { engine::Resources::ClearCache(); }
