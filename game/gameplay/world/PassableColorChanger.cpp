/*
 * Fades a decoration's renderers to a given colour and plays its animation at the first change.
 */
#include "game/gameplay/world/PassableColorChanger.h"

#include "engine/animation/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "game/core/Lerper.h"
#include "game/core/SaveSystem.h"

namespace Kvh::Entity::Passables {

namespace {
constexpr float kFadeDuration = 0.3f;
}

void PassableColorChanger::ChangeColor(engine::Color color) {
  // The early return also keeps the rope's animation from playing.
  if (isRope && Save::SaveSystem::SnowRace() == 1) return;
  // The flag is set only when an animation is found, so without one the search repeats at each
  // change.
  if (!played)
    if (auto* anim = GetComponentInChildren<engine::Animation>(true)) {
      anim->Play();
      played = true;
    }
  for (auto& ref : renderers) {
    auto* r = ref.get();
    if (!r) continue;
    auto mat = r->material();
    Utility::Lerper::ColorChange(this, mat, mat->GetColor(engine::Material::kBaseColor), color, kFadeDuration);
  }
}

}  // namespace Kvh::Entity::Passables
