/*
 * Recolours the end stairs once, when the first character controller enters the trigger.
 * OnTriggerEnter picks the start and target colours, then runs one Recolour routine for the stairs
 * and one Fade per listed renderer; all of them advance by frame time over kSeconds.
 */
#include "game/results/EndPassableColorSetter.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "game/core/IColorChanger.h"
#include "game/gameplay/world/ICollectiblePlacer.h"
#include "game/gameplay/world/IColorSelector.h"

namespace Kvh::Entity::Environment::LevelEnd {

namespace {
// Linear in all four channels: an alpha going from 1 to 0 is 0.75 at t = 0.25.
engine::Color Blend(engine::Color a, engine::Color b, float t) {
  return engine::Color(a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t);
}
}  // namespace

void EndPassableColorSetter::Awake() {
  // The changers live as long as the stairs this component sits on.
  if (auto* root = endPassableRoot.get())
    _colorChangers = root->gameObject()->GetComponentsInChildren<Utility::IColorChanger>(true);
}

void EndPassableColorSetter::OnTriggerEnter(engine::Collider& other) {
  if (worked) return;
  // Accepts the controller as the collider itself or as a component found through it; other
  // colliders leave worked unset.
  if (!dynamic_cast<engine::CharacterController*>(&other) && !other.GetComponent<engine::CharacterController>()) return;
  worked = true;
  engine::Color start = engine::Color::white();
  if (auto* root = endPassableRoot.get())
    if (auto* placer = root->gameObject()->GetComponentInChildren<Collectibles::Placers::ICollectiblePlacer>(true))
      start = placer->Color();
  // Without a colour selector on the entering object the stairs keep their start colour and only
  // lose alpha.
  engine::Color target = start;
  if (auto* selector = other.GetComponent<DataHolders::IColorSelector>()) target = selector->Color();
  target.a = 0;
  StartRoutine(Recolour(start, target));
  for (auto& info : _renderer) {
    // Has to come before Fade, which takes its material and starting colour from the renderer.
    if (auto* r = info.renderer.get()) r->SetSharedMaterial(info.targetMaterial);
    StartRoutine(Fade(info.renderer));
  }
}

engine::Routine EndPassableColorSetter::Recolour(engine::Color start, engine::Color target) {
  float t = 0;
  while (true) {
    t += engine::Time::deltaTime() / kSeconds;
    if (t >= 1.f) break;
    for (auto* c : _colorChangers) c->ChangeColor(Blend(start, target, std::clamp(t, 0.f, 1.f)));
    co_await engine::NextFrame();
  }
  // The loop stops before drawing t = 1, so this line sets the exact target whatever the frame
  // length; one long frame may jump straight here.
  for (auto* c : _colorChangers) c->ChangeColor(target);
}

engine::Routine EndPassableColorSetter::Fade(engine::Ref<engine::Renderer> renderer) {
  auto* r = renderer.get();
  if (!r) co_return;
  auto material = r->material();
  if (!material) co_return;
  const engine::Color from = material->GetColor("_BaseColor");
  engine::Color to = from;
  // Only alpha changes; the material keeps its own base colour while it disappears.
  to.a = 0;
  float t = 0;
  while (true) {
    t += engine::Time::deltaTime() / kSeconds;
    if (t >= 1.f) break;
    material->SetColor(Blend(from, to, std::clamp(t, 0.f, 1.f)));
    co_await engine::NextFrame();
  }
  material->SetColor(to);
}

}  // namespace Kvh::Entity::Environment::LevelEnd
