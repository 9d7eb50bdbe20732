#pragma once
#include <map>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/PublisherSdk.h"
#include "platform/Support.h"

namespace platform {

// Pending (a payment still to clear) and Deferred (waiting for someone's
// approval) charge nothing yet: the answer is "not purchased".
enum class PurchaseOutcome { Success, Fail, Cancel, Pending, Deferred, Never };

// The publisher SDK run locally. Settings (read when used):
//   platform.publisher.sdkKey                   the SDK key (never journaled or logged)
//   platform.publisher.readyAfterFrames         3; frames from Initialize to ready; < 0: only BecomeReady
//   platform.publisher.remoteConfigService      true; false: the remote-config service never comes up
//   platform.publisher.remoteConfigAfterFrames  1; frames from ready to that service's initialised callback
//   platform.publisher.chinaBuild               false; the settings' iosChinaBuildEnabled
//   platform.publisher.noAds                    false; the player owns no-ads whatever was bought
//   platform.publisher.noAdsProducts            "" ; comma list of product ids that switch ads off
//   platform.publisher.ownedProducts            "" ; comma list owned from the first start
//   platform.publisher.levelCallbackFrames      1; frames to the level completed/failed callback;
//                                               0: this frame's completion point; < 0: never
//   platform.publisher.remote.<key>             remote values (int, float, string or bool as read)
//   platform.publisher.purchaseOutcome          "success" | "fail" | "cancel" | "pending" | "deferred" |
//                                               "never" for every product
//   platform.publisher.purchaseOutcomes         "id=fail,id2=cancel": per product
//   platform.publisher.purchaseFrames           1; frames until the store answers
//   platform.publisher.prices                   "id=0.99,id2=4.99": shown prices, journaled with each buy
//   platform.publisher.restoreSucceeds          true
//   platform.publisher.attRequired              false; tracking consent still to be asked
// Owned products, the receipts of unfinished purchases and whether the
// tracking consent was asked are kept in the data folder
// (platform-publisher.json).
class LocalPublisher final : public PublisherSdk {
 public:
  LocalPublisher();
  ~LocalPublisher() override;  // out of line: remote_ holds full JSON values

  void Initialize() override;
  bool IsReady() override;
  void AddReadyListener(std::function<void()> listener, const engine::Object* owner = nullptr) override;
  const PublisherSettings& Settings() override;

  void LevelStarted(int level) override;
  void LevelCompleted(int level, std::function<void()> callback) override;
  void LevelFailed(int level, std::function<void()> callback) override;

  int GetRemoteInt(const std::string& key, int def = 0) override;
  float GetRemoteFloat(const std::string& key, float def = 0) override;
  std::string GetRemoteString(const std::string& key, const std::string& def = "") override;
  bool GetRemoteBool(const std::string& key, bool def = false) override;
  void AddRemoteConfigInitializedListener(std::function<void()> listener,
                                          const engine::Object* owner = nullptr) override;

  void TrackDesignEvent(const DesignEventFields& fields) override;

  void BuyProduct(const std::string& productId, PurchaseCallback callback) override;
  bool IsProductOwned(const std::string& productId) override;
  std::vector<std::string> PurchasedProductIds() override;
  void RestorePurchases() override;
  bool IsNoAds() override;
  std::vector<StoreReceipt> UnfinishedPurchases() override;
  void FinishTransaction(const std::string& transactionId, bool consume) override;

  bool IsAttAuthorizationRequired() override;
  void RequestAttAuthorization() override;
  void OpenPrivacy() override;

  void ShowCrossPromo() override;
  void HideCrossPromo() override;
  bool IsCrossPromoVisible() override;

  // Scripting, for tests.
  bool IsInitialized() const { return initialized_; }
  bool IsRemoteConfigServiceInitialized() const { return remoteConfigUp_; }
  // Ready on the next frame (with readyAfterFrames < 0, the only way).
  void BecomeReady();
  // A test's remote value wins over the settings; null removes it.
  void SetRemoteValue(const std::string& key, nlohmann::json value);
  void SetPurchaseOutcome(const std::string& productId, PurchaseOutcome outcome);
  // Changes ownership as a store would (kept in the data folder), no events.
  void SetOwned(const std::string& productId, bool owned);
  // Level callbacks held back (levelCallbackFrames < 0) and not yet released.
  int WithheldLevelCallbacks() const { return static_cast<int>(withheld_.size()); }
  // Delivers the held-back callbacks on the next frame.
  void ReleaseLevelCallbacks();

 private:
  struct LevelCallback {
    std::string result;  // "completed" | "failed"
    int level;
    std::function<void()> fn;
  };
  void NotifyLevelEnd(const char* call, const char* result, int level, std::function<void()> callback);
  void DeliverLevelCallback(LevelCallback cb);
  void MarkReady();
  void MarkRemoteConfigServiceUp();
  const nlohmann::json* RemoteOverride(const std::string& key) const;
  PurchaseOutcome OutcomeFor(const std::string& productId) const;
  void FinishPurchase(const std::string& productId, PurchaseOutcome outcome, const PurchaseCallback& callback);
  void SaveOwned() const;
  std::string PriceOf(const std::string& productId) const;

  bool initialized_ = false;
  bool ready_ = false;
  bool readyScheduled_ = false;
  bool remoteConfigUp_ = false;
  bool purchasing_ = false;
  bool attAsked_ = false;
  bool crossPromoVisible_ = false;
  PublisherSettings settings_;
  std::vector<detail::Listener> readyListeners_;
  std::vector<detail::Listener> remoteConfigListeners_;
  std::vector<LevelCallback> withheld_;
  std::map<std::string, nlohmann::json> remote_;
  std::map<std::string, PurchaseOutcome> outcomes_;
  std::set<std::string> owned_;
  std::vector<StoreReceipt> receipts_;
  long long nextTransaction_ = 1;
};

}  // namespace platform
