#pragma once
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine
namespace Kvh::Unlockables {
struct UnlockableObjectBase;
}

// A small panel offering the next character skin.
class CasttleThemeSkinReward : public engine::Behaviour {
 public:
  std::shared_ptr<Kvh::Unlockables::UnlockableObjectBase> skinObject;
  engine::Ref<engine::GameObject> Panel;
  engine::Ref<engine::Image> skinImage;
  // The offer comes before the end screen: closing it ends the level as won.
  bool skinThemeBeforeEndCanvas = false;

  void Claim(bool beforeEndCanvas);
  void ClaimButton();
  void NoThanks();

 private:
  void EndLevelIfDue();
};
