/*
 * Answers scale and sorting questions by walking up the parents to the enabled canvases above, and
 * keeps the canvas registered with UISystem between activation and deactivation.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/UISystem.h"

namespace engine {

// A nested canvas takes its root's factor; a root prefers an enabled CanvasScaler over the stored
// value.
float Canvas::scaleFactor() const {
  if (!isRootCanvas()) {
    if (Canvas* root = rootCanvas(); root && root != this) return root->scaleFactor();
  }
  if (auto* s = GetComponent<CanvasScaler>(); s && s->enabled()) return s->ComputeScaleFactor();
  return scaleFactor_;
}

bool Canvas::isRootCanvas() const {
  for (Transform* p = transform()->parent(); p; p = p->parent())
    if (auto* c = p->gameObject()->GetComponent<Canvas>(); c && c->enabled()) return false;
  return true;
}

Canvas* Canvas::rootCanvas() const {
  const Canvas* root = this;
  // The walk does not stop at the first match: each enabled canvas replaces the last, so the
  // outermost wins.
  for (Transform* p = transform()->parent(); p; p = p->parent())
    if (auto* c = p->gameObject()->GetComponent<Canvas>(); c && c->enabled()) root = c;
  return const_cast<Canvas*>(root);
}

int Canvas::renderOrder() const {
  if (isRootCanvas() || overrideSorting) return sortingOrder;
  return rootCanvas()->sortingOrder;
}

void Canvas::ForceUpdateCanvases() { UISystem::UpdateCanvases(); }

std::vector<Canvas*> Canvas::activeCanvases() { return UISystem::canvases(); }

void Canvas::OnActivate() {
  UISystem::AddCanvas(this);
  UISystem::PlaceCanvas(this);
}

void Canvas::OnDeactivate() { UISystem::RemoveCanvas(this); }

}  // namespace engine
