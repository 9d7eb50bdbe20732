#pragma once
#include <string>

#include "engine/core/DataAsset.h"

namespace MorvestaFramework::Monetization::In_App_Purchases::IAP {

enum class IAPProductType { Consumable = 0, NonConsumable = 1, Subscription = 2 };

// A store product: its ids, title and analytics name, whether it switches ads
// off, and what a purchase grants.
//
// JSON: {"defaultBundleID": "...", "androidOverridedBundleID": "", "title": "...",
//        "gaEventName": "...", "containsNoAds": true, "productType": 0|1|2, ...}
struct IAPDataHolderBase : engine::DataAsset {
  std::string defaultBundleID;
  std::string androidOverridedBundleID;
  std::string title;
  std::string gaEventName;
  bool containsNoAds = true;
  IAPProductType productType = IAPProductType::Consumable;

  std::string GetBundleID() const;
  // Click event and analytics, then the store. The grant itself comes from
  // the store's receipt (IAPInitializer), so it happens once per purchase.
  void RequestPurchase();

  // A purchase (restored false) or a restore of an owned product (true). A
  // restore re-applies what the player keeps (no-ads, unlocks, visibility)
  // and pays nothing that is paid once per purchase (coins, tickets,
  // counters).
  virtual void OnSuccess(bool restored = false);
  virtual bool IsVisible() const;
  virtual void SetVisible(bool visible);

  std::string VisibilityKey() const { return "IAP" + title; }
  void FromJson(const engine::JsonReader& r) override;

 protected:
  static void GrantTickets(int amount);
};

}  // namespace MorvestaFramework::Monetization::In_App_Purchases::IAP
