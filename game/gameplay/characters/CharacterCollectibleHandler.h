#pragma once
#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/gameplay/characters/ICharacterCollectibleHandler.h"
#include "game/gameplay/world/IColorReceiver.h"

namespace engine {
class CharacterController;
class Collider;
class Component;
class Material;
}  // namespace engine
namespace Kvh::DataHolders {
class IColorSelector;
}
namespace Kvh::Entity::Passables {
class ICharacterPassableHandler;
}

namespace Kvh::Entity::Collectibles {
class ICollectibleSpawner;
}

namespace Kvh::Entity::Collectibles::Collectors {

// A runner's block stack. On trigger contact it takes a touched block into
// the next slot or lets a step spend its top block; a knock throws every
// block off, bottom first. The stack order is the collecting order.
class CharacterCollectibleHandler : public engine::Behaviour,
                                    public ICharacterCollectibleHandler,
                                    public DataHolders::IColorReceiver {
 public:
  // Raised after each block joins the stack.
  engine::Event<> OnCollectibleCollect;

  // ---- found when created ----
  CollectibleHolder* _collectibleHolder = nullptr;
  engine::Ref<ICollectibleSpawner> _spawner;
  DataHolders::IColorSelector* _colorSelector = nullptr;
  Passables::ICharacterPassableHandler* passableHandler = nullptr;
  engine::Collider* _collider = nullptr;
  engine::CharacterController* _controller = nullptr;

  // ---- the runner's colour ----
  std::shared_ptr<engine::Material> mat;
  engine::Color color;
  std::shared_ptr<AtlasHolderSO> atlas;

  // Runner position at the previous step contact (which way a ladder is climbed).
  glm::vec3 oldPosition{0.f};
  // False once the level has finished.
  bool canCollect = true;

  // ---- ICharacterCollectibleHandler ----
  const std::vector<engine::Ref<ICollectible>>& _characterCollectibles() const override;
  int ballCount() const override;
  bool IsTouchedLast() const override { return isTouchedLast_; }
  void SetIsTouchedLast(bool touched) override { isTouchedLast_ = touched; }
  void GetHitByAnother(float explosionForce, glm::vec3 explosionPosition, float explosionRadius) override;
  void GetHitByAnotherRandomDir(float explosionForce, glm::vec3 explosionPosition, float explosionRadius) override;
  void AddHackyCollectible(int count) override;
  void CastleClaimCollectibleRewardSpawner(std::vector<engine::Transform*> targets,
                                           std::shared_ptr<engine::AnimatorController> controller,
                                           std::shared_ptr<AtlasHolderSO> defaultAtlas) override;
  void JustExplodeCollectibles(float explosionForce, glm::vec3 explosionPosition, float explosionRadius,
                               bool characterPos) override;
  CollectibleHolder* GetHolder() const override { return _collectibleHolder; }

  // ---- IColorReceiver ----
  void ColorSelectorOnOnColorSet(std::shared_ptr<AtlasHolderSO> record) override;

  // A step touched: true when the step took the top block.
  virtual bool PlacerInteract(engine::Component* other);
  // The same for components carrying `tag` only; uses the plain up vector on ladders.
  virtual bool PlacerInteract(engine::Component* other, const std::string& tag);
  // Off the stack and home (or destroyed) at once.
  virtual void ReleaseCollectibleToPlacer(ICollectible* collectible);
  // The top block off the stack and home, the runner's body ignoring it for
  // two frames so it is not taken straight back. False with nothing to send.
  bool SendTopHome();
  // Off the stack, a glide onto the step, then home (or destroyed).
  virtual void ReleaseCollectibleToPlacerWithDelay(ICollectible* collectible, engine::Transform* step);
  // The block leaves the stack for a castle, which places it itself.
  void ReleaseCollectibleToCastle(ICollectible* collectible) { RemoveCollectible(collectible); }
  // Takes the block as if its _abCollider had been touched.
  void InterractCoinCollectible(ICollectible* collectible);
  // Moves the stack anchor onto the skin's back bone, or back under the runner.
  void SetHolder(engine::Transform* skin, glm::vec3 holderLocalPosition, glm::vec3 holderLocalRotation,
                 glm::vec3 holderLocalScale);
  void SetHolder();

  // The runner's current stage index.
  int StageIndex() const;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnTriggerEnter(engine::Collider& other) override;

  // Tries the block path; false when the touched collider is no block to consider.
  bool CollectibleInteract(engine::Collider& touched);
  // A touched block: reserve a slot, try the pick-up, keep it or give the slot back.
  virtual void CollectibleInteractBehaviour(ICollectible* collectible, engine::Collider& touched);
  virtual void GrabCollectible(ICollectible* collectible, bool notr);
  void RemoveCollectible(ICollectible* collectible);
  bool Contains(const ICollectible* collectible) const;
  // A block handed over by code rather than by a touch: the runner's
  // collider filter does not apply while this is set.
  bool directTake_ = false;

 private:
  void OnLevelFinish(bool won);
  void OnCollectibleDestroyed(ICollectible* collectible);
  // Drops blocks freed without their destruction event.
  void Prune() const;
  template <class Throw>
  void ThrowAll(Throw throwOne);
  engine::Routine CastleRewardFly(std::vector<engine::Transform*> targets,
                                  std::shared_ptr<engine::AnimatorController> controller,
                                  std::shared_ptr<AtlasHolderSO> defaultAtlas,
                                  std::shared_ptr<std::vector<engine::Ref<ICollectible>>> blocks);
  engine::Routine CastleRewardTake(std::shared_ptr<std::vector<engine::Ref<ICollectible>>> blocks);

  mutable std::vector<engine::Ref<ICollectible>> collectibles_;
  bool isTouchedLast_ = false;
};

}  // namespace Kvh::Entity::Collectibles::Collectors
