/*
 * Listens to the static player-pass event from Awake to OnDestroy, so that its handler does not
 * outlive the object.
 */
#include "game/results/Bonus1V1Behaviour.h"

#include "game/results/Bonus1V1Passable.h"

using Kvh::Entity::Passables::Bonus1V1Passable;

void Bonus1V1Behaviour::Awake() {
  Bonus1V1Passable::OnPlayerPass1V1.Add(this, &Bonus1V1Behaviour::Bonus1V1PassableOnOnPlayerPass1V1);
}

void Bonus1V1Behaviour::OnDestroy() {
  Bonus1V1Passable::OnPlayerPass1V1.Remove(this, &Bonus1V1Behaviour::Bonus1V1PassableOnOnPlayerPass1V1);
}
