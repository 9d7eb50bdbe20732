/*
 * Keeps the camera's start pose under its parent and, once the castle fill is done, reattaches the
 * camera and eases it back there in half a second.
 */
#include "game/results/castle/CarouselCastleCamera.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "game/results/castle/EndStageCastleActivator.h"

void CarouselCastleCamera::Start() {
  if (!holder) holder = transform()->parent();
  if (!cameraRef) {
    // The marker hangs under the same holder, so the kept pose follows the holder if that moves.
    auto* marker = engine::GameObject::Create("CarouselCameraRef", holder.get());
    marker->transform()->SetLocalPosition(transform()->localPosition());
    marker->transform()->SetLocalRotation(transform()->localRotation());
    cameraRef = marker->transform();
  }
  EndStageCastleActivator::CarouselFillDone.Add(this, &CarouselCastleCamera::CarouselFillDone);
  subscribed_ = true;
}

void CarouselCastleCamera::OnDestroy() {
  if (subscribed_) EndStageCastleActivator::CarouselFillDone.Remove(this, &CarouselCastleCamera::CarouselFillDone);
  subscribed_ = false;
}

void CarouselCastleCamera::CarouselFillDone() {
  if (!holder || !cameraRef) return;
  // Comes before the tweens, whose targets are local to the holder.
  transform()->SetParent(holder.get());
  engine::Tween::LocalMove(transform(), cameraRef->localPosition(), 0.5f);
  engine::Tween::LocalRotate(transform(), cameraRef->localEulerAngles(), 0.5f, engine::RotateMode::Fast);
}
