/*
 * Resizes the object's own rect to the preferred size of a layout group or text beside it. The
 * fitter is registered with UISystem while active, and an axis left unconstrained keeps its size.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"

namespace engine {

void ContentSizeFitter::SetLayout() {
  if (horizontalFit == FitMode::Unconstrained && verticalFit == FitMode::Unconstrained) return;
  glm::vec2 pref;
  // An enabled layout group wins over a text; with neither enabled the rect is left alone.
  if (auto* g = GetComponent<LayoutGroup>(); g && g->enabled())
    pref = g->preferredSize();
  else if (auto* t = GetComponent<Text>(); t && t->enabled())
    pref = {t->preferredWidth(), t->preferredHeight()};
  else
    return;
  auto* rt = RectTransform::Of(gameObject());
  if (horizontalFit == FitMode::PreferredSize) rt->SetSizeWithCurrentAnchors(RectAxis::Horizontal, pref.x);
  if (verticalFit == FitMode::PreferredSize) rt->SetSizeWithCurrentAnchors(RectAxis::Vertical, pref.y);
}

void ContentSizeFitter::OnActivate() { UISystem::AddLayout(this); }
void ContentSizeFitter::OnDeactivate() { UISystem::RemoveLayout(this); }

}  // namespace engine
