/*
 * Sizes, rolls and feeds the ball from the number of blocks its runner carries. SetUp waits for
 * the runner's animator and then fills _cch, and until that is set FixedUpdate does nothing.
 * Moving sets the flags that FixedUpdate reads: it refreshes the caps, works out the target size,
 * adds or drops blocks and moves the block holder onto the ball. Static events end the ball at the
 * podium, empty it on a revive and run SetUp again when the skin changes.
 */
#include "game/results/SnowBall.h"

#include <algorithm>

#include <glm/glm.hpp>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tween.h"
#include "game/core/CollisionIgnoreSetter.h"
#include "game/core/SaveSystem.h"
#include "game/core/SavedRange.h"
#include "game/core/SoundManager.h"
#include "game/core/UIManager.h"
#include "game/gameplay/characters/CharacterCollectibleHandler.h"
#include "game/gameplay/characters/CollectibleHolder.h"
#include "game/gameplay/world/ICollectible.h"
#include "game/gameplay/world/IColorSelector.h"
#include "game/results/StandingHolder.h"
#include "game/ui/UnlockableObjectBase.h"

using Kvh::Entity::Collectibles::ICollectible;
using Kvh::Entity::Environment::LevelEnd::StandingHolder;
using Kvh::Save::SavedRange;
using Kvh::Save::SaveSystem;
using Kvh::Unlockables::UnlockableObjectBase;
using Kvh::Unlockables::UnlockableType;


void SnowBall::Start() {
  // Leaves before the subscriptions, so a ball outside the snow race listens to no events.
  if (SaveSystem::SnowRace() != 1) {
    gameObject()->SetActive(false);
    return;
  }
  setUp_ = StartRoutine(SetUp());
  StandingHolder::OnStandigeActivated.Add(this, &SnowBall::LastStageDone);
  if (!ai) UIManager::SnowRevive.Add(this, &SnowBall::RevivePlayer);
  UnlockableObjectBase::OnSelectedUnlockableChange.Add(this, &SnowBall::SkinChanged);
}

void SnowBall::OnDisable() {
  UnlockableObjectBase::OnSelectedUnlockableChange.Remove(this, &SnowBall::SkinChanged);
}

// The events outlive the ball, so its handlers must come off. Some removals may find nothing:
// OnDisable may have taken SkinChanged off already, and an AI ball did not add RevivePlayer.
void SnowBall::OnDestroy() {
  StandingHolder::OnStandigeActivated.Remove(this, &SnowBall::LastStageDone);
  UIManager::SnowRevive.Remove(this, &SnowBall::RevivePlayer);
  UnlockableObjectBase::OnSelectedUnlockableChange.Remove(this, &SnowBall::SkinChanged);
}

engine::Routine SnowBall::SetUp() {
  // The skin (and with it the animator) may come a few frames later.
  co_await engine::WaitUntil([this] {
    auto* runner = transform()->parent();
    return runner && runner->gameObject()->GetComponentInChildren<engine::Animator>() != nullptr;
  });
  // The parent can be used without a check, because the wait ends only once there is one with an
  // animator below it.
  engine::GameObject* runner = transform()->parent()->gameObject();
  _playerAnimator = runner->GetComponentInChildren<engine::Animator>();
  _cch = runner->GetComponent<Kvh::Entity::Collectibles::Collectors::CharacterCollectibleHandler>();

  if (auto* selector = GetComponentInParent<Kvh::DataHolders::IColorSelector>())
    if (SavedRange::Int("bridgeType", 0, SavedRange::kChoice) == 0) GetSnowColor(selector->Color());

  if (auto* cch = _cch.get())
    if (auto* holder = cch->GetHolder()) {
      collectibleHolder = holder->gameObject();
      // Kept so that LastStageDone can put the holder back on the runner after it has ridden on
      // the ball.
      collectibleHolderStartPosition = holder->transform()->localPosition();
      snowCollectibleMod = true;
    }
}

void SnowBall::GetSnowColor(engine::Color color) {
  const int rolling = SaveSystem::SnowRolling();
  // A rolling theme brings its own ball material.
  if ((rolling == 1 || rolling == 3) && SavedRange::Int("SnowTheme", 0, SavedRange::kAny) != 0) return;
  auto* renderer = snowMaterial.get();
  if (!renderer) return;
  float h = 0.f, s = 0.f, v = 0.f;
  engine::Color::RGBToHSV(color, h, s, v);
  // Pure red (h 0, s 1, v 1) comes out as the pale red (1, 0.7, 0.7).
  if (auto material = renderer->material()) material->SetColor(engine::Color::HSVToRGB(h, 0.3f, v, true));
}

// Runs in each moving step, so the values set here replace the content's tuning. With SnowRolling
// at 0 the cap is fixed at 40. Otherwise 58 blocks give a cap of 60 and 59 give 100, so the larger
// cap comes in just before the smaller one would stop the growth. In that case scaleSpeed and
// lerpSpeed keep the content's values.
void SnowBall::SetCaps(int blocks) {
  if (SaveSystem::SnowRolling() == 0) {
    maxCollectCount = 40;
    scaleSpeed = 4.f;
    lerpSpeed = 0.175f;
    maxScale = 4.f;
    startScale = 1.f;
    return;
  }
  const bool big = blocks >= 59;
  maxCollectCount = big ? 100 : 60;
  maxScale = big ? 6.f : 4.f;
  startScale = 0.75f;
}

void SnowBall::FixedUpdate() {
  auto* cch = _cch.get();
  if (!cch) return;
  engine::Animator* animator = _playerAnimator.get();

  // Set before the isMoving check, so the ride animation also follows the bridge while the runner
  // stands still.
  if (isInBridge && SavedRange::Flag("lava")) {
    if (animator) animator->SetBool("SnowRide", true);
  } else if (animator) {
    animator->SetBool("SnowRide", false);
  }
  if (!isMoving) return;

  const float dt = engine::Time::deltaTime();
  SetCaps(cch->ballCount());

  if (!ai) {
    soundPlayActiveRate += dt;
    if (soundPlayActiveRate > soundPlayRate) {
      // The timer restarts even when the sound is held back, so leaving a bridge does not set off
      // an overdue sound at once.
      soundPlayActiveRate = 0.f;
      soundPlayRate = engine::Random::Range(0.3f, 0.4f);
      auto* model = snowball.get();
      auto* sounds = Kvh::Core::SoundManager::instance.get();
      if (model && model->gameObject()->activeSelf() && !isInBridge && !walkSound && sounds)
        sounds->PlaySnowWalkSound();
    }
  }

  if (auto* model = snowball.get()) model->Rotate({rotateSpeed * dt, 0.f, 0.f}, engine::Space::Self);

  const float count = static_cast<float>(cch->ballCount());
  const float cap = static_cast<float>(std::max(maxCollectCount, 1));
  // With a start of 1, a growth of 4 and a cap of 40, 20 blocks give 1 + 4 * 20 / 40 = 3. From 40
  // blocks on the size stays at 5.
  targetScale = glm::vec3(startScale + std::min(maxScale * count / cap, maxScale));

  if (cch->ballCount() < maxCollectCount && !isInBridge) collectibleValue += dt * scaleSpeed;

  // With scaleSpeed 4 and a spawn value of 1 the player gains a block about every quarter second.
  // In the stage with SnowRetest at 3 the value still resets but no block is added.
  if (!ai && collectibleValue > collectibleSpawnValue) {
    const bool snowballStage = SaveSystem::SnowRace() == 1 && SaveSystem::SnowRetest() == 3;
    if (!snowballStage && cch->ballCount() < maxCollectCount) cch->AddHackyCollectible(1);
    collectibleValue = 0.f;
  }

  if (cch->ballCount() > maxCollectCount) StartRoutine(DropCollectibles(1));

  engine::Transform* ball = transform();
  if (cch->ballCount() == 0) {
    // An empty ball shrinks at twice the usual rate: with lerpSpeed 0.175 it loses 35% of its size
    // per step, from 3 to 1.95 to about 1.27.
    ball->SetLocalScale(glm::mix(ball->localScale(), glm::vec3(0.f), std::clamp(2.f * lerpSpeed, 0.f, 1.f)));
    if (animator) animator->SetBool("SnowRide", false);
  } else {
    ball->SetLocalScale(glm::mix(ball->localScale(), targetScale, std::clamp(lerpSpeed, 0.f, 1.f)));
  }
  // Size relative to the start: a scale of 3 over a start of 0.75 reports 4.
  if (animator && startScale != 0.f) animator->SetFloat("SnowSize", ball->localScale().x / startScale);

  // The carried blocks ride on the ball.
  if (snowCollectibleMod && !lastStageDone)
    if (auto* holder = collectibleHolder.get())
      if (auto* model = snowball.get()) holder->transform()->SetPosition(model->position());
}

// Looks up the handler and the stack again after each frame's wait, since both may have changed by
// then. It stops early when the stack runs empty, so a count that is too high does no harm.
engine::Routine SnowBall::DropCollectibles(int count) {
  for (int i = 0; i < count; ++i) {
    auto* cch = _cch.get();
    if (!cch) co_return;
    const auto& stack = cch->_characterCollectibles();
    if (stack.empty()) co_return;
    ICollectible* top = stack.back().get();
    if (top) {
      // Collisions with the runner are switched off before the release, so the freed block does
      // not push against its carrier.
      StartRoutine(Kvh::Utility::CollisionIgnoreSetter::IgnoreForTwoFrames(
          cch->_collider, {top->_mainCollider(), top->_abCollider()}));
      cch->ReleaseCollectibleToPlacer(top);
    }
    co_await engine::NextFrame();
  }
}

void SnowBall::RevivePlayer() {
  // The count is taken now and the blocks leave one per frame: 30 blocks need 30 frames, while the
  // ball itself is gone after 0.2 s.
  if (auto* cch = _cch.get()) StartRoutine(DropCollectibles(cch->ballCount()));
  engine::Tween::Scale(transform(), 0.f, 0.2f);
}

// Both arguments are ignored, so the arrival of any runner ends this ball. walkSound silences the
// rolling sound at once, but lastStageDone waits for the end of the shrink, and until then the
// blocks keep riding on the ball.
void SnowBall::LastStageDone(bool, engine::Transform*) {
  walkSound = true;
  if (auto* particles = snowballParticles.get()) particles->SetActive(false);
  // The tween may finish after the ball is destroyed, so the callback holds a Ref and checks it.
  engine::Ref<SnowBall> self(this);
  auto done = [self] {
    SnowBall* ball = self.get();
    if (!ball) return;
    if (auto* holder = ball->collectibleHolder.get())
      holder->transform()->SetLocalPosition(ball->collectibleHolderStartPosition);
    if (auto* model = ball->snowball.get()) model->gameObject()->SetActive(false);
    // Set in the same callback that restores the holder; otherwise the next FixedUpdate could move
    // the holder back to the ball.
    ball->lastStageDone = true;
  };
  if (auto* model = snowball.get())
    engine::Tween::Scale(model, 0.f, 0.5f).OnComplete(done);
  else
    done();
}

void SnowBall::SkinChanged(UnlockableObjectBase*, UnlockableType) {
  // Stops a setup that is still waiting for the old skin, so two do not run side by side.
  StopRoutine(setUp_);
  setUp_ = StartRoutine(SetUp());
}
