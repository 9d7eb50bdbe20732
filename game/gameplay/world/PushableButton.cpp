/*
 * Takes a floor pad from the first step to its removal. OnTriggerEnter notes the payer and presses
 * the payment control; a successful payment reaches Grant, which starts Boost, and Boost slows the
 * AI runners and destroys the pad. The flag active closes the pad to further steps once it is
 * paid, while rvShowing marks a requested video until it pays or the payer steps off. Apart from
 * this, Update keeps the label turned with the camera.
 */
#include "game/gameplay/world/PushableButton.h"

#include <glm/geometric.hpp>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "game/gameplay/characters/AIMovement.h"
#include "game/gameplay/characters/CharacterCollectibleHandler.h"
#include "game/gameplay/characters/PlayerCharacterCollectibleHandler.h"
#include "game/gameplay/world/PushableButtonCanvas.h"
#include "game/monetization/analytics/AllDesignEvent.h"
#include "game/monetization/framework/RewardedRequestEventChannel.h"
#include "game/ui/TicketAwareControl.h"

using Kvh::Entity::Collectibles::Collectors::CharacterCollectibleHandler;
using Kvh::Entity::Collectibles::Collectors::PlayerCharacterCollectibleHandler;

// The constructor and destructor are defined here because payment_ needs the complete
// TicketAwareControl type, which the header only declares.
PushableButton::PushableButton() = default;
PushableButton::~PushableButton() = default;

// Any value other than 1 or 2 gives "Drop_Half", not just 3.
const char* PushableButton::KindName(int kind) {
  switch (kind) {
    case Plus_Ten: return "Plus_Ten";
    case Slow_Others: return "Slow_Others";
    default: return "Drop_Half";
  }
}

void PushableButton::Awake() {
  // Every pad gives the same boost, whatever its template says.
  index = Slow_Others;
  if (auto* camera = engine::Camera::main()) cameraT = camera->transform();
  canvasT = transform()->Find("Canvas");
  anim = GetComponentInChildren<engine::Animator>(true);
  // The label's Start picks its picture and text by this index, so it is handed over already in
  // Awake.
  if (auto* label = GetComponentInChildren<PushableButtonCanvas>(true)) label->index = index;
  // Built after index is set, since the name passed in depends on it.
  payment_ = std::make_unique<TicketAwareControl>(OnTicketClick, KindName(index), [this] { Grant(); },
                                                  TicketFeedback::Vibration, TicketWait::Never);
  payment_->requestVideo = [this](std::function<void()> onSuccess) { RequestVideoLater(std::move(onSuccess)); };
  AllDesignEvent::ShowScreenEvent(KindName(index), 1);
}

// The control's callbacks capture this pad, so the control is released together with it.
void PushableButton::OnDestroy() { payment_.reset(); }

void PushableButton::Update() {
  auto* label = canvasT.get();
  if (!label) return;
  // The main camera may not exist yet in Awake, or may since have been replaced, so an empty
  // reference is looked up again.
  if (!cameraT)
    if (auto* camera = engine::Camera::main()) cameraT = camera->transform();
  auto* camera = cameraT.get();
  if (!camera) return;
  glm::vec3 look = label->position() - camera->position();
  // Dropping the height turns the label about the vertical axis only: a label at (0, 1, 0) seen
  // from (0, 5, -8) looks along (0, 0, 8) and stays upright.
  look.y = 0.f;
  // With the camera straight above the label no horizontal direction is left to look along, so the
  // old rotation stays.
  if (glm::dot(look, look) < 1e-10f) return;
  label->LookAt(label->position() + look);
}

void PushableButton::OnTriggerEnter(engine::Collider& other) {
  auto* stack = other.GetComponent<CharacterCollectibleHandler>();
  // After payment the pad ignores further steps, so neither cch nor payer_ changes while Boost is
  // running.
  if (!stack || active) return;
  cch = stack;
  if (auto* a = anim.get()) a->SetBool("In", true);
  // Every runner presses the pad down, but only the player's handler type goes on to the payment.
  if (!dynamic_cast<PlayerCharacterCollectibleHandler*>(stack)) return;
  // One video at a time: stepping on again while it plays asks for no other.
  if (rvShowing) return;
  payer_ = stack;
  payment_->Press();
}

void PushableButton::OnTriggerExit(engine::Collider& other) {
  auto* stack = other.GetComponent<CharacterCollectibleHandler>();
  if (!stack) return;
  if (auto* a = anim.get()) a->SetBool("In", false);
  // A video that never paid lets the player try again on the next step.
  if (stack == payer_.get() && !active) rvShowing = false;
}

void PushableButton::RequestVideoLater(std::function<void()> onSuccess) {
  rvShowing = true;
  StartRoutine(RequestVideo(std::move(onSuccess)));
}

// The callback is taken by value so that it lives in the routine itself; a reference to the
// caller's copy would dangle after the wait.
engine::Routine PushableButton::RequestVideo(std::function<void()> onSuccess) {
  co_await engine::Wait(0.5f);
  MorvestaFramework::Monetization::Ads::Rewarded::RewardedRequestEventChannel::InvokeEvent(KindName(index),
                                                                                          std::move(onSuccess));
}

// Paid by a ticket or a watched video; a second payment grants nothing more.
void PushableButton::Grant() {
  if (active) return;
  // Set before the routine starts, so a second payment during Boost's ten-frame delay is already
  // turned away.
  active = true;
  rvShowing = false;
  StartRoutine(Boost());
}

engine::Routine PushableButton::Boost() {
  for (int i = 0; i < 10; ++i) co_await engine::NextFrame();
  auto* runner = payer_.get();
  if (!runner) co_return;
  interactedCharacters.emplace_back(runner);
  if (index == Slow_Others) SlowOthers();
  AllDesignEvent::Click(KindName(index), 1);
  co_await engine::NextFrame();
  // The half-second delay keeps the pad in the scene briefly after the boost has taken effect.
  engine::Destroy(gameObject(), 0.5f);
}

// The restore is kept on each AI runner: the pad is gone long before it is due.
void PushableButton::SlowOthers() {
  for (auto* ai : engine::FindObjectsOfType<Kvh::Actions::Movement::AIMovement>()) {
    // Assigned rather than multiplied, so two pads in a row still give half speed, not a quarter.
    ai->speedMultiplierRv = kSlowMultiplier;
    // The earlier restore must go first. With a second pad 3 s after the first, it would fire at 5
    // s and cut the new slow-down to 2 s; cancelled, speed returns at 8 s.
    ai->CancelInvoke("RestoreRvSpeed");
    ai->Invoke("RestoreRvSpeed", kSlowSeconds, [ai] { ai->speedMultiplierRv = 1.f; });
  }
}
