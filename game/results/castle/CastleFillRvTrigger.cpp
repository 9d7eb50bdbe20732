/*
 * Raises OnFillPanel when an object with a ColorSelector enters, provided the scene is the map,
 * the castle's skin is not "Locked" and the castle is unfinished. Start settles the scene check
 * and finds the castle among the parents if none was assigned.
 */
#include "game/results/castle/CastleFillRvTrigger.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/Collider.h"
#include "game/gameplay/characters/ColorSelector.h"
#include "game/results/castle/EndStageCastleActivator.h"
#include "game/results/castle/EndStageCastleBaseSO.h"
#include "game/ui/UnlockableObjectBase.h"

namespace {
constexpr int kCastleMapScene = 11;
}

bool CastleFillRvTrigger::Complete() const {
  if (!castle) return false;
  // The castle's data object has the say; the activator's own flag counts only when there is no
  // such object.
  auto so = castle->GetCastleSO();
  return so ? so->CastleCompleated() : castle->CastleCompleated;
}

void CastleFillRvTrigger::Start() {
  inMap = engine::SceneManager::ActiveIndex() == kCastleMapScene;
  if (!inMap) return;
  if (!castle) castle = gameObject()->GetComponentInParent<EndStageCastleActivator>();
  if (Complete()) castledone = true;
}

void CastleFillRvTrigger::OnTriggerEnter(engine::Collider& other) {
  if (!inMap || !castle) return;
  using Kvh::Unlockables::UnlockableObjectBase;
  using Kvh::Unlockables::UnlockableType;
  const std::string status =
      UnlockableObjectBase::GetSaveData(UnlockableType::Collectible, std::to_string(castle->GetCastleIndex()));
  if (status == "Locked") return;
  // Checked on each entry because the castle may have been completed since Start; once set,
  // castledone is never cleared here.
  if (Complete()) castledone = true;
  if (other.gameObject()->GetComponent<Kvh::DataHolders::ColorSelector>() && !castledone) OnFillPanel(castle.get());
}
