/*
 * Admits a runner to a path ride and supplies the object carried along it. Awake finds the area
 * the path leads to and marks the action as path movement, while FirstRun hides the original
 * carried object. GetToFollow builds a separate copy on each call, so the original stays in place.
 */
#include "game/gameplay/world/PassablePath.h"

#include "engine/animation/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/gameplay/world/Arena.h"

void PassablePath::Awake() {
  area_ = Arena::GetNext(ParentArea(), stagePassAmount);
  stagePassAmount_ = stagePassAmount;
  actionType_ = Kvh::Core::ActionType::PathFollowMovement;
}

void PassablePath::FirstRun() {
  PassableBase::FirstRun();
  if (auto* t = toFollow.get())
    if (auto* r = t->GetComponent<engine::MeshRenderer>()) r->SetEnabled(false);
}

// Colour, direction and stage play no part; only a repeated interaction is refused. A granted
// request also starts the animation, so calling this is more than a query.
bool PassablePath::CheckCanPass(glm::vec3, engine::Collider*, engine::Color, bool hasInteractedAlready, int) {
  if (hasInteractedAlready) return false;
  PlayAnimation();
  return true;
}

void PassablePath::PlayAnimation() {
  // A clip already running is left to finish when another runner enters, but the particles are
  // played each time.
  if (auto* a = anim.get(); a && !a->isPlaying()) a->Play();
  if (auto* p = particle.get()) p->Play();
}

engine::Transform* PassablePath::GetToFollow() const {
  auto* source = toFollow.get();
  if (!source) return nullptr;
  auto* copy = engine::GameObject::Create(source->gameObject()->name() + " (carried)");
  copy->transform()->SetPositionAndRotation(source->position(), source->rotation());
  // The copy gets no parent here, so it needs the world scale: a source scaled 2 under a parent
  // scaled 3 becomes 6.
  copy->transform()->SetLocalScale(source->lossyScale());
  if (auto* filter = source->GetComponent<engine::MeshFilter>())
    copy->AddComponent<engine::MeshFilter>()->SetMesh(filter->sharedMesh);
  // Only the materials are taken over, not the enabled flag that FirstRun cleared on the source,
  // which would hide the copy too.
  if (auto* renderer = source->GetComponent<engine::MeshRenderer>())
    copy->AddComponent<engine::MeshRenderer>()->SetSharedMaterials(renderer->sharedMaterials());
  return copy->transform();
}
