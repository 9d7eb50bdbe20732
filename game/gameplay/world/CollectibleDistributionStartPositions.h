#pragma once
#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Renderer;
}  // namespace engine
struct AtlasHolderSO;
namespace Kvh::Entity::Environment {
class ICollectiblePositionHolder;
}
namespace Kvh::Entity::Collectibles {
class ICollectible;
}

namespace Kvh::Entity::Collectibles {

// The arena's cannon mouths in the cannon variants ("Visual" 1 to 3): which
// cannon a block of a colour and spot leaves from. Variant 1 fires every
// block of a stage from its first cannon, 2 gives each runner a cannon of
// its colour, 3 splits each stage into sections from left to right.
class CollectibleDistributionStartPositions : public engine::Behaviour {
 public:
  // ---- set by the arena ----
  // Cannon mouths of stages 0, 1 and 2, each below its cannon's CanonRotate.
  std::vector<engine::GameObject*> StageRef1, StageRef2, StageRef3;
  // The matching cannon bodies, tinted through "_Cannoncolor".
  std::vector<engine::Renderer*> StageRenderer1, StageRenderer2, StageRenderer3;
  // Left and right ends of each stage, by stage index (variant 3).
  std::vector<engine::Transform*> leftPosition, rightPosition;

  // ---- state (variant 2) ----
  std::vector<std::shared_ptr<AtlasHolderSO>> allColor;
  std::vector<std::shared_ptr<AtlasHolderSO>> lastStageAtlasHolderSos;
  int lastStageIndex = 0;
  bool aiReady = false;
  bool colorsReady = false;

  // The cannon mouth a block leaves from; null for a stage or cannon the
  // arena has none for.
  engine::GameObject* GetRef(int stageIndex, const std::shared_ptr<AtlasHolderSO>& atlas, glm::vec3 spot) const;
  // The section of the stage the spot lies in (stage 2 has 2, others 4).
  int GetIndexByCollectiblePosition(int stageIndex, glm::vec3 spot) const;
  static int FindObjectIndexByName(const std::vector<std::shared_ptr<AtlasHolderSO>>& list, const std::string& name);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void OnColorSet();
  void OnAiReady();
  void Tint();
  void OnStageChange(std::shared_ptr<AtlasHolderSO> atlas, Environment::ICollectiblePositionHolder* area, bool,
                     const std::vector<engine::Ref<ICollectible>>&, int stageIndex);
  bool subscribed_ = false;
};

}  // namespace Kvh::Entity::Collectibles
