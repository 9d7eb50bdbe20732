/*
 * Loads the assets of the active rolling theme and one picture per theme, and stores each result
 * in its Loaded member when the load succeeds. Boot waits for the publisher, checks the rolling
 * variant and claims Instance before it loads anything. Theme changes go through UpdateAssets to
 * LoadAssets, which releases the old handles before starting new loads. The theme handles also
 * tell which load is current, so a late completion cannot overwrite a newer theme.
 */
#include "game/localization/RollingAssetLoader.h"

#include <string>

#include "engine/assets/Addressables.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/core/SaveSystem.h"
#include "game/core/SavedRange.h"
#include "platform/Platform.h"

using Kvh::Save::SavedRange;
using Kvh::Save::SaveSystem;

namespace {

// Starts the load of `refs[index]` into `handle`; the completion stores the
// result only while that load is still the current one.
template <class T>
void LoadInto(RollingAssetLoader& self, const std::vector<engine::AssetReference>& refs, int index,
              engine::AssetHandle<T>& handle, std::shared_ptr<T>& result) {
  // The cast turns a negative index into a huge one, so this single test refuses both ends.
  if (static_cast<size_t>(index) >= refs.size()) {
    engine::Log::Error("RollingAssetLoader: theme " + std::to_string(index) + " has no asset reference (" +
                       std::to_string(refs.size()) + " set)");
    return;
  }
  handle = engine::Addressables::LoadAssetAsync<T>(refs[static_cast<size_t>(index)].RuntimeKey());
  // Remembered to recognise this load later: if theme 2 replaces theme 1 before its load ends, the
  // handle holds another operation and theme 1's result is dropped. The handle and result are
  // captured by reference, so they must be members of the loader, not locals.
  auto op = handle.operation();
  handle.OnCompleted(
      [&handle, &result, op](engine::AssetHandle<T> done) {
        if (handle.operation() != op) return;
        if (done.Status() != engine::AsyncStatus::Succeeded) {
          engine::Log::Error("RollingAssetLoader: " + done.Error());
          return;
        }
        result = done.Result();
      },
      &self);
}

template <class T>
void ReleaseLoad(engine::AssetHandle<T>& handle) {
  if (handle.IsValid()) engine::Addressables::Release(handle);
  // Emptying the handle also makes a completion still under way fail its comparison with the
  // current operation.
  handle = {};
}

}  // namespace

void RollingAssetLoader::Start() { StartRoutine(Boot()); }

engine::Routine RollingAssetLoader::Boot() {
  co_await engine::WaitUntil([] { return platform::Publisher().IsReady(); });
  const int rolling = SaveSystem::SnowRolling();
  // Other variants leave here, before Instance is claimed or the object is made persistent.
  if (rolling != 1 && rolling != 3) co_return;
  // A second loader destroys its own object and leaves the first one's loads alone.
  if (Instance && Instance.get() != this) {
    engine::Destroy(gameObject());
    co_return;
  }
  Instance = this;
  // Variant 3 loads only the pictures here; its theme assets wait for a call to LoadAssets or
  // UpdateAssets.
  if (rolling == 1) {
    // Progress past the last theme starts over: with eleven themes, 10 gives 10, 11 gives 0 and 13
    // gives 2.
    activeIndex = SavedRange::Int("RollingProgress", 0, SavedRange::kCount) % kThemeCount;
    LoadAssets();
  }
  engine::DontDestroyOnLoad(gameObject());
  LoadSprites();
}

void RollingAssetLoader::ReleaseThemeLoads() {
  ReleaseLoad(_objOperation);
  ReleaseLoad(_objOperation2);
  ReleaseLoad(_objOperation3);
  ReleaseLoad(_objOperation4);
  ReleaseLoad(_objOperation5);
}

void RollingAssetLoader::LoadAssets() {
  // Tested before the release, so a refused index costs nothing already loaded.
  if (activeIndex < 0 || activeIndex >= kThemeCount) {
    engine::Log::Error("RollingAssetLoader: no rolling theme " + std::to_string(activeIndex) + " (themes 0.." +
                       std::to_string(kThemeCount - 1) + ")");
    return;
  }
  // The previous theme's loads go first, or every change would keep them.
  ReleaseThemeLoads();
  LoadInto(*this, stagesMaterialsA, activeIndex, _objOperation, LoadedStagesMaterialsA);
  LoadInto(*this, stagesMaterialsB, activeIndex, _objOperation2, LoadedStagesMaterialsB);
  LoadInto(*this, stagesMaterialsC, activeIndex, _objOperation3, LoadedStagesMaterialsC);
  LoadInto(*this, snowballMaterials, activeIndex, _objOperation4, LoadedSnowballMaterials);
  LoadInto(*this, textures, activeIndex, _objOperation5, LoadedTextures);
}

void RollingAssetLoader::UpdateAssets(int index) {
  // Tested here as well, because activeIndex must keep its old value when the new one is refused.
  if (index < 0 || index >= kThemeCount) {
    engine::Log::Error("RollingAssetLoader: no rolling theme " + std::to_string(index) + "; keeping theme " +
                       std::to_string(activeIndex));
    return;
  }
  activeIndex = index;
  LoadAssets();
}

void RollingAssetLoader::LoadSprites() {
  for (auto& h : spriteLoads_) ReleaseLoad(h);
  // Both vectors get the size of rollingUi, so one index serves reference, handle and picture; a
  // picture stays null until its load succeeds.
  spriteLoads_.assign(rollingUi.size(), {});
  LoadedSprites.assign(rollingUi.size(), nullptr);
  for (size_t i = 0; i < rollingUi.size(); ++i) {
    spriteLoads_[i] = engine::Addressables::LoadAssetAsync<engine::Sprite>(rollingUi[i].RuntimeKey());
    spriteLoads_[i].OnCompleted(
        [this, i](engine::AssetHandle<engine::Sprite> done) {
          if (done.Status() != engine::AsyncStatus::Succeeded) {
            engine::Log::Error("RollingAssetLoader: " + done.Error());
            return;
          }
          // The bound is tested at completion time, since another LoadSprites call may have
          // resized the vector meanwhile.
          if (i < LoadedSprites.size()) LoadedSprites[i] = done.Result();
        },
        this);
  }
}

std::shared_ptr<engine::Sprite> RollingAssetLoader::SpriteOf(int index) const {
  // The sign is tested before the cast, which would hide it.
  if (index < 0 || static_cast<size_t>(index) >= LoadedSprites.size()) return nullptr;
  return LoadedSprites[static_cast<size_t>(index)];
}

void RollingAssetLoader::OnDisable() { ReleaseThemeLoads(); }
