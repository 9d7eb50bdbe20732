#pragma once
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/RunReset.h"
#include "game/gameplay/world/PassablePath.h"

namespace engine {
class Renderer;
}
namespace Kvh::Actions::Movement {
class PathMovementBase;
}
class AtlasHolderSO;

namespace Kvh::Entity::Passables {

// The duel passage of the bonus scene: closed until the duel is accepted;
// once the player has run its path the duel's AI runners start.
class Bonus1V1Passable : public PassablePath {
 public:
  // The player's path movement, known once the player enters the trigger.
  engine::Ref<Actions::Movement::PathMovementBase> playerPathMovent;
  // The duel's AI runners, inactive until the duel starts.
  std::vector<engine::Ref<engine::GameObject>> aIs;
  engine::Ref<engine::Renderer> renderer;

  static inline engine::Event<> OnPlayerEnter1V1;
  static inline engine::Event<> OnPlayerExit1V1;
  static inline engine::Event<> OnPlayerStart1V1;
  static inline engine::Event<> OnPlayerPass1V1;

  // Activates the duel's AI runners and starts their free movement.
  void SetAIsActive();
  // The duel was accepted: opens the path and waits for the player's run.
  void OnRVAccept();
  bool Opened() const { return opened_; }
  // The player stands in the passage's trigger now.
  bool PlayerInside() const { return playerInside_; }
  // The player has run the duel's path (or the escape started).
  bool Passed() const { return passed_; }

 protected:
  void Awake() override;
  void FirstRun() override;
  void OnDestroy() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

 private:
  void OnColorSet();
  void OnPathFinished(bool, bool);
  engine::Routine BossStart();

  bool opened_ = false;
  bool playerInside_ = false;
  bool passed_ = false;
  bool aisActive_ = false;
  bool bossPlayable_ = false;
  static inline const engine::RunReset reset_{"game.Bonus1V1Passable", [] {
    OnPlayerEnter1V1.Clear();
    OnPlayerExit1V1.Clear();
    OnPlayerStart1V1.Clear();
    OnPlayerPass1V1.Clear();
  }};
};

}  // namespace Kvh::Entity::Passables
