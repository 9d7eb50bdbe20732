#pragma once
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class WebRequest;
}

// Shows a no-connection object while a public web page cannot be reached.
// The loop is started by StartCheck (bound in the editor), not on enable:
// one GET at a time, each with a time-out counted as offline, then a pause
// of 3 s of real time. It never blocks a frame.
class InternetConnectionChecker : public engine::Behaviour {
 public:
  static constexpr const char* kUrlSetting = "connectivity.checkUrl";
  static constexpr const char* kTimeoutSetting = "connectivity.timeoutSeconds";
  static constexpr const char* kDefaultUrl = "https://www.example.com/";
  static constexpr float kDefaultTimeoutSeconds = 5.f;
  static constexpr float kPauseSeconds = 3.f;

  engine::Ref<engine::GameObject> noConnectionObject;

  // Starts the check loop; does nothing while it already runs.
  void StartCheck();
  bool checking() const { return static_cast<bool>(loop_); }

 protected:
  // The loop ends with the component; a request in flight is dropped.
  void OnDisable() override;

 private:
  engine::Routine CheckLoop();

  engine::RoutineHandle loop_;
  std::shared_ptr<engine::WebRequest> request_;
};
