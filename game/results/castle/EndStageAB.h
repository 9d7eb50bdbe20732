#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Template.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// Places the castle area (portal, castles, theme) at a level's end stage
// once the publisher's SDK is ready, in place of the objects it switches off.
class EndStageAB : public engine::Behaviour {
 public:
  static constexpr const char* kCastleArea = "Castle/AllCastlePortalSmall_Theme";

  engine::Template castle;
  engine::Template _platform;
  std::vector<engine::Ref<engine::GameObject>> disable;
  engine::Ref<engine::Transform> portalRef;
  // The area made, once made.
  engine::Ref<engine::GameObject> holder;

 protected:
  void Awake() override;
  void Start() override;

 private:
  engine::Routine Place();
};
