/*
 * Lets the runner pick up a floating key and flies it to the key counter on the screen. The
 * trigger marks the key as taken, raises OnKeyTook at once and starts Fly; the panel is updated
 * only when the flight ends, just before the object is destroyed.
 */
#include "game/results/ChestUnlocker.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/gameplay/characters/PlayerCharacterCollectibleHandler.h"
#include "game/monetization/analytics/AllDesignEvent.h"
#include "game/results/KeyPanel.h"
#include "game/ui/RewardSpawner.h"

namespace Kvh::Entity::Ads {

void ChestUnlocker::Init() {
  stars = gameObject()->GetComponentInChildren<engine::ParticleSystem>(true);
  gameObject()->SetActive(true);
}

void ChestUnlocker::OnTriggerEnter(engine::Collider& other) {
  if (activated || !other.GetComponent<Collectibles::Collectors::PlayerCharacterCollectibleHandler>()) return;
  // Set before anything else, so further contacts during the flight do not count the key again.
  activated = true;
  StartRoutine(Fly());
  if (auto* p = stars.get()) p->Play();
  OnKeyTook();
  AllDesignEvent::Collect("Key", 1);
}

engine::Routine ChestUnlocker::Fly() {
  engine::Ref<KeyPanel> panel(engine::FindObjectOfType<KeyPanel>());
  if (!panel) {
    engine::Log::Error("key panel is null");
    co_return;
  }
  engine::Ref<engine::Transform> target(panel->GetTargetKeyTransform());
  if (!target) {
    engine::Log::Error("key target transform is null");
    co_return;
  }
  const glm::vec3 startScale = transform()->localScale();
  const glm::vec3 startPosition = transform()->position();
  for (float t = 0.f;; t += engine::Time::deltaTime()) {
    const float f = std::clamp(t / kFlySeconds, 0.f, 1.f);
    // Without a camera or a target rectangle the key stays at its start position and only changes
    // size.
    glm::vec3 to = startPosition;
    auto* camera = engine::Camera::main();
    auto* rect = target ? engine::RectTransform::Of(target->gameObject()) : nullptr;
    if (camera && rect) {
      // Worked out anew in each frame, because the counter is fixed to the screen while the camera
      // may move through the world.
      const glm::vec2 screen = UI::RewardSpawner::SwitchToRectTransform(rect);
      to = camera->ScreenToWorldPoint({screen.x, screen.y, kFlyDepth});
    }
    transform()->SetLocalScale(startScale + (glm::vec3(1.25f) - startScale) * f);
    transform()->SetPosition(startPosition + (to - startPosition) * f);
    // Tested after the pose is written, so the key reaches the exact end point at f = 1 before the
    // loop stops.
    if (f >= 1.f) break;
    co_await engine::NextFrame();
  }
  if (panel) panel->UnlockKeys();
  engine::Destroy(gameObject());
}

}  // namespace Kvh::Entity::Ads
