/*
 * Turns each trigger entry into a count, a tick sound and an animation, listening only while the
 * arrow is enabled.
 */
#include "game/results/WheelArrow.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTrigger.h"
#include "game/core/SoundManager.h"

void WheelArrow::OnEnable() {
  if (auto* trigger = GetComponent<engine::RectTrigger>())
    trigger->onTriggerEnter.Add(this, &WheelArrow::OnTriggerEnter2D);
}

void WheelArrow::OnDisable() {
  if (auto* trigger = GetComponent<engine::RectTrigger>())
    trigger->onTriggerEnter.Remove(this, &WheelArrow::OnTriggerEnter2D);
}

void WheelArrow::OnTriggerEnter2D(engine::RectTrigger&) {
  // The count rises even when there is no sound manager or animator to give feedback.
  ++ticks;
  if (auto* sound = Kvh::Core::SoundManager::instance.get()) sound->PlayWheelTickSound();
  if (auto* animator = _animator.get()) animator->SetTrigger("Tick");
}
