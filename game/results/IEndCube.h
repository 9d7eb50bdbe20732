#pragma once

namespace engine {
class Transform;
}

namespace Kvh::Entity::Environment::LevelEnd {

// A multiplier cube at the top of the end stairs.
class IEndCube {
 public:
  virtual ~IEndCube() = default;
  // The multiplier: sibling index + 1.
  virtual int Index() const = 0;
  // Where the player stands once it has touched the cube.
  virtual engine::Transform* CharacterParent() const = 0;
};

}  // namespace Kvh::Entity::Environment::LevelEnd
