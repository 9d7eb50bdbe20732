#pragma once
#include <string>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {
class BoxCollider;
class GameObject;
class MeshRenderer;
class Transform;
}  // namespace engine

// Small builders for the solid and visible pieces arenas are made of.
namespace content::arenas::geometry {

// An object under `parent` at a local position (and rotation).
engine::GameObject* Node(const std::string& name, engine::Transform* parent, glm::vec3 local = glm::vec3(0.f),
                         glm::quat rotation = glm::quat(1.f, 0.f, 0.f, 0.f));
// A box collider on `g`, centred on `center` in its space.
engine::BoxCollider* Box(engine::GameObject* g, glm::vec3 center, glm::vec3 size, bool trigger = false);
// A visible mesh by name.
engine::MeshRenderer* Mesh(engine::GameObject* g, const std::string& mesh);
// A solid slab on the "Ground" layer whose top face is centred on `top`.
engine::GameObject* Slab(const std::string& name, engine::Transform* parent, glm::vec3 top, glm::vec3 size,
                         const std::string& mesh = "Floor");
// An invisible wall on the "Obstacle" layer standing on `base`.
engine::GameObject* Wall(const std::string& name, engine::Transform* parent, glm::vec3 base, glm::vec3 size);
// A ramp on the "Ground" layer whose top runs from `from` to `to` (both
// local), `width` across.
engine::GameObject* Ramp(const std::string& name, engine::Transform* parent, glm::vec3 from, glm::vec3 to,
                         float width);

}  // namespace content::arenas::geometry
