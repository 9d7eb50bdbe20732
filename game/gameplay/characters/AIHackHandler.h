#pragma once
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/RunReset.h"
#include "engine/core/Transform.h"
#include "game/gameplay/characters/AIHackData.h"

namespace Kvh::Entity::Passables {
class IPassable;
}
namespace Kvh::Entity::Collectibles::Collectors {
class AICharacterCollectibleHandler;
}

namespace Kvh::Controllers::Playables {

// On the object all runners of a race are created under. It publishes that
// root, takes two random AI runners out when the race scene first runs, and
// gives an AI left behind by the player a lift: after a wait it is put at a
// passable's entry with blocks enough to cross it, at double speed.
class AIHackHandler : public engine::Behaviour {
 public:
  using AICharacterCollectibleHandler = Entity::Collectibles::Collectors::AICharacterCollectibleHandler;
  using IPassable = Entity::Passables::IPassable;

  // The runners' root, through which other parts enumerate every runner.
  static inline engine::Ref<engine::Transform> Transform;
  // Runners in the race: 6, less one per AI taken out.
  static inline int CharacterCount = 6;
  // The AIs have been taken out.
  static inline engine::Event<> AiReady;

  // Where a taken-out AI is parked.
  static inline const glm::vec3 kOutOfRacePosition{0.f, 0.f, -1200.f};

  // One per AI that was active when the race scene started.
  std::vector<AIHackData> _aiHackDatas;

  // The active AI block stacks below this object.
  std::vector<AICharacterCollectibleHandler*> GetAllAIs() const;
  // Onboarding reductions: keep fewer AIs on the first saved levels.
  void SetAIsUpToFirstOnboarding(int maxLevel);
  void SetAIsUpToSecOnboarding(int maxLevel);

  // Seconds a left-behind AI waits before its lift, by saved level.
  static float WaitTime(int savedLevel);

 protected:
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void OnPlayerStageChange(int stage, IPassable* passable, int passAmount);
  void OnLevelFinish(bool won);
  // Deactivated, its renderers off, CharacterCount one less.
  static void SwitchOff(AICharacterCollectibleHandler* ai);
  // Switches off the shuffled AIs from `keep` on.
  void KeepOnly(int keep);
  bool LevelOver() const;
  static bool InRace(const AIHackData& ai);

  engine::Routine Waiting(float wait, engine::Ref<IPassable> passable, AIHackData ai, engine::Color colour,
                          int stage);
  engine::Routine TopUp(AIHackData ai, int topUp, engine::Ref<IPassable> passable);

  bool levelFinished_ = false;
  // Class-wide state ends with the engine run.
  static inline const engine::RunReset reset_{"game.AIHackHandler", [] {
    Transform = nullptr;
    CharacterCount = 6;
    AiReady.Clear();
  }};
};

}  // namespace Kvh::Controllers::Playables
