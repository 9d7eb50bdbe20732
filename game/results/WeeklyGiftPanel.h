#pragma once
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
}  // namespace engine
namespace Kvh::Unlockables {
struct UnlockableObjectBase;
}  // namespace Kvh::Unlockables

// The weekly gift: the next locked character, worn once claimed.
class WeeklyGiftPanel : public engine::Behaviour {
 public:
  engine::Ref<engine::Image> itemSprite;
  std::shared_ptr<Kvh::Unlockables::UnlockableObjectBase> skin;
  int skinIndex = -1;

  void ClaimReward();

 protected:
  void OnEnable() override;

 private:
  bool claimed_ = false;
};
