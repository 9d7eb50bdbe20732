/*
 * Turns reward requests from the channel into a burst of flying images. Awake subscribes, and each
 * request recentres the pooled images and starts Fly, which runs one Move per image for the
 * scatter and a second one for the trip to the target. The pool is filled once and reused, so
 * images are hidden after a flight and not destroyed. currentType is shared by the whole class: it
 * is set when a request comes in and goes back to None when Fly ends or the spawner is disabled or
 * destroyed.
 */
#include "game/ui/RewardSpawner.h"

#include <algorithm>
#include <random>
#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/KvhVib.h"

namespace Kvh::UI {

using Channel = EventChannels::RewardAnimationCallEventChannel;

void RewardSpawner::Awake() {
  rewards_.clear();
  token_ = Channel::OnRequest.Add(this, [this](RewardType type, engine::Transform* target, Callback arrive,
                                               Callback done) { OnRequest(type, target, std::move(arrive), std::move(done)); });
  CoinCount = coinCount;
}

void RewardSpawner::OnDestroy() {
  Channel::OnRequest.Remove(token_);
  currentType = RewardType::None;
}

void RewardSpawner::OnDisable() {
  // The fly's routines stop with the object; a waiting ticket counter must
  // not wait for a fly that will never end.
  currentType = RewardType::None;
}

glm::vec2 RewardSpawner::SwitchToRectTransform(engine::RectTransform* from) {
  // A null element counts as position zero, so the result is the screen's middle: (540, 960) on
  // 1080 x 1920. The halves are integer divisions, so an odd size loses its half pixel.
  const glm::vec2 p = from ? from->anchoredPosition() : glm::vec2(0.f);
  return p + glm::vec2(static_cast<float>(engine::Screen::width() / 2), static_cast<float>(engine::Screen::height() / 2));
}

glm::vec2 RewardSpawner::RandomScatterPoint() {
  // A stream of its own: how many images flew must not shift the seeded
  // draws of the races that follow.
  auto range = [this](float a, float b) {
    // The distribution needs its lower bound first, so limits entered the wrong way round are
    // swapped here.
    return std::uniform_real_distribution<float>(std::min(a, b), std::max(a, b))(scatterRandom_);
  };
  // With the default x limits and a width of 1080 this gives -324 to 324, an offset from the
  // images' anchor.
  return {range(minMaxXY[0], minMaxXY[1]) * static_cast<float>(engine::Screen::width()),
          range(minMaxXY[2], minMaxXY[3]) * static_cast<float>(engine::Screen::height())};
}

void RewardSpawner::SpawnCoins(RewardType type) {
  std::shared_ptr<engine::Sprite> sprite;
  const auto stat = std::find_if(rewardStats.begin(), rewardStats.end(), [&](const RewardStat& s) { return s._type == type; });
  if (stat != rewardStats.end()) sprite = stat->rewardSprite;
  for (int i = 0; i < coinCount; ++i) {
    if (!coinsSpawned_) {
      engine::GameObject* g = coinImage ? engine::Instantiate(coinImage, transform())
                                        : engine::GameObject::Create("RewardImage", transform());
      if (!g->GetComponent<engine::Image>()) g->AddComponent<engine::Image>();
      g->SetActive(false);
      rewards_.emplace_back(engine::RectTransform::Of(g));
    }
    // The pool keeps its first size: if coinCount grows later, the extra indices are skipped here.
    if (i >= static_cast<int>(rewards_.size()) || !rewards_[i]) continue;
    // A type without a sprite in rewardStats leaves the images with the picture they had.
    if (sprite) rewards_[i]->GetComponent<engine::Image>()->sprite = sprite;
  }
  coinsSpawned_ = true;
}

void RewardSpawner::OnRequest(RewardType type, engine::Transform* target, Callback onArrive, Callback onDone) {
  currentType = type;
  for (auto& image : rewards_)
    if (image) image->SetAnchoredPosition({0.f, 0.f});
  StartRoutine(Fly(type, engine::Ref<engine::Transform>(target), std::move(onArrive), std::move(onDone)));
}

engine::Routine RewardSpawner::Fly(RewardType type, engine::Ref<engine::Transform> target, Callback onArrive,
                                   Callback onDone) {
  SpawnCoins(type);
  co_await engine::NextFrame();
  for (auto& image : rewards_) {
    if (!image) continue;
    image->gameObject()->SetActive(true);
    // No arrival callback and no hiding here, as the scatter is only the first half of the flight.
    StartRoutine(Move(image, scatterDuration, RandomScatterPoint(), {}, false));
  }
  co_await engine::NextFrame();
  // The scatter has to be over by now, or two Move routines would write the same image's position.
  // The default of 0.2 s fits.
  co_await engine::Wait(0.5f);
  // A target that is gone, or is no UI element, takes the images to the middle.
  glm::vec2 to{0.f, 0.f};
  if (target)
    if (auto* rect = target->GetComponent<engine::RectTransform>()) to = rect->anchoredPosition();
  for (auto& image : rewards_) {
    if (image) StartRoutine(Move(image, goingTargetDuration, to, onArrive, true));
    co_await engine::NextFrame();
  }
  // The extra 0.1 s lets the image started last land before onDone is called.
  co_await engine::Wait(goingTargetDuration + 0.1f);
  if (onDone) onDone();
  // currentType is still set while onDone runs and is cleared a frame later.
  co_await engine::NextFrame();
  currentType = RewardType::None;
}

engine::Routine RewardSpawner::Move(engine::Ref<engine::RectTransform> image, float duration, glm::vec2 to,
                                    Callback onArrive, bool hideAtEnd) {
  if (!image) co_return;
  const glm::vec2 from = image->anchoredPosition();
  float p = 0.f;
  while (p < 1.f) {
    image->SetAnchoredPosition(from + (to - from) * std::clamp(p, 0.f, 1.f));
    // A duration of zero or less ends the loop after one step; 0.2 s at 60 frames per second takes
    // about 12.
    p += duration > 0.f ? engine::Time::deltaTime() / duration : 1.f;
    co_await engine::NextFrame();
    // The image may have been destroyed during the frame just waited for.
    if (!image) co_return;
  }
  // The loop ends without drawing the full distance, so the exact end point is set here.
  image->SetAnchoredPosition(to);
  if (onArrive) {
    onArrive();
    Utility::KvhVib::Vibrate(VibType::Light);
  }
  if (hideAtEnd) {
    image->transform()->SetPosition({0.f, 0.f, 0.f});
    image->gameObject()->SetActive(false);
  }
}

}  // namespace Kvh::UI
