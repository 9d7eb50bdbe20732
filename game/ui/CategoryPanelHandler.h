#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/RunReset.h"
#include "engine/core/Template.h"
#include "game/monetization/framework/IInterstitialBlocker.h"
#include "game/ui/UnlockableType.h"

namespace engine {
class Image;
class Sprite;
class Transform;
}  // namespace engine
namespace Kvh::Unlockables {
struct UnlockableObjectBase;
}

namespace Kvh::UI::Shop {

class PurchasableButton;

// The shop screen: the items of one category (characters, block skins,
// colours) as buttons. It blocks interstitials while open and goes when the
// race starts.
class CategoryPanelHandler : public engine::Behaviour,
                             public MorvestaFramework::Monetization::Ads::Interstitials::IInterstitialBlocker {
 public:
  engine::Template purchasableButtonPrefab;
  engine::Ref<engine::Transform> contextHolder;
  // Selected, not selected.
  std::vector<std::shared_ptr<engine::Sprite>> categoryButtonSelectionSprites;
  // One per category, in type order.
  std::vector<engine::Ref<engine::Image>> categoryImages;
  bool carePlayButton = true;
  // Display order of the block skin buttons.
  std::vector<int> castleThemeCollectibleOrder;

  Unlockables::UnlockableType _activeType = Unlockables::UnlockableType::Character;
  std::vector<engine::Ref<PurchasableButton>> _purchasableButtons;
  std::map<Unlockables::UnlockableType, std::vector<std::shared_ptr<Unlockables::UnlockableObjectBase>>> unlockables;
  bool buttonsCreated = false;

  // True while the shop is open.
  static inline bool Initialised = false;
  static inline engine::Event<Unlockables::UnlockableType> OnTypeChange;

  // From the category buttons: "Character", "Collectible" or "Color".
  void ChangeCategory(const std::string& typeName);
  void ShowCategory(Unlockables::UnlockableType type);
  // The button showing item `index` of the active category, if any.
  PurchasableButton* ButtonFor(int index) const;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void LoadSprites();
  void DestroyShop();
  engine::Routine RefreshAfterPurchase();
  engine::Routine GrowButtons();
  engine::Routine GrowButton(engine::Ref<PurchasableButton> button);
  engine::EventToken purchase_, playable_;
  // Class-wide state ends with the engine run.
  static inline const engine::RunReset reset_{"game.CategoryPanelHandler", [] {
    Initialised = false;
    OnTypeChange.Clear();
  }};
};

}  // namespace Kvh::UI::Shop
