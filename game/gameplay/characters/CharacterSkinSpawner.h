#pragma once
#include <memory>
#include <vector>

#include "engine/assets/InstanceHandle.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Template.h"
#include "game/gameplay/characters/PreviewOperation.h"
#include "game/ui/UnlockableType.h"

struct AtlasHolderSO;
namespace Kvh::CharacterBundles {
struct CharacterBundle;
struct CharacterSkinData;
}  // namespace Kvh::CharacterBundles
namespace Kvh::Controllers::Playables {
class AnimationController;
}
namespace Kvh::DataHolders {
class IColorSelector;
}
namespace Kvh::Entity::Collectibles::Collectors {
class CharacterCollectibleHandler;
}
namespace Kvh::Unlockables {
struct UnlockableObjectBase;
}

namespace Kvh::Spawners {

// Puts a runner's body on: the shop's character for the player, other skins
// of the same bundle for the AI runners. The model is loaded at run time;
// the block stack and (for the player) two hand trails go onto its bones, it
// is painted in the runner's colour and its animator drives the runner.
// Until the race starts the skins follow the shop's selection.
class CharacterSkinSpawner : public engine::Behaviour {
 public:
  // The preference that dresses the AI runners from a random bundle.
  static constexpr const char* kAiSkinUnlock = "AiSkinUnlock";
  // The boss arena: its AI runners keep their first skins.
  static constexpr int kBossScene = 10;

  engine::Event<engine::Transform*> OnSkinSpawn;
  engine::Ref<engine::Transform> parent;
  bool isPlayer = false;
  std::vector<std::shared_ptr<CharacterBundles::CharacterBundle>> allBundles;
  std::shared_ptr<CharacterBundles::CharacterBundle> _characterBundle;
  // The AI skin list: the bundle's skins shuffled, the player's index left out.
  std::vector<const CharacterBundles::CharacterSkinData*> _characterSkinData;
  const CharacterBundles::CharacterSkinData* currentSkin = nullptr;
  std::shared_ptr<AtlasHolderSO> lastAtlasHolder;
  std::vector<std::shared_ptr<PreviewOperation>> activeOperationList;
  engine::Template _handTrail;
  bool isGameStarted = false;
  bool sub = false;

  void SpawnCharacter(int index);
  // The current load has placed its model.
  bool Spawned() const;
  void GetColor(std::shared_ptr<AtlasHolderSO> atlas);
  void OnUnlockableChange(Unlockables::UnlockableObjectBase* item, Unlockables::UnlockableType type);
  void RaiseEvent(engine::Transform* model) { OnSkinSpawn(model); }

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void OnGameStart();
  void SetSkinValues(const std::shared_ptr<PreviewOperation>& operation);
  void AddHandTrails(engine::Transform* model);
  void BuildAiList(const CharacterBundles::CharacterBundle& bundle, int index);
  engine::Routine SpawnSelected();
  engine::Routine GetColorRoutine(std::shared_ptr<AtlasHolderSO> atlas);
  engine::Routine DestroyOld();

  DataHolders::IColorSelector* _colorSelector = nullptr;
  engine::Ref<Entity::Collectibles::Collectors::CharacterCollectibleHandler> _characterCollectibleHandler;
  engine::Ref<Controllers::Playables::AnimationController> _animationController;
  engine::RoutineHandle colorRoutine;
  engine::EventToken colorToken_, selectionToken_, playableToken_;
};

}  // namespace Kvh::Spawners
