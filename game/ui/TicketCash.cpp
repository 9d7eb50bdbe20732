/*
 * Polls TicketWallet::Count() in Update and compares it with tempTicketAmount, the count of the
 * frame before, so a rise starts ScaleUpDown with no event subscription. Start takes the first
 * count and the resting scale that a pulse grows from and returns to.
 */
#include "game/ui/TicketCash.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/core/SaveSystem.h"
#include "game/ui/TicketWallet.h"

void TicketCash::Start() {
  tempTicketAmount = TicketWallet::Count();
  defaultScale = transform()->localScale();
  if (Kvh::Save::SaveSystem::TicketAb() <= 3) gameObject()->SetActive(false);
  if (!_text) _text = GetComponent<engine::Text>();
}

void TicketCash::Update() {
  const int count = TicketWallet::Count();
  if (auto* t = _text.get()) t->SetText(std::to_string(count));
  if (count > tempTicketAmount) {
    StopRoutine(pulse_);
    pulse_ = StartRoutine(ScaleUpDown(defaultScale * 2.f));
  }
  tempTicketAmount = count;
}

engine::Routine TicketCash::ScaleUpDown(glm::vec3 target) {
  // A pulse stopped midway leaves the object enlarged, so a new one first goes back to
  // defaultScale.
  transform()->SetLocalScale(defaultScale);
  co_await engine::Wait(1.3f);
  const float duration = scaleDuration;
  for (float t = 0.f; duration > 0.f && t < 2.f * duration; t += engine::Time::deltaTime()) {
    // w climbs to 1 and falls back: with duration 0.5, t = 0.25 gives 0.5, t = 0.5 gives 1 and t =
    // 0.75 gives 0.5 again.
    const float w = engine::Mathf::Clamp01((duration - std::fabs(t - duration)) / duration);
    transform()->SetLocalScale(defaultScale + (target - defaultScale) * w);
    co_await engine::NextFrame();
  }
  transform()->SetLocalScale(defaultScale);
}
