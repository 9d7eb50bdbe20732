#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/RunReset.h"

namespace engine {
class Collider;
}

// A trigger area by the castle that reports the player walking in and out.
class CastleCoinConverterArea : public engine::Behaviour {
 public:
  static inline engine::Event<> PlayerOnConverter;
  static inline engine::Event<> PlayerExitConverter;

 protected:
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

 private:
  static inline const engine::RunReset reset_{"game.CastleCoinConverterArea", [] {
    PlayerOnConverter.Clear();
    PlayerExitConverter.Clear();
  }};
};
