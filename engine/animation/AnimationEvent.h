#pragma once
#include <string>

namespace engine {

class GameObject;

// A named call at a time in a clip: the method `functionName` on the
// behaviours of the animated object (Behaviour::AddMessage), with an
// optional string.
struct AnimationEvent {
  float time = 0.f;  // seconds into the clip
  std::string functionName;
  std::string stringParameter;

  // Calls the handlers on the object's active behaviours; false when none
  // handles it.
  bool SendTo(GameObject& target) const;
};

}  // namespace engine
