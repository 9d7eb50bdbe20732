#pragma once
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/RunReset.h"
#include "game/results/castle/CastleSpawnDataSO.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// Creates the castles: at a level's end stage the four of the world that
// holds the selected block skin's castle, in the castle map every castle of
// the map list.
class CastleSpawner : public engine::Behaviour {
 public:
  static constexpr int kCastleMapScene = 11;
  static constexpr const char* kDefaultCastleTemplate = "Castle/ThemeCastles/LP_Castle";

  // Set once every spawned castle has its mesh; the loading screen waits for it.
  static inline bool AllLoaded = false;
  // The landing targets, one slot per list entry; nothing listens.
  static inline engine::Event<std::vector<engine::Transform*>> OnTargetsHandled;

  std::vector<CastleSpawnData> spawnData;
  std::shared_ptr<CastleSpawnDataSO> data;
  CastleTheme theme = CastleTheme::None;
  int startIndex = 0;
  int spawnedCount = 0;
  std::vector<engine::Ref<engine::Transform>> targets;
  std::array<int, CastleSpawnDataSO::kMaxEntries> targetIndexList{};
  std::vector<engine::Ref<engine::GameObject>> SpawnedCastles;
  bool inMap = false;

  // The portal asks where the player flies: the selected castle's target.
  void SetTargetOfCharacter(std::function<void(engine::Transform*)> callback);
  // The selected block skin may live in another world: respawn.
  void CollectibleChanged();

  // The castle object template of a theme.
  static std::string CastleTemplatePath(CastleTheme theme);

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void GetStartIndex();
  void SpawnWorld();
  void SpawnMap();
  engine::GameObject* SpawnCastle(int entry, const std::string& templatePath);
  void OnCastleMeshLoaded();
  void ClearCastles();
  // The number of castles whose mesh must load before AllLoaded.
  int expectedCount_ = 0;
  // Slots filled by the last spawn, so an empty slot never matches castle 0.
  std::array<bool, CastleSpawnDataSO::kMaxEntries> slotFilled_{};
  std::vector<engine::EventToken> tokens_;
  static inline const engine::RunReset reset_{"game.CastleSpawner", [] {
    AllLoaded = false;
    OnTargetsHandled.Clear();
  }};
};
