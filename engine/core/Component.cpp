/*
 * Turns changes of the enabled flag and of the object's active state into lifecycle hooks. Refresh
 * compares the wanted state with active_ and calls a hook only on a difference, so repeated calls
 * do no harm. Names are forwarded to the game object while there is one.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeIndex.h"

namespace engine {

Component::~Component() { TypeIndex::Remove(this); }

Transform* Component::transform() const { return gameObject_ ? gameObject_->transform() : nullptr; }

const std::string& Component::name() const { return gameObject_ ? gameObject_->name() : Object::name(); }

void Component::SetName(std::string n) {
  if (gameObject_)
    gameObject_->SetName(std::move(n));
  else
    Object::SetName(std::move(n));
}

const std::string& Component::tag() const { return gameObject_->tag; }
bool Component::CompareTag(const std::string& t) const { return gameObject_->tag == t; }

void Component::SetEnabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  Refresh();
}

void Component::Refresh() {
  if (detached_ || !gameObject_ || gameObject_->building_) return;
  GameObject* g = gameObject_;
  if (!g->activeInHierarchy()) {
    if (active_) {
      active_ = false;
      OnDeactivate();
    }
    return;
  }
  if (!awake_) {
    // Set before the hook, so a nested Refresh cannot run OnAttach twice.
    awake_ = true;
    OnAttach();
    // The creation hook may have deactivated the object or destroyed this.
    if (detached_ || !g->activeInHierarchy()) return;
  }
  // Read after OnAttach, which may have changed enabled_.
  const bool should = enabled_;
  if (should == active_) return;
  active_ = should;
  if (should)
    OnActivate();
  else
    OnDeactivate();
}

}  // namespace engine
