/*
 * Drives an animator by parameter name and ties objects and effects to each animation.
 * CallAnimation undoes the holder in active, looks up the new one and passes it to Trigger, which
 * sets the parameter and then switches on what belongs to it. UpdateParamater and
 * ChangeParameterOnAnimator write to the animator directly and leave active and its effects alone.
 */
#include "game/gameplay/characters/AnimationController.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/gameplay/characters/IEffect.h"

namespace Kvh::Controllers::Playables {

namespace {

// The call's value as T, or an error naming the parameter.
template <class T>
const T* ValueAs(const std::string& parameter, const AnimationController::Value& value, const char* kind) {
  if (std::holds_alternative<std::monostate>(value)) {
    engine::Log::Error("value of " + parameter + " is null");
    return nullptr;
  }
  // The type must match exactly, with no conversion between numbers: an int 1 passed for a float
  // parameter is an error, 1.f is not.
  const T* v = std::get_if<T>(&value);
  if (!v) engine::Log::Error("value of " + parameter + " is not " + kind);
  return v;
}

Entity::Effects::IEffect* EffectOf(const engine::Ref<engine::GameObject>& obj) {
  return obj ? obj->GetComponent<Entity::Effects::IEffect>() : nullptr;
}

}  // namespace

void AnimationController::SetAnimator(engine::Animator* a) {
  animator = a;
  // Cached for the state queries below, so a new animator should come in through SetAnimator to
  // keep the index matching.
  baseLayerIndex = a ? a->GetLayerIndex("Base Layer") : 0;
}

void AnimationController::CallAnimation(const std::string& parameter, Value value) {
  // This must come before active is replaced, as the old holder is the record of what to turn off.
  // Calling the same parameter twice therefore turns its objects off and on again.
  SwitchOff(active);
  active = AnimationInfoHolder{};
  for (const auto& holder : animationInfoHolders) {
    if (holder.parameter == parameter) {
      // The first holder with that name wins. It is copied, so later edits to the list do not
      // change what gets switched off.
      active = holder;
      break;
    }
  }
  Trigger(active, value);
}

void AnimationController::Trigger(const AnimationInfoHolder& holder, const Value& value) {
  engine::Animator* a = animator.get();
  if (!a) return;
  const std::string& name = holder.parameter;
  switch (holder.parameterType) {
    case ParameterType::Trigger:
      a->SetTrigger(name);
      break;
    case ParameterType::Integer: {
      const int* v = ValueAs<int>(name, value, "an integer");
      // A value of the wrong kind ends the call before SwitchOn, so neither the parameter nor the
      // effects change.
      if (!v) return;
      a->SetInteger(name, *v);
      break;
    }
    case ParameterType::Float: {
      const float* v = ValueAs<float>(name, value, "a float");
      if (!v) return;
      a->SetFloat(name, *v);
      break;
    }
    case ParameterType::Bool: {
      const bool* v = ValueAs<bool>(name, value, "a bool");
      if (!v) return;
      a->SetBool(name, *v);
      break;
    }
    case ParameterType::None:
      return;
  }
  SwitchOn(holder);
}

void AnimationController::SwitchOn(const AnimationInfoHolder& holder) {
  // Objects are activated before effects play, so an object in both lists is already active when
  // Play is called.
  for (const auto& obj : holder.toActivate)
    if (obj) obj->SetActive(true);
  for (const auto& obj : holder.toPlay)
    if (auto* effect = EffectOf(obj)) effect->Play();
}

void AnimationController::SwitchOff(const AnimationInfoHolder& holder) {
  for (const auto& obj : holder.toActivate)
    if (obj) obj->SetActive(false);
  for (const auto& obj : holder.toPlay)
    if (auto* effect = EffectOf(obj)) effect->Stop();
}

void AnimationController::UpdateParamater(const std::string& name, float value) {
  if (auto* a = animator.get()) a->SetFloat(name, value);
}

void AnimationController::ChangeParameterOnAnimator(const std::string& name, ParameterType type, Value value) {
  engine::Animator* a = animator.get();
  switch (type) {
    case ParameterType::Integer:
      // The value is checked even without an animator, so a wrong kind is still logged.
      if (const int* v = ValueAs<int>(name, value, "an integer"); v && a) a->SetInteger(name, *v);
      return;
    case ParameterType::Float:
      if (const float* v = ValueAs<float>(name, value, "a float"); v && a) a->SetFloat(name, *v);
      return;
    case ParameterType::Bool:
      if (const bool* v = ValueAs<bool>(name, value, "a bool"); v && a) a->SetBool(name, *v);
      return;
    case ParameterType::Trigger:
    // Triggers are not set through this method; they end in the error below, as None does.
    case ParameterType::None:
      break;
  }
  engine::Log::Error("ChangeParameterOnAnimator: parameter kind " + std::to_string(static_cast<int>(type)) +
                     " of " + name + " is out of range");
}

engine::AnimatorStateInfo AnimationController::CurrentStateInfo() const {
  // Without an animator the caller gets a default-constructed state, and IsInTransition answers
  // false.
  if (auto* a = animator.get()) return a->GetCurrentAnimatorStateInfo(baseLayerIndex);
  return {};
}

bool AnimationController::IsInTransition() const {
  auto* a = animator.get();
  return a && a->IsInTransition(baseLayerIndex);
}

}  // namespace Kvh::Controllers::Playables
