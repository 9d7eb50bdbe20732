#pragma once
#include "engine/core/Behaviour.h"

// Leads from the level screens to the castle map.
class CastleMapButton : public engine::Behaviour {
 public:
  static constexpr const char* kMapScene = "CastleMap";
  void LoadMap();
};
