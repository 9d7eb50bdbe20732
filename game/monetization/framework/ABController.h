#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/RunReset.h"

// Turns the saved interface group (SaveSystem::NewUiAB) into the flags the
// screens read. Lives on a kept boot object.
class ABController : public engine::Behaviour {
 public:
  bool _debug = false;
  bool _showSagaMap = false;

  static inline bool NewUIActive = false;
  static inline bool ShowSagaMap = false;
  static inline bool Debug = false;
  static inline bool ShowDebug = false;

  static void UpdateProperties();
  // The developer switch: groups 0 and 5 go to 1, every other group to 0.
  static void ToggleUIAB();

 protected:
  void Awake() override;

 private:
  static inline const engine::RunReset reset_{"game.ABController", [] {
    NewUIActive = false;
    ShowSagaMap = false;
    Debug = false;
    ShowDebug = false;
  }};
};
