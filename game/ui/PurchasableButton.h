#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/RunReset.h"
#include "game/ui/UnlockableType.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine
namespace Kvh::Unlockables {
struct UnlockableObjectBase;
}

namespace Kvh::UI::Shop {

class CashTextHandler;

// One item button of the shop: frame, picture and price of its item; a press
// buys, unlocks or selects it.
class PurchasableButton : public engine::Behaviour {
 public:
  // Frames: 0 locked, 1 owned, 2 selected, 3 locked but to be had now.
  enum Frame { kLockedFrame = 0, kOwnedFrame = 1, kSelectedFrame = 2, kAvailableFrame = 3 };

  // -1: the button's place among its siblings.
  int index = -1;
  engine::Ref<engine::Image> backgroundImage;
  engine::Ref<engine::Image> unlockableImage;
  engine::Ref<engine::Image> unlockableImage2;
  std::shared_ptr<Unlockables::UnlockableObjectBase> unlockable;
  engine::Ref<CashTextHandler> _cashTextHandler;
  std::vector<std::string> castleTheme;

  static inline std::vector<std::shared_ptr<engine::Sprite>> backgroundSprites;
  // The index of the button last pressed or selected.
  static inline int lastSelected = 0;
  // (type, index, unlocked by this press).
  static inline engine::Event<Unlockables::UnlockableType, int, bool> OnItemClicked;

  int Index() const;
  // Shows `item` (nothing hides the button).
  void SetItem(std::shared_ptr<Unlockables::UnlockableObjectBase> item);
  void OnClick();
  void Draw();
  // A block skin is offered only inside the castle worlds open so far.
  static bool InCastleWindow(int collectibleIndex);
  // min(4 x (completed castles / 4) + 4, 60).
  static int CastleWindow();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnUnlock(bool unlocked);
  void ItemClicked(Unlockables::UnlockableType type, int clicked, bool unlocked);
  bool Shown() const;
  engine::EventToken clicked_;
  // Class-wide state ends with the engine run.
  static inline const engine::RunReset reset_{"game.PurchasableButton", [] {
    OnItemClicked.Clear();
    backgroundSprites.clear();
    lastSelected = 0;
  }};
};

}  // namespace Kvh::UI::Shop
