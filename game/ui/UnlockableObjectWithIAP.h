#pragma once
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/RunReset.h"
#include "game/ui/UnlockableObjectBase.h"

namespace Kvh::Unlockables {

// An item that comes with a bought character bundle. The bundle's purchase
// code starts the store purchase on OnPurchaseRequest and, on success,
// grants the item through UnlockableObjectBase::Grant.
// JSON: "bundleType": one of the BundleType names,
//       "characterBundleIAPDataHolder": the bundle's resource path.
struct UnlockableObjectWithIAP : UnlockableObjectBase {
  enum class BundleType {
    KingBundle, CartoonBundle, MashupBundle, HalloweenBundle, MagicianBundle, GirlsBundle,
    GothicBundle, LegoBundle, ChristmasBundle, SquidBundle, SuperHeroesBundle,
  };
  static const char* NameOf(BundleType t);
  static constexpr const char* kChinaPlacement = "Shop_Skin";

  std::string characterBundleIAPDataHolder;
  BundleType bundleType = BundleType::KingBundle;
  std::function<void(bool)> OnUnlock;
  // A purchase is running: a second press starts none.
  bool sub = false;

  static inline engine::Event<UnlockableObjectWithIAP&> OnPurchaseRequest;

  ~UnlockableObjectWithIAP() override;
  void TryUnlock(std::function<void(bool)> callback) override;
  bool IsUnlockable() const override { return true; }
  bool IsEnoughCash() const override { return false; }
  std::string GetBuyButtonText() const override;

  void FromJson(const engine::JsonReader& r) override;

 private:
  void PurchaseFinished(const std::string& productId, bool purchased, const std::string& reason);
  engine::EventToken finished_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  // Class-wide state ends with the engine run.
  static inline const engine::RunReset reset_{"game.UnlockableObjectWithIAP", [] { OnPurchaseRequest.Clear(); }};
};

}  // namespace Kvh::Unlockables
