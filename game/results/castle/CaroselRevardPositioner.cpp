/*
 * Copies the place and scale of one of two reference transforms onto the marker, at start and
 * whenever the panel reports a finished claim.
 */
#include "game/results/castle/CaroselRevardPositioner.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/core/SaveSystem.h"
#include "game/results/castle/CarouselRewardPanel.h"

void CaroselRevardPositioner::Start() {
  Place();
  CarouselRewardPanel::RewardClaimed.Add(this, &CaroselRevardPositioner::Place);
  subscribed_ = true;
}

void CaroselRevardPositioner::OnDestroy() {
  if (subscribed_) CarouselRewardPanel::RewardClaimed.Remove(this, &CaroselRevardPositioner::Place);
  subscribed_ = false;
}

void CaroselRevardPositioner::Place() {
  // The step is stored with the claim, so this reads the step now current.
  const auto& place = Kvh::Save::SaveSystem::CarouselLvl() == 6 ? _tmpImage : _starRectimage;
  if (!_image || !place) return;
  // The values are local, so marker and reference line up only under parents with the same space.
  _image->transform()->SetLocalPosition(place->transform()->localPosition());
  _image->transform()->SetLocalScale(place->transform()->localScale());
}
