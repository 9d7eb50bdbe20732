#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {

class RectTransform;

// A 2D trigger for UI elements: overlaps between the rects of active
// triggers are computed once per frame (after LateUpdate) and reported as
// enter and exit on both sides, the trigger created first reporting first.
class RectTrigger : public Component {
 public:
  Event<RectTrigger&> onTriggerEnter;
  Event<RectTrigger&> onTriggerExit;

  // Triggers overlapping this one as of the last check.
  std::vector<RectTrigger*> overlapping() const;
  bool IsOverlapping(const RectTrigger* other) const;

  // Compares every pair of active triggers now and reports the changes.
  static void CheckAll();

 protected:
  void OnActivate() override;
  void OnDeactivate() override;

 private:
  std::vector<Ref<RectTrigger>> touching_;
};

}  // namespace engine
