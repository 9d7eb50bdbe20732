/*
 * Drives one collectible block from spawn to destruction: placing it, gliding it into a stack,
 * throwing it and sending it home. SetCollectibleProps has to run first, because it stores the
 * stage, home spot, parent, scale and start colour that the pick-up, the throw and
 * ReturnStartPosition read later. IsTaken is the state these paths share: a pick-up sets it, and
 * coming to rest or going home clears it. Movement acts on the block's own transform, while spawn
 * and collect animations act on gfxHolder, so the two can overlap without overwriting each other.
 */
#include "game/gameplay/world/CollectibleBase.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Renderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/render/Shader.h"
#include "engine/tween/Tween.h"
#include "game/core/IColorChanger.h"
#include "game/core/Lerper.h"
#include "game/core/SaveSystem.h"
#include "game/core/Slerper.h"
#include "game/gameplay/characters/CollectibleSkinSpawner.h"
#include "game/gameplay/characters/EffectController.h"
#include "game/gameplay/characters/IAtlasChanger.h"
#include "game/gameplay/characters/IEffect.h"
#include "game/gameplay/characters/SplashEffect.h"
#include "game/gameplay/world/AtlasHolderSO.h"
#include "game/gameplay/world/BlockVisual.h"
#include "game/gameplay/world/CollectibleForceHandlerBase.h"
#include "game/gameplay/world/CollectibleSpawnerBase.h"
#include "game/gameplay/world/ColorHolder.h"

namespace Kvh::Entity::Collectibles {

using Kvh::Save::SaveSystem;

// The limit equals a distance of 1e-5, so it absorbs float rounding only: one channel off by 1/255
// gives about 1.5e-5 squared and already counts as another colour.
bool ColorsEqual(engine::Color a, engine::Color b) { return engine::Color::SqrDistance(a, b) < 1e-10f; }

int CollectibleBase::BaseColor() {
  static const int id = engine::Shader::PropertyToID("_BaseColor");
  return id;
}

// ---- life ----

void CollectibleBase::Awake() {
  // Set before any spawn, since both the idle animation and the cannon test read it.
  bossBonus = engine::SceneManager::ActiveIndex() == 10;
  // A thrown block keeps IsTaken set while it flies; this event reaches Reuse, which makes it
  // pickable again once it rests.
  if (_collectibleForceHandler) _collectibleForceHandler->OnCollisionWithGround.Add(this, &CollectibleBase::Reuse);
  _secondRendererPropertyBlock = engine::MaterialPropertyBlock();
}

void CollectibleBase::OnEnable() {
  // The random delay of up to 0.2 s keeps blocks enabled in the same frame from popping in
  // together.
  Invoke("CallSpawnAnim", engine::Random::Range(0.f, 0.2f), [this] { CallSpawnAnim(); });
}

void CollectibleBase::OnDestroy() {
  // The boss loops never finish by themselves, so they are ended here before they can write to a
  // holder that is gone.
  if (gfxHolder) engine::Tween::Kill(gfxHolder);
}

void CollectibleBase::CallSpawnAnim() {
  if (!gfxHolder) return;
  // ReturnStartPosition can call this while an earlier scale-in, loop or collect turn still runs;
  // two tweens would fight over the same holder.
  engine::Tween::Kill(gfxHolder);
  gfxHolder->SetLocalRotation(glm::quat(1, 0, 0, 0));
  gfxHolder->SetLocalScale(glm::vec3(0.f));
  // The completion callback captures these copies instead of the block itself.
  engine::Transform* gfx = gfxHolder;
  const bool boss = bossBonus;
  engine::Tween::Scale(gfx, 1.f, 0.4f).OnComplete([gfx, boss] {
    if (!boss) return;
    auto bob = engine::Sequence::Create();
    // One cycle takes two seconds: up to height 1, then down to 0.2.
    bob.Append(engine::Tween::LocalMove(gfx, {0, 1, 0}, 1.f)).Append(engine::Tween::LocalMove(gfx, {0, 0.2f, 0}, 1.f));
    bob.SetLoops(-1).SetTarget(gfx);
    // Four quarter turns of one second each, with a changing tilt. The last key, 360 degrees
    // without tilt, is the same pose as the identity rotation set above, so the loop restarts
    // without a jump.
    auto spin = engine::Sequence::Create();
    spin.Append(engine::Tween::LocalRotate(gfx, {0, 90, 30}, 1.f))
        .Append(engine::Tween::LocalRotate(gfx, {0, 180, -15}, 1.f))
        .Append(engine::Tween::LocalRotate(gfx, {0, 270, 15}, 1.f))
        .Append(engine::Tween::LocalRotate(gfx, {0, 360, 0}, 1.f));
    spin.SetLoops(-1).SetTarget(gfx);
  });
}

// ---- set-up and colour ----

void CollectibleBase::SetCollectibleProps(engine::Transform* parent, glm::vec3 position, glm::vec3 rotation,
                                          engine::Color newColor, std::shared_ptr<engine::Material> material,
                                          int skinIndex, int stageIndex, bool holdStartPosition,
                                          bool spawnWithCanon, std::shared_ptr<AtlasHolderSO> atlasSo) {
  engine::Transform* t = transform();
  IsTaken = false;
  t->SetRotation(glm::quat(1, 0, 0, 0));
  _levelIndex = stageIndex;
  _atlasSo = std::move(atlasSo);
  _startParent = parent;
  t->SetParent(parent);
  // Zero is the mark for "no home": such a block is destroyed by ReturnStartPosition and
  // DestroyIfHacky instead of being put back.
  _startPosition = holdStartPosition ? position : glm::vec3(0.f);
  _starRotation = rotation;
  // Lerp passes _levelIndex and _atlasSo on to the CanonPlay listeners, so both must be stored
  // before this point.
  if (spawnWithCanon && BlockVisual::CannonMode(bossBonus))
    Lerp(position);
  else
    t->SetPosition(position);
  t->SetEulerAngles(rotation);
  // Read after SetParent, so it is the local scale under the start parent; Explosion and
  // ApplyStartProps reapply it under that same parent.
  startScale = t->localScale();
  if (_collectibleSkinSpawner) {
    // VerticalSize is static, so a spawn changes the stack height for all blocks and the latest
    // one wins. The local copy carries the current height into the call and back out.
    float height = VerticalSize;
    _collectibleSkinSpawner->SpawnCollectible(skinIndex, height);
    VerticalSize = height;
  } else {
    VerticalSize = 0.34f;
  }
  ChangeStartColor(newColor, material);
  SetColor(newColor, material);
}

// Leaves the visible colour alone. The stored pair shows at the next pick-up or return home, when
// it is handed to SetColor.
void CollectibleBase::ChangeStartColor(engine::Color newColor, std::shared_ptr<engine::Material> material) {
  _startColor = newColor;
  _startMaterial = std::move(material);
}

void CollectibleBase::SetStartColor(engine::Color newColor, std::shared_ptr<engine::Material> material) {
  ChangeStartColor(newColor, std::move(material));
}

void CollectibleBase::SetColor(engine::Color newColor, std::shared_ptr<engine::Material> material) {
  color = newColor;
  if (secondRenderer) {
    // The tint goes through a property block, so the material itself is not changed; alpha is
    // fixed and the alpha of newColor is ignored here.
    _secondRendererPropertyBlock.SetColor(BaseColor(), engine::Color(newColor.r, newColor.g, newColor.b, GhostTransparency));
    secondRenderer->SetPropertyBlock(_secondRendererPropertyBlock);
  }
  for (auto* changer : GetComponentsInChildren<Utility::IAtlasChanger>()) changer->ChangeMaterial(material, newColor);
  // Only colour changers that are also effects are told; other colour changers below the block
  // keep their colour.
  for (auto* changer : GetComponentsInChildren<Utility::IColorChanger>())
    if (dynamic_cast<Effects::IEffect*>(changer)) changer->ChangeColor(newColor);
}

glm::vec3 CollectibleBase::position() const { return transform()->position(); }

void CollectibleBase::SetTrails(bool on, float time) {
  // Touches at most the first two effects. Null entries and effects that are not components fail
  // the cast and are skipped.
  for (size_t i = 0; i < effects.size() && i < 2; ++i) {
    auto* effect = dynamic_cast<engine::Component*>(effects[i]);
    if (!effect) continue;
    if (auto* trail = effect->GetComponentInChildren<engine::TrailRenderer>(true)) {
      trail->time = time;
      trail->SetEnabled(on);
    }
  }
}

// The colliders stay off for the whole 0.7 s jump, so runners cannot touch the block in mid-air,
// and come back on when it lands.
void CollectibleBase::Lerp(glm::vec3 target) {
  SetTrails(true, 0.1f);
  CollectibleColliderDisable();
  CanonPlay(target, _levelIndex, _atlasSo);
  engine::Transform* t = transform();
  // The arc grows with the distance: a jump over 12 units rises 2.
  const float height = glm::distance(t->position(), target) / 6.f;
  // The block may be destroyed during the jump, so the callback tests this reference before using
  // it.
  engine::Ref<CollectibleBase> self(this);
  engine::Tween::LocalJump(t, target, height, 1, 0.7f).OnComplete([self] {
    if (!self) return;
    self->SetTrails(false, 0.4f);
    self->CollectibleColliderEnable();
  });
}

// ---- pick-up ----

void CollectibleBase::PlayCollectAnimation() {
  for (auto* e : effects)
    if (e) e->Play();
  if (!gfxHolder) return;
  // The kill can stop a scale-in or a bob halfway, which is why scale and position are then set to
  // their final values by hand.
  engine::Tween::Kill(gfxHolder);
  gfxHolder->SetLocalScale(glm::vec3(1.f));
  gfxHolder->SetLocalPosition(glm::vec3(0.f));
  // Ends at -360 degrees about x, which equals no rotation, so the holder is upright again after
  // 0.32 s.
  auto turn = engine::Sequence::Create();
  turn.Append(engine::Tween::LocalRotate(gfxHolder, {-229.7f, 60.73f, 109.91f}, 0.16f))
      .Append(engine::Tween::LocalRotate(gfxHolder, {-360.f, 0.f, 0.f}, 0.16f));
  turn.SetTarget(gfxHolder);
}

bool CollectibleBase::GetCollectible(engine::Transform* parent, engine::Color runnerColor,
                                     glm::vec3 targetLocalPosition, bool& notr) {
  // Must be read before the pick-up, which recolours the block to its start colour. The caller
  // gets the answer even when the pick-up is refused.
  notr = ColorsEqual(color, DataHolders::ColorHolder::NotrColor);
  if (!CheckAvailable(runnerColor, true)) return false;
  GetCollectibleCastle(parent, targetLocalPosition);
  return true;
}

void CollectibleBase::GetCollectibleCastle(engine::Transform* parent, glm::vec3 targetLocalPosition) {
  PlayCollectAnimation();
  transform()->SetParent(parent);
  IsTaken = true;
  // The target is local to the new parent, so SetParent has to come first.
  Utility::Slerper::LocalSlerp(this, targetLocalPosition, Duration, {0, -1, -1}, true);
  Utility::Lerper::LocalRotationLerp(this, glm::quat(1, 0, 0, 0), Duration);
  Invoke("CallSplash", Duration, [this] { CallSplash(); });
  // A greyed block regains its start colour here. CallSplash reads the colour only after Duration,
  // so the splash takes the restored one and not the grey.
  SetColor(_startColor, _startMaterial);
}

void CollectibleBase::CallSplash() {
  if (SaveSystem::SnowRace() == 1 || !_effectController) return;
  auto* splash = _effectController->Get("Splash");
  if (!splash) return;
  // The tint has to be set before Play; an effect of another type plays untinted.
  if (auto* s = dynamic_cast<Effects::SplashEffect*>(splash)) s->SetColor(color);
  splash->Play();
}

// ---- throws ----

void CollectibleBase::BecomeNotr(float explosionForce, glm::vec3 explosionPosition, float explosionRadius) {
  // Stops older routines before the throw starts its own. A pending LerpCollectible callback is
  // dropped with them. The start colour is not touched, so a later pick-up can restore it.
  StopAllRoutines();
  auto grey = DataHolders::ColorHolder::NotrMaterial;
  SetColor(DataHolders::ColorHolder::NotrColor, grey ? grey->GetMaterial() : nullptr);
  StartExplode(explosionForce, explosionPosition, explosionRadius);
}

void CollectibleBase::StartExplode(float explosionForce, glm::vec3 explosionPosition, float explosionRadius) {
  // An inactive block is left where it is, neither reparented nor thrown.
  if (!isActiveAndEnabled()) return;
  StartRoutine(Explosion(explosionForce, explosionPosition, explosionRadius));
}

engine::Routine CollectibleBase::Explosion(float explosionForce, glm::vec3 explosionPosition,
                                           float explosionRadius) {
  // The world position is noted before the parent changes and written back a frame later, so the
  // throw starts where the block was hit. Stopping the routines during that frame cancels the
  // blast.
  const glm::vec3 world = transform()->position();
  transform()->SetParent(_startParent.get());
  co_await engine::NextFrame();
  transform()->SetPosition(world);
  // The tiered stack squeezed it.
  if (BlockVisual::TieredStack()) transform()->SetLocalScale(startScale);
  if (_collectibleForceHandler) _collectibleForceHandler->Explode(explosionForce, explosionPosition, explosionRadius);
}

// ---- release ----

void CollectibleBase::ReturnStartPosition(int stageIndex) {
  StopAllRoutines();
  // Both conditions must hold: a block of stage 1 is destroyed when stage 2 is asked for, even if
  // it has a home.
  if (stageIndex == _levelIndex && _startPosition != glm::vec3(0.f)) {
    ApplyStartProps();
    CallSpawnAnim();
  } else {
    // Set first, so that OnDestroyed listeners already see OnGround return false.
    IsTaken = true;
    CollectibleDestroy();
    CollectibleSpawnerBase::OnCollectibleDestroy(this);
  }
}

void CollectibleBase::ApplyStartProps() {
  engine::Transform* t = transform();
  t->SetRotation(glm::quat(1, 0, 0, 0));
  t->SetParent(_startParent.get());
  engine::GameObject* mouth = BlockVisual::CannonMode(bossBonus)
                                  ? CollectibleSpawnerBase::CannonRef(_levelIndex, _atlasSo, _startPosition)
                                  : nullptr;
  if (mouth) {
    // Lerp starts from the current position and derives the arc height from it, so the block must
    // be at the mouth before the call.
    t->SetPosition(mouth->transform()->position());
    Lerp(_startPosition);
  } else {
    t->SetPosition(_startPosition);
  }
  t->SetLocalScale(startScale);
  SetColor(_startColor, _startMaterial);
  // Cleared at once even if a cannon jump is still running; until landing it is the disabled
  // colliders that keep runners off.
  IsTaken = false;
}

void CollectibleBase::CollectibleDestroy() {
  // Listeners are told while the object is still whole, and the pending test keeps a repeated call
  // from requesting destruction twice.
  OnDestroyed(this);
  if (!gameObject()->IsDestroyPending()) engine::Destroy(gameObject());
}

void CollectibleBase::CollectibleColliderDisable() {
  if (mainCollider) mainCollider->SetEnabled(false);
  if (abCollider) abCollider->SetEnabled(false);
}

void CollectibleBase::CollectibleColliderEnable() {
  if (mainCollider) mainCollider->SetEnabled(true);
  if (abCollider) abCollider->SetEnabled(true);
}

bool CollectibleBase::DestroyIfHacky() {
  // Goes by the missing home spot, not by the flag that IsHack returns. True tells the caller that
  // the block is being destroyed.
  if (_startPosition != glm::vec3(0.f)) return false;
  CollectibleDestroy();
  return true;
}

void CollectibleBase::LerpCollectible(glm::vec3 targetLocalPosition, engine::Transform* parent,
                                      std::function<void()> OnEnd) {
  transform()->SetParent(parent);
  // Only the position glides; rotation and scale snap to their final values right away. IsTaken is
  // left as it was.
  Utility::Slerper::LocalSlerp(this, targetLocalPosition, Duration, {0, 10, 0}, true);
  transform()->SetLocalRotation(glm::quat(1, 0, 0, 0));
  transform()->SetLocalScale(startScale);
  // Hosted on the block: a block destroyed on the way never calls back.
  StartRoutine(CallAfter(Duration, std::move(OnEnd)));
}

// Both parameters are taken by value because they must outlive the caller during the wait.
engine::Routine CollectibleBase::CallAfter(float seconds, std::function<void()> fn) {
  co_await engine::Wait(seconds);
  if (fn) fn();
}

// ---- castle ----

void CollectibleBase::CastleClaimTarget(engine::Transform* target) {
  if (!target) return;
  // Becoming a sibling of the target puts both in the same local space, so its local position can
  // serve as the destination unchanged.
  transform()->SetParent(target->parent());
  Utility::Slerper::LocalSlerp(this, target->localPosition(), 1.f, {0, -1, -1}, true);
}

void CollectibleBase::CastleClaimSetAnimator(std::shared_ptr<engine::AnimatorController> controller, bool big) {
  auto* animator = gameObject()->AddComponent<engine::Animator>();
  // The controller is assigned before the flag because "big" is a parameter of that controller;
  // when big is false, its default stays.
  animator->SetRuntimeAnimatorController(std::move(controller));
  if (big) animator->SetBool("big", true);
}

}  // namespace Kvh::Entity::Collectibles
