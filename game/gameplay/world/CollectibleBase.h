#pragma once
#include <functional>
#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/RunReset.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "game/gameplay/world/ICollectible.h"

namespace engine {
class Renderer;
}

namespace Kvh::Spawners {
class CollectibleSkinSpawner;
}
namespace Kvh::Controllers::Playables {
class EffectController;
}
namespace Kvh::Entity::Effects {
class IEffect;
}

namespace Kvh::Entity::Collectibles {

class CollectibleForceHandlerBase;

// Everything a block knows about itself: colours, home spot and stage, the
// taken flag, the pick-up glide, the throw and the way home.
class CollectibleBase : public engine::Behaviour, public ICollectible {
 public:
  // ---- set by the block template ----
  // Carries every visual animation (spawn, collect, recolour).
  engine::Transform* gfxHolder = nullptr;
  // Tinted with the block colour.
  engine::Renderer* secondRenderer = nullptr;
  Spawners::CollectibleSkinSpawner* _collectibleSkinSpawner = nullptr;  // optional
  Controllers::Playables::EffectController* _effectController = nullptr;
  CollectibleForceHandlerBase* _collectibleForceHandler = nullptr;
  // Played on pick-up.
  std::vector<Effects::IEffect*> effects;
  // The two colliders runners touch.
  engine::BoxCollider* mainCollider = nullptr;
  engine::BoxCollider* abCollider = nullptr;

  // ---- state ----
  engine::MaterialPropertyBlock _secondRendererPropertyBlock;
  engine::Color color;
  // Carried or travelling; a thrown block stays taken until it rests.
  bool IsTaken = false;
  engine::Color _startColor;
  std::shared_ptr<engine::Material> _startMaterial;
  // Home spot in world space; zero for an extra block without one.
  glm::vec3 _startPosition{0.f};
  glm::vec3 _starRotation{0.f};
  engine::Ref<engine::Transform> _startParent;
  glm::vec3 startScale{1.f};
  int _levelIndex = 0;
  std::shared_ptr<AtlasHolderSO> _atlasSo;
  bool bossBonus = false;

  // Raised just before a block is destroyed.
  static inline engine::Event<ICollectible*> OnDestroyed;
  // Raised when a block starts its cannon jump (target, stage, colour record).
  static inline engine::Event<glm::vec3, int, std::shared_ptr<AtlasHolderSO>> CanonPlay;
  // Height of one block in a stack; set at every spawn.
  static inline float VerticalSize = 0.35f;
  static constexpr float GhostTransparency = 0.74f;
  // Seconds of the glide into a stack.
  static constexpr float Duration = 0.2f;
  // Shader property id of "_BaseColor".
  static int BaseColor();

  // ---- ICollectible ----
  bool GetCollectible(engine::Transform* parent, engine::Color runnerColor, glm::vec3 targetLocalPosition,
                      bool& notr) override;
  bool CheckAvailable(engine::Color runnerColor, bool includeGray) override = 0;
  bool CheckAvailable(int stageIndex) override { return stageIndex == _levelIndex; }
  void SetCollectibleProps(engine::Transform* parent, glm::vec3 position, glm::vec3 rotation,
                           engine::Color newColor, std::shared_ptr<engine::Material> material, int skinIndex,
                           int stageIndex, bool holdStartPosition, bool spawnWithCanon,
                           std::shared_ptr<AtlasHolderSO> atlasSo) override;
  void BecomeNotr(float explosionForce, glm::vec3 explosionPosition, float explosionRadius) override;
  void SetColor(engine::Color newColor, std::shared_ptr<engine::Material> material) override;
  void SetStartColor(engine::Color newColor, std::shared_ptr<engine::Material> material) override;
  void CastleClaimTarget(engine::Transform* target) override;
  void CastleClaimSetAnimator(std::shared_ptr<engine::AnimatorController> controller, bool big) override;
  bool OnGround() const override { return !IsTaken; }
  bool IsHack() const override { return isHack_; }
  void SetIsHack(bool hack) override { isHack_ = hack; }
  glm::vec3 position() const override;
  glm::vec3 startPos() const override { return _startPosition; }
  engine::Color Color() const override { return color; }
  engine::Color StartColor() const override { return _startColor; }
  engine::BoxCollider* _mainCollider() const override { return mainCollider; }
  engine::BoxCollider* _abCollider() const override { return abCollider; }
  void ReturnStartPosition(int stageIndex) override;
  void CollectibleDestroy() override;
  void CollectibleColliderDisable() override;
  bool DestroyIfHacky() override;
  void StartExplode(float explosionForce, glm::vec3 explosionPosition, float explosionRadius) override;
  void LerpCollectible(glm::vec3 targetLocalPosition, engine::Transform* parent,
                       std::function<void()> OnEnd) override;

  void CollectibleColliderEnable();
  // The pick-up without the availability test, for the castle.
  void GetCollectibleCastle(engine::Transform* parent, glm::vec3 targetLocalPosition);
  // Stores the start colour and material without animation.
  virtual void ChangeStartColor(engine::Color newColor, std::shared_ptr<engine::Material> material);

  // Scale-in from nothing; in the boss arena the block then bobs and spins.
  void CallSpawnAnim();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

  // The cannon jump from where the block is now to its spot.
  void Lerp(glm::vec3 target);
  // Back on the spot, pickable.
  void ApplyStartProps();
  void Reuse() { IsTaken = false; }

 private:
  engine::Routine Explosion(float explosionForce, glm::vec3 explosionPosition, float explosionRadius);
  engine::Routine CallAfter(float seconds, std::function<void()> fn);
  void PlayCollectAnimation();
  void SetTrails(bool on, float time);
  void CallSplash();

  bool isHack_ = false;
  // Class-wide state ends with the engine run.
  static inline const engine::RunReset reset_{"game.CollectibleBase", [] {
    OnDestroyed.Clear();
    CanonPlay.Clear();
    VerticalSize = 0.35f;
  }};
};

// The game's colour equality: squared RGBA distance below 1e-10.
bool ColorsEqual(engine::Color a, engine::Color b);

}  // namespace Kvh::Entity::Collectibles
