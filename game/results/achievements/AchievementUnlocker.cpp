/*
 * Drives achievement progress from platform login to stored completion. Once the player is logged
 * in, the platform's completed achievements are imported a single time, stored keys are filtered
 * out of the groups, and the race events are hooked up. Each scene load rebuilds the active list
 * from what is left in the groups, waiting for that setup if need be. Update then tests the active
 * tiers and hands completed ones to Complete, which submits, stores and removes them.
 */
#include "game/results/achievements/AchievementUnlocker.h"

#include <algorithm>
#include <cctype>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "game/core/GameManager.h"
#include "game/core/OldAchievementsLoadedSave.h"
#include "game/core/OpenedAchievementSave.h"
#include "game/results/WinLoseController.h"
#include "platform/Platform.h"

namespace Achievement {
using Kvh::Controllers::UI::WinLoseController;
using Kvh::Core::GameManager;

std::vector<std::string> AchievementUnlocker::SplitKeys(const std::string& stored) {
  std::vector<std::string> out;
  size_t from = 0;
  while (from <= stored.size()) {
    // find gives npos after the last separator, and min turns that into the string's end. For
    // "a--b" the parts are "a", an empty one that is dropped, and "b"; from then becomes 5, past
    // the size of 4, and the loop ends.
    const size_t at = std::min(stored.find('-', from), stored.size());
    if (at > from) out.push_back(stored.substr(from, at - from));
    from = at + 1;
  }
  return out;
}

bool AchievementUnlocker::IsIdentifier(const std::string& name) {
  // The cast matters because isdigit and isalnum are undefined for negative char values, which
  // non-ASCII bytes can be.
  if (name.empty() || std::isdigit(static_cast<unsigned char>(name[0]))) return false;
  return std::all_of(name.begin(), name.end(),
                     [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; });
}

void AchievementUnlocker::Awake() {
  engine::DontDestroyOnLoad(gameObject());
  engine::SceneManager::sceneLoaded.Add(this, &AchievementUnlocker::OnSceneLoaded);
  auto& service = platform::Achievements();
  // A player already logged in gets the same start as one who logs in now.
  if (service.IsLoggedIn()) {
    Initialise();
    return;
  }
  // The login answer may come after this object is gone, so the callback holds a Ref and tests it
  // instead of capturing this.
  engine::Ref<AchievementUnlocker> self(this);
  service.Login([self](bool success) {
    // Without a login nothing is tracked until the next start.
    if (auto* me = self.get(); me && success) me->Initialise();
  });
}

void AchievementUnlocker::OnDestroy() {
  engine::SceneManager::sceneLoaded.Remove(this, &AchievementUnlocker::OnSceneLoaded);
  GameManager::Playable.Remove(this, &AchievementUnlocker::OnPlayable);
  WinLoseController::OnLevelFinish.Remove(this, &AchievementUnlocker::OnLevelFinish);
}

void AchievementUnlocker::Initialise() {
  if (isInitialised) return;
  gameAchievements = platform::Achievements().Records();
  // A nonzero flag means the platform's list was imported on an earlier start, so the stored keys
  // alone decide what is open.
  if (Saves::OldAchievementsLoadedSave::GetValue() != 0) {
    FilterOpened();
    return;
  }
  engine::Ref<AchievementUnlocker> self(this);
  platform::Achievements().LoadAchievements([self](const std::vector<platform::PlatformAchievement>& list) {
    auto* me = self.get();
    // Tested again because the answer may arrive late; a second pass would import twice and add
    // the event handlers twice.
    if (!me || me->isInitialised) return;
    Saves::OldAchievementsLoadedSave::Save(1);
    for (const auto& a : list) {
      if (!a.completed) continue;
      // '-' separates the stored keys: such an id would be read back as
      // pieces. None of the game's tiers has one.
      if (a.id.find('-') != std::string::npos) {
        engine::Log::Warning("Achievements: platform id '" + a.id + "' contains '-'; not imported");
        continue;
      }
      me->AppendOpened(a.id);
    }
    me->FilterOpened();
  });
}

// Rewrites the whole stored string: an empty store becomes "a", and adding "b" makes it "a-b".
// Repeated keys are not checked for, and the search in FilterOpened copes with them.
void AchievementUnlocker::AppendOpened(const std::string& key) {
  const std::string stored = Saves::OpenedAchievementSave::GetValue();
  Saves::OpenedAchievementSave::Save(stored.empty() ? key : stored + "-" + key);
}

void AchievementUnlocker::FilterOpened() {
  _openedIDs = SplitKeys(Saves::OpenedAchievementSave::GetValue());
  for (auto& g : _achievementsGroups)
    std::erase_if(g.group, [this](const std::shared_ptr<AchievementBaseSO>& tier) {
      return std::find(_openedIDs.begin(), _openedIDs.end(), tier->playServivecesKey) != _openedIDs.end();
    });
  GameManager::Playable.Add(this, &AchievementUnlocker::OnPlayable);
  WinLoseController::OnLevelFinish.Add(this, &AchievementUnlocker::OnLevelFinish);
  // Set last, since it releases a waiting ActivateTiers, which must see groups already filtered.
  isInitialised = true;
}

void AchievementUnlocker::OnPlayable() { inGameLoop = true; }

void AchievementUnlocker::OnLevelFinish(bool) { StartRoutine(LeaveGameLoop()); }

engine::Routine AchievementUnlocker::LeaveGameLoop() {
  // The level-end tiers are tested in the frames right after the end.
  for (int i = 0; i < 4; ++i) co_await engine::NextFrame();
  inGameLoop = false;
}

void AchievementUnlocker::OnSceneLoaded(engine::Scene, engine::LoadSceneMode) {
  // Ends an ActivateTiers still waiting from an earlier scene; otherwise two of them would wake
  // and fill the same list.
  StopAllRoutines();
  StartRoutine(ActivateTiers());
}

engine::Routine AchievementUnlocker::ActivateTiers() {
  if (!isInitialised) {
    engine::Log::Info("Waiting for initializing");
    co_await engine::WaitUntil([this] { return isInitialised; });
  }
  activeAchievements.clear();
  for (size_t i = 0; i < _achievementsGroups.size(); ++i) {
    auto& g = _achievementsGroups[i];
    if (g.group.empty()) continue;
    // With three tiers left, addAll activates all three and otherwise just the first. The empty
    // check above keeps group[0] valid.
    const size_t count = g.addAll ? g.group.size() : 1;
    for (size_t t = 0; t < count; ++t) activeAchievements.emplace_back(g.group[t], i);
  }
  // Snapshot: Initialize may not change the list, but a tier shared by
  // two entries must not be skipped.
  const auto tiers = activeAchievements;
  for (const auto& [tier, group] : tiers) tier->Initialize();
}

void AchievementUnlocker::Update() {
  if (!isInitialised) return;
  // By index: a completed tier is erased and the next one takes its place.
  for (size_t i = 0; i < activeAchievements.size();) {
    // This copies the pair, so the tier stays alive, and the reference given to Complete stays
    // valid, while it is erased from its group and then from this list.
    auto [tier, groupIndex] = activeAchievements[i];
    if (!inGameLoop && !_achievementsGroups[groupIndex].overrideGameLoop) {
      ++i;
      continue;
    }
    if (!tier->CheckIsCompleated()) {
      ++i;
      continue;
    }
    Complete(tier, groupIndex);
    activeAchievements.erase(activeAchievements.begin() + static_cast<std::ptrdiff_t>(i));
  }
}

void AchievementUnlocker::Complete(const std::shared_ptr<AchievementBaseSO>& tier, size_t groupIndex) {
  const std::string& key = tier->playServivecesKey;
  auto record = std::find_if(gameAchievements.begin(), gameAchievements.end(),
                             [&](const platform::AchievementRecord& r) { return r.id == key; });
  // The key is stored below even when nothing can be submitted, so the achievement still moves on.
  if (record != gameAchievements.end() && IsIdentifier(record->name))
    platform::Achievements().Submit(record->id);
  else
    engine::Log::Warning("Achievements: no service record for '" + key + "'; stored, not submitted");
  AppendOpened(key);
  _openedIDs.push_back(key);
  // Only tiers are erased, not groups, so the group indices held in activeAchievements stay
  // correct.
  std::erase(_achievementsGroups[groupIndex].group, tier);
}

}  // namespace Achievement
