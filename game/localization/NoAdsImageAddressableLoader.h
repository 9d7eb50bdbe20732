#pragma once
#include "engine/assets/AssetReference.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

// One picture of the no-ads screen or a bundle card, loaded on demand.
class NoAdsImageAddressableLoader : public engine::Behaviour {
 public:
  engine::AssetReference spriteReference;

  // Loads the picture and, when the load is done and this object still
  // exists with an image, puts the picture on that image. The routine may be
  // run by another behaviour; it never touches this one once it is gone.
  engine::Routine LoadSprite();
};
