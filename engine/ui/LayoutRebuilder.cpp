/*
 * Rebuilds the layout of a subtree in two recursive passes, Fit and then Arrange; both skip
 * inactive objects together with everything below them.
 */
#include "engine/ui/LayoutRebuilder.h"

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {
void Fit(GameObject* g) {
  if (!g->activeInHierarchy()) return;
  // Iterates over a copy, so a SetLayout call that changes the child list cannot invalidate the
  // loop.
  for (auto* c : std::vector<Transform*>(g->transform()->children())) Fit(c->gameObject());
  for (auto* f : g->GetComponents<ContentSizeFitter>())
    if (f->enabled()) f->SetLayout();
}

void Arrange(GameObject* g) {
  if (!g->activeInHierarchy()) return;
  for (auto* l : g->GetComponents<LayoutGroup>())
    if (l->enabled()) l->SetLayout();
  // Children come last because this object's groups may just have resized them.
  for (auto* c : std::vector<Transform*>(g->transform()->children())) Arrange(c->gameObject());
}
}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* root) {
  if (!root) return;
  // Sizes bottom-up, so a group sees its fitted children; then positions
  // top-down.
  Fit(root->gameObject());
  Arrange(root->gameObject());
}

}  // namespace engine
