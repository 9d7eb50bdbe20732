#include "game/results/EndCanvas.h"

#include "engine/core/GameObject.h"

void EndCanvas::Init() {
  if (instance && instance.get() != this) {
    engine::Destroy(gameObject());
    return;
  }
  instance = this;
  CoinImage = coinImage;
}
