#pragma once
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/RunReset.h"
#include "engine/core/Template.h"
#include "game/gameplay/world/ArenaElementData.h"

namespace engine {
class GameObject;
class Transform;
}

namespace Kvh::Entity::Environment {

// Inside each arena template: when created, places the floor buttons, the
// multiplier gates, the end stage and the runners from the arena's placement
// record, the player last and first among the runners.
class ArenaElementSpawner : public engine::Behaviour {
 public:
  static constexpr const char* kDataFolder = "ArenaData/";
  // Scene where the arena carries no end stage and no runners.
  static constexpr int kBossBonusScene = 10;

  // ---- set by the arena template ----
  engine::Template pushableButtonTemplate;
  engine::Template endStageTemplate;
  engine::Template gateTemplate;
  engine::Template playerTemplate;
  engine::Template aiTemplate;

  // ---- state ----
  std::vector<engine::Ref<engine::GameObject>> gates;
  // Offset added to every authored position: how far the arena was moved.
  glm::vec3 aditionalPos{0.f};

  // The spawned gates, raised after the gates (also when there are none).
  static inline engine::Event<const std::vector<engine::Ref<engine::GameObject>>&> GateSpawned;

  // The object's name up to its first "(" (a space before it is kept).
  static std::string DataName(const std::string& objectName);
  // Gates are left out on every fifth level unless SnowRolling is 1 or 3.
  static bool GatesSkipped(int savedLevel, int snowRolling);

 protected:
  void Awake() override;

 private:
  engine::GameObject* Spawn(const engine::Template& t, const ArenaElementData::TransformData& data,
                            engine::Transform* parent);
  // Class-wide state ends with the engine run.
  static inline const engine::RunReset reset_{"game.ArenaElementSpawner", [] { GateSpawned.Clear(); }};
};

}  // namespace Kvh::Entity::Environment
