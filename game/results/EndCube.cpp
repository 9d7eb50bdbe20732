/*
 * Labels a stair cube by its place among its siblings and fades it when the player touches another
 * one. Every enabled cube hears the shared touch event; the touched cube ignores it, while the
 * others start a fade and clear their labels after the same time.
 */
#include "game/results/EndCube.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/ui/Text.h"
#include "game/core/Lerper.h"
#include "game/results/PlayerLevelEndBehaviour.h"

namespace Kvh::Entity::Environment::LevelEnd {

void EndCube::Start() {
  if (!r) r = GetComponentInChildren<engine::SkinnedMeshRenderer>(true);
  multiplierTexts.clear();
  for (auto* t : GetComponentsInChildren<engine::Text>(true)) multiplierTexts.emplace_back(t);
  // Sibling positions start at 0, so the first cube gets 1, the label "x1" and blend shape 1.
  // Reordering the cubes in the scene changes their multipliers.
  index_ = transform()->GetSiblingIndex() + 1;
  // Appended, not "x" + text: g++ 12 warns falsely (-Wrestrict) on that form.
  std::string label("x");
  label += std::to_string(index_);
  for (auto& t : multiplierTexts)
    if (t) t->SetText(label);
  if (auto* skin = r.get()) skin->SetBlendShapeWeight(index_, 100.f);
}

void EndCube::OnEnable() { PlayerLevelEndBehaviour::OnTouchEndCube.Add(this, &EndCube::OnTouchEndCube); }

void EndCube::OnDisable() { PlayerLevelEndBehaviour::OnTouchEndCube.Remove(this, &EndCube::OnTouchEndCube); }

void EndCube::ChangeColor(engine::Color c) {
  if (auto* skin = r.get())
    if (auto m = skin->material()) m->SetColor(c);
}

void EndCube::Disable() {
  if (auto* d = toDisable.get()) d->gameObject()->SetActive(false);
  for (auto& t : multiplierTexts)
    if (t) t->SetText("");
}

void EndCube::OnTouchEndCube(IEndCube* cube) {
  if (cube == this) return;
  if (auto* fade = toTransparent.get()) {
    // Swapped before material() is read, so the colour change works on the transparent material
    // and its alpha can show.
    fade->SetSharedMaterial(transparentMat);
    Utility::Lerper::ColorChange(this, fade->material(), engine::Color(1, 1, 1, 1), engine::Color(1, 1, 1, 0), kFadeSeconds);
  }
  // Delayed by the fade time, so the object is not hidden before the fade has run.
  Invoke("Disable", kFadeSeconds, [this] { Disable(); });
}

}  // namespace Kvh::Entity::Environment::LevelEnd
