/*
 * Ties a hint object to the Playable event: Awake hides it and subscribes, Show reveals it and
 * triggers its animation, and OnAnimEnd destroys it.
 */
#include "game/gameplay/characters/TutorialSwipe.h"

#include "engine/animation/Animator.h"
#include "game/core/GameManager.h"

namespace Kvh::Actions::Movement {

void TutorialSwipe::Awake() {
  if (!anim) anim = GetComponent<engine::Animator>();
  AddMessage("OnAnimEnd", [this](const std::string&) { OnAnimEnd(); });
  gameObject()->SetActive(false);
  // The object is inactive by now and this event is what switches it on again; OnDestroy removes
  // the matching subscription.
  Core::GameManager::Playable.Add(this, &TutorialSwipe::Show);
}

void TutorialSwipe::OnDestroy() { Core::GameManager::Playable.Remove(this, &TutorialSwipe::Show); }

void TutorialSwipe::Show() {
  gameObject()->SetActive(true);
  if (auto* a = anim.get()) a->SetTrigger("Start");
}

void TutorialSwipe::OnAnimEnd() { engine::Destroy(gameObject()); }

}  // namespace Kvh::Actions::Movement
