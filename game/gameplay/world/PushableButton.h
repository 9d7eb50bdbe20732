#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/RunReset.h"

namespace engine {
class Animator;
}
namespace Kvh::Entity::Collectibles::Collectors {
class CharacterCollectibleHandler;
}
class TicketAwareControl;

// A floor pad: the player who steps on it pays a ticket or watches a rewarded
// video for a boost; AI runners only press it down. Every pad gives the
// slow-others boost: the AI runners move at half speed for 5 s.
class PushableButton : public engine::Behaviour {
 public:
  enum Kind { Plus_Ten = 1, Slow_Others = 2, Drop_Half = 3 };
  static constexpr float kSlowSeconds = 5.f;
  static constexpr float kSlowMultiplier = 0.5f;

  PushableButton();
  ~PushableButton() override;

  int index = Slow_Others;
  engine::Ref<engine::Transform> cameraT;
  engine::Ref<engine::Transform> canvasT;
  engine::Ref<engine::Animator> anim;
  // The last runner that stepped on.
  engine::Ref<Kvh::Entity::Collectibles::Collectors::CharacterCollectibleHandler> cch;
  bool active = false;
  bool rvShowing = false;
  std::vector<engine::Ref<Kvh::Entity::Collectibles::Collectors::CharacterCollectibleHandler>> interactedCharacters;

  // A ticket paid for the boost (the ticket counter takes it).
  static inline engine::Event<> OnTicketClick;

  // "Plus_Ten", "Slow_Others" or "Drop_Half".
  static const char* KindName(int kind);

 protected:
  void Awake() override;
  void OnDestroy() override;
  void Update() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

 private:
  void Grant();
  void RequestVideoLater(std::function<void()> onSuccess);
  engine::Routine RequestVideo(std::function<void()> onSuccess);
  engine::Routine Boost();
  static void SlowOthers();

  // The player who paid: the boost goes to them even if an AI steps on
  // while the video plays.
  engine::Ref<Kvh::Entity::Collectibles::Collectors::CharacterCollectibleHandler> payer_;
  // A ticket in ticket mode, else the rewarded video.
  std::unique_ptr<TicketAwareControl> payment_;

  // Class-wide state ends with the engine run.
  static inline const engine::RunReset reset_{"game.PushableButton", [] { OnTicketClick.Clear(); }};
};
