#pragma once
#include "engine/core/Behaviour.h"

// Arabic texts centre on the glyphs' midline; other languages keep theirs.
class ArabicRightSide : public engine::Behaviour {
 protected:
  void Start() override;
};
