#pragma once
#include <memory>

#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "game/gameplay/world/IColorReceiver.h"
#include "game/results/LevelEndBehaviourBase.h"

namespace engine {
class Material;
}
namespace Kvh::DataHolders {
class IColorSelector;
}

namespace Kvh::Entity::Environment::LevelEnd {

// A race runner's level-end behaviour: turns fall zones, the end stairs and
// the podium into the end of the level. AI runners use it as is.
class MainLevelEndBehaviour : public LevelEndBehaviourBase, public DataHolders::IColorReceiver {
 public:
  // The result this runner reports: true only after the player's cube touch.
  bool InLevelEnd = false;
  engine::Ref<DataHolders::IColorSelector> _colorSelector;
  std::shared_ptr<engine::Material> mat;
  engine::Color color;

  void ColorSelectorOnOnColorSet(std::shared_ptr<AtlasHolderSO> atlas) override;
  // Runs the base wait-and-stop, then End: on the next frame when there is
  // no wait, else as soon as the wait is over.
  engine::Routine TriggerEnd(float waitTime) override;
  // Throws every carried block off (scene data may call it).
  void Explode();

  virtual void OnTriggerEndPassable(bool standings) = 0;
  virtual void OnFall() = 0;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace Kvh::Entity::Environment::LevelEnd
