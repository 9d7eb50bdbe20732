#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/RunReset.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace Kvh::Controllers::Playables {
class ActionController;
}

namespace Kvh::Controllers::UI {

// Place (1-based) -> nickname. At most the first three places and the
// player's own place when it is 4 or more; keys need not be contiguous.
using Standings = std::map<int, std::string>;

// The one place where a level's result is decided and announced. The
// statics outlive scene loads; an instance in a scene only watches scene
// changes (the gift pop-up levels).
class WinLoseController : public engine::Behaviour {
 public:
  // Raised second by every OnLevelEnd, with the won flag.
  static inline engine::Event<bool> OnLevelFinish;
  // Raised first, with the player's 1-based place (-1: not among the runners).
  static inline engine::Event<int> OnLevelFinishAs;
  // Result of the last level end; cleared on every scene change.
  static inline bool IsSuccessful = false;
  // Runners in finishing order, winner first; empty means not set.
  static inline std::vector<engine::Ref<Playables::ActionController>> characters;

  // Zero-based saved levels that show the gift pop-up on their first load.
  std::vector<int> rateUsLevels{1, 3, 14, 29, 44, 59};

  // Orders the runners, builds the standings, raises both events and
  // notifies the publisher; the end handling runs on its callback. Does
  // nothing in the castle map. It has no guard of its own: callers guard.
  static void OnLevelEnd(bool isSuccesfull);
  // Opens the end screen, sends the progression event and, on a win,
  // advances the saved (or event) level.
  static void GameEndHandle(bool isSuccesfull, const Standings& standings, int playerIndex);
  static void SetCharacters(const std::vector<Playables::ActionController*>& list);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnActiveSceneChanged(engine::Scene scene, engine::LoadSceneMode mode);
  // Class-wide state ends with the engine run.
  static inline const engine::RunReset reset_{"game.WinLoseController", [] {
    OnLevelFinish.Clear();
    OnLevelFinishAs.Clear();
    IsSuccessful = false;
    characters.clear();
  }};
};

}  // namespace Kvh::Controllers::UI
