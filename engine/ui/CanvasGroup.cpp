/*
 * Combines canvas group settings by walking from an object towards the root: alphas multiply, the
 * two input flags are ANDed. The three queries share one walk and return 1 or true when it meets
 * no enabled group.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"

namespace engine {
namespace {
// Visits the enabled groups from g up to (and including) the first that
// ignores its parents.
template <class F>
void Walk(const GameObject* g, F&& fn) {
  for (; g;) {
    bool stop = false;
    for (auto* group : g->GetComponents<CanvasGroup>()) {
      if (!group->enabled()) continue;
      fn(*group);
      if (group->ignoreParentGroups) stop = true;
    }
    // Stopping waits until the whole object is visited, so other groups on it still count.
    if (stop) return;
    Transform* p = g->transform()->parent();
    g = p ? p->gameObject() : nullptr;
  }
}
}  // namespace

float CanvasGroup::GroupAlpha(const GameObject* g) {
  float a = 1.f;
  Walk(g, [&](const CanvasGroup& c) { a *= c.alpha; });
  return a;
}

bool CanvasGroup::GroupAllowsInteraction(const GameObject* g) {
  bool ok = true;
  Walk(g, [&](const CanvasGroup& c) { ok = ok && c.interactable; });
  return ok;
}

bool CanvasGroup::GroupBlocksRaycasts(const GameObject* g) {
  bool ok = true;
  Walk(g, [&](const CanvasGroup& c) { ok = ok && c.blocksRaycasts; });
  return ok;
}

}  // namespace engine
