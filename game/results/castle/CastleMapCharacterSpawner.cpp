/*
 * Instantiates the runner under this object, aligns it with the spawner, then activates
 * ColorHolder and starts the game. Without a template it logs an error and the game is not
 * started.
 */
#include "game/results/castle/CastleMapCharacterSpawner.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/VectorMath.h"
#include "game/core/GameManager.h"

void CastleMapCharacterSpawner::Start() {
  if (!runnerTemplate) {
    engine::Log::Error(gameObject()->name() + ": no castle map runner template");
    return;
  }
  auto* runner = engine::Instantiate(runnerTemplate, transform());
  if (runner) {
    engine::Transform* t = runner->transform();
    t->SetLocalPosition(glm::vec3(0.f));
    // Twice the spawner's own local scale: at 1.5 the runner gets a local scale of 3.
    t->SetLocalScale(2.f * transform()->localScale());
    t->SetRotation(engine::Euler(transform()->eulerAngles()));
  }
  if (auto* holder = ColorHolder.get()) holder->SetActive(true);
  Kvh::Core::GameManager::StartGame();
}
