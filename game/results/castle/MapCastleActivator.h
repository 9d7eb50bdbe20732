#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

// Opens the castle map once the publisher's SDK is ready: places the castle
// area, whose spawner then creates every castle of the map.
class MapCastleActivator : public engine::Behaviour {
 public:
  static constexpr const char* kAreaTemplate = "Castle/AllCastlePortalSmall_Theme";

 protected:
  void Awake() override;
  void Start() override;

 private:
  engine::Routine Activate();
};
