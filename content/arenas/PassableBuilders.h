#pragma once
#include <glm/vec3.hpp>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// Builders of the passables that lead from one stage area to the next. Each
// is placed under the area it leaves; `from` is the area's far edge and `to`
// the next area's near edge, both in the area's space. Passing runs along +z.
namespace content::arenas::passables {

// A stair (or flat bridge) of `steps` steps on a walkway from `from` to `to`.
engine::GameObject* Stair(engine::Transform* area, int index, glm::vec3 from, glm::vec3 to, int steps, float width);
// A ladder up the wall at `from` with a landing reaching across to `to`.
engine::GameObject* Ladder(engine::Transform* area, int index, glm::vec3 from, glm::vec3 to);
// A lift whose car rides up at `from`, with a landing reaching across to `to`.
engine::GameObject* Lift(engine::Transform* area, int index, glm::vec3 from, glm::vec3 to);
// How far back from the area's far edge a lift's car and shaft gate reach
// into the floor.
float LiftFootprint();
// Makes `root` a lift: the car stands at its origin and rides `span.y` up,
// the landing reaches `span.z` along +z from there.
void BuildLift(engine::GameObject* root, glm::vec3 span);
// A slide carrying the runner from `from` down to `to`.
engine::GameObject* Slide(engine::Transform* area, int index, glm::vec3 from, glm::vec3 to);
// A trampoline throwing the runner from `from` in an arc to `to`.
engine::GameObject* Trampoline(engine::Transform* area, int index, glm::vec3 from, glm::vec3 to);

// The end stage's stair: `steps` end-stair steps climbing along +z from the
// origin of `parent`, each on its own ground, leaving stage `lastStage`;
// returns the stair's root.
engine::GameObject* EndStair(engine::Transform* parent, int steps, float rise, float depth, float width,
                             int lastStage);

}  // namespace content::arenas::passables
