/*
 * Builds a trophy's pieces from a template and keeps its progress in PlayerPrefs under the asset's
 * name. The InstantiateObject overloads all go through the one that takes just a parent, so
 * placement rules belong there.
 */
#include "game/results/castle/EndStageThrophyBaseSO.h"

#include "engine/core/GameObject.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Transform.h"

int EndStageThrophyBaseSO::Activeindex() const { return engine::PlayerPrefs::GetInt("ThrophyIndex" + name, 0); }
void EndStageThrophyBaseSO::SetActiveindex(int v) { engine::PlayerPrefs::SetInt("ThrophyIndex" + name, v); }
bool EndStageThrophyBaseSO::ThrophyCompleated() const {
  return engine::PlayerPrefs::GetInt("ThrophyCompleated" + name, 0) == 1;
}
void EndStageThrophyBaseSO::SetThrophyCompleated(bool v) {
  engine::PlayerPrefs::SetInt("ThrophyCompleated" + name, v ? 1 : 0);
}

engine::GameObject* EndStageThrophyBaseSO::InstantiateObject(engine::Transform* parent) {
  // Callers must expect nullptr, both without a template and when the copy can't be made.
  if (!Pieces) return nullptr;
  auto* copy = engine::Instantiate(Pieces);
  if (!copy) return nullptr;
  engine::Transform* t = copy->transform();
  // The pose is read before SetParent and written back after it, so the copy ends up at the
  // template's local pose whatever reparenting does to it.
  const glm::vec3 p = t->localPosition();
  const glm::quat q = t->localRotation();
  t->SetParent(parent, false);
  t->SetLocalPosition(p);
  t->SetLocalRotation(q);
  t->SetLocalScale(glm::vec3(1.f));
  lastInstantiated = Pieces;
  return copy;
}

engine::GameObject* EndStageThrophyBaseSO::InstantiateObject(engine::Transform* parent, const glm::vec3&,
                                                             const glm::quat&) {
  return InstantiateObject(parent);
}

engine::GameObject* EndStageThrophyBaseSO::InstantiateObject(engine::Transform* parent, const glm::vec3&,
                                                             const glm::quat&, const glm::vec3& scale) {
  auto* copy = InstantiateObject(parent);
  // Has to come after the shared overload, which sets the scale to one.
  if (copy) copy->transform()->SetLocalScale(scale);
  return copy;
}

void EndStageThrophyBaseSO::FromJson(const engine::JsonReader& r) {
  const std::string pieces = r.Get<std::string>("Pieces");
  Pieces = engine::Template(pieces);
  // Pieces is required and must name an existing template. Solid may be left out and isn't
  // checked, so test it before use.
  if (!Pieces) r.Child("Pieces").Fail("no object template '" + pieces + "'");
  Solid = engine::Template(r.GetOr<std::string>("Solid", ""));
}
