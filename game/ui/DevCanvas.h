#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/RunReset.h"

namespace engine {
class InputField;
class Text;
class Transform;
}  // namespace engine

// The developer canvas under the game canvas: test switches for levels,
// money, tickets, unlocks and A/B values. The screen switcher flips its parent
// object during the race, only where DevAccess allows it.
class DevCanvas : public engine::Behaviour {
 public:
  static constexpr int kMoney = 5435433;
  static constexpr int kLevelJump = 93;
  static constexpr int kHackBlocks = 75;
  static constexpr int kFilledStage = 3;
  static constexpr int kFilledIndex = 350;
  static constexpr float kSmoothing = 0.1f;

  // The Fly switch; the level-end portal listens while it exists.
  static inline engine::Event<> fly;

  engine::Ref<engine::InputField> inputField;
  engine::Ref<engine::Transform> first;
  // Smoothed unscaled frame time, seconds.
  float deltaTime = 0.f;
  // Where the frame-time label is drawn (set by the scene).
  engine::Ref<engine::Text> frameTimeLabel;

  void LoadL();
  void PP();
  void PP200();
  void ChangeTheme();
  void R();
  void SetABC(int ignored);
  void SetCBA(int group);
  void CancelAbOverride();
  void ActivateFireAb();
  void Money();
  void Deleteticket();
  void UnlockAll();
  void GetCollectible();
  void FillCastle();
  void Fly();
  void SubStages();
  void Fog();
  void FPS();
  void SetTargetFrameRate();
  void GC();

  // "{ms:0.0} ms ({fps:0.} fps)"; no fps figure before the first frame time.
  static std::string FrameTimeText(float deltaTime);

 protected:
  void Awake() override;
  void Update() override;

 private:
  static void AdvanceLevel(int by);
  void F();

  static inline const engine::RunReset reset_{"game.DevCanvas", [] { fly.Clear(); }};
};
