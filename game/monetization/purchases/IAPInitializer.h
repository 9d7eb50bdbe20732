#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/RunReset.h"
#include "game/monetization/purchases/IAPDataHolderBase.h"

namespace MorvestaFramework::Monetization::In_App_Purchases::IAP {

// The game's products, restore forwarding and the one place purchases are
// granted. A purchase is granted from the store's receipt, once: the grant
// and a note of the receipt are stored together before the store is told
// the purchase is finished, so a process killed anywhere in between is
// completed at the next start and never paid twice. Lives on a kept boot
// object.
class IAPInitializer : public engine::Behaviour {
 public:
  std::vector<std::shared_ptr<IAPDataHolderBase>> allIAPDataHolders;
  static inline std::vector<std::shared_ptr<IAPDataHolderBase>> AllIAPDataHolders;

  // Receipts already granted but maybe not yet finished with the store.
  static constexpr const char* kGrantedReceiptsKey = "IAPGrantedReceipts";

  static IAPDataHolderBase* FindProduct(const std::string& productId);
  // Grants every unfinished purchase of a known product and finishes it.
  static void SettleUnfinished();
  // Re-applies the owned products that are not consumables.
  static void RestoreOwned();
  void RestorePurchases();

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  // After the framework has heard the SDK's no-ads answer.
  void OnSdkReady(bool noAds);
  static inline bool settling_ = false;
  // Class-wide state ends with the engine run.
  static inline const engine::RunReset reset_{"game.IAPInitializer", [] {
    AllIAPDataHolders.clear();
    settling_ = false;
  }};
};

}  // namespace MorvestaFramework::Monetization::In_App_Purchases::IAP
