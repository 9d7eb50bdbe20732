#include "game/results/MainLevelEndBehaviour.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/gameplay/characters/ICharacterCollectibleHandler.h"
#include "game/gameplay/world/IColorSelector.h"
#include "game/results/EndPassableHolder.h"
#include "game/results/StandingHolder.h"

namespace Kvh::Entity::Environment::LevelEnd {

void MainLevelEndBehaviour::Awake() {
  LevelEndBehaviourBase::Awake();
  _colorSelector = GetComponent<DataHolders::IColorSelector>();
}

void MainLevelEndBehaviour::OnEnable() {
  if (auto* s = _colorSelector.get()) s->OnColorSet().Add(this, &MainLevelEndBehaviour::ColorSelectorOnOnColorSet);
}

void MainLevelEndBehaviour::OnDisable() {
  if (auto* s = _colorSelector.get()) s->OnColorSet().Remove(this, &MainLevelEndBehaviour::ColorSelectorOnOnColorSet);
}

void MainLevelEndBehaviour::ColorSelectorOnOnColorSet(std::shared_ptr<AtlasHolderSO> atlas) {
  if (!atlas) return;
  color = atlas->atlasColor;
  mat = atlas->atlasMaterial;
}

engine::Routine MainLevelEndBehaviour::TriggerEnd(float waitTime) {
  co_await LevelEndBehaviourBase::TriggerEnd(waitTime);
  // Without a wait the runners stop inside the triggering call; the level is
  // reported on the next frame, once that call has finished (a cube touch
  // throws the stack off before the finish event).
  if (waitTime == 0) co_await engine::NextFrame();
  End();
}

void MainLevelEndBehaviour::Explode() {
  if (auto* h = CharacterCollectibleHandler.get()) h->GetHitByAnother(2000.f, transform()->position(), 100.f);
}

void MainLevelEndBehaviour::OnTriggerEnter(engine::Collider& other) {
  if (_levelEnded) return;
  if (other.gameObject()->tag == "LevelEnd") {
    OnFall();
  } else if (other.GetComponent<EndPassableHolder>()) {
    OnTriggerEndPassable(false);
  } else if (other.GetComponent<StandingHolder>()) {
    OnTriggerEndPassable(true);
  }
}

}  // namespace Kvh::Entity::Environment::LevelEnd
