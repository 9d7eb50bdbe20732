#pragma once
#include <functional>

#include <glm/vec3.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class CoinManager;

// A flying coin image carrying a share of a prize: it moves straight to its
// target at a constant speed, hands its share over on arrival and goes.
class UICoinImage : public engine::Behaviour {
 public:
  static constexpr float kSpeed = 2000.f;
  static constexpr float kArriveDistance = 0.1f;

  int share = 0;
  engine::Ref<CoinManager> coinManager;

  // Flies to `target`; `onArrive` gets the share (after the coin manager,
  // when one is set, has counted it).
  void Send(const glm::vec3& target, int amount, std::function<void(int)> onArrive);
  bool arrived() const { return arrived_; }

 protected:
  void Update() override;

 private:
  glm::vec3 target_{0.f};
  std::function<void(int)> onArrive_;
  bool flying_ = false;
  bool arrived_ = false;
};
