#pragma once
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace platform {

// The publisher SDK's settings that the game reads.
struct PublisherSettings {
  bool iosChinaBuildEnabled = false;
};

// A design event: ten free text fields, custom1 to custom10.
using DesignEventFields = std::array<std::string, 10>;

// A purchase the store charged for and the game has not yet finished: the
// store hands it out again until FinishTransaction, so a grant cut short (the
// process killed) can be completed at the next start.
struct StoreReceipt {
  std::string transactionId;
  std::string productId;
};

// (product id, purchased, failure reason; empty on success)
using PurchaseCallback = std::function<void(const std::string&, bool, const std::string&)>;

// The publisher's SDK: start-up and readiness, level notifications, remote
// values, design events, the store (purchase, restore, no-ads), consent and
// privacy, and the cross-promotion widget. Every answer and callback comes
// on the main thread on a later frame; nothing here blocks.
class PublisherSdk {
 public:
  virtual ~PublisherSdk() = default;

  // Starts the SDK; it reports ready on a later frame.
  virtual void Initialize() = 0;
  virtual bool IsReady() = 0;
  // Called once, on a later frame, when the SDK is ready (also when it
  // already is). Skipped if `owner` is given and freed by then.
  virtual void AddReadyListener(std::function<void()> listener, const engine::Object* owner = nullptr) = 0;
  virtual const PublisherSettings& Settings() = 0;

  // Level notifications; `level` is the one-based level number. The
  // completion callback of completed/failed comes on a later frame (or, when
  // the SDK misbehaves, never).
  virtual void LevelStarted(int level) = 0;
  virtual void LevelCompleted(int level, std::function<void()> callback) = 0;
  virtual void LevelFailed(int level, std::function<void()> callback) = 0;

  // Remote values by key; `def` when the key has no value. Cheap and
  // synchronous: the game reads A/B values this way at every use.
  virtual int GetRemoteInt(const std::string& key, int def = 0) = 0;
  virtual float GetRemoteFloat(const std::string& key, float def = 0) = 0;
  virtual std::string GetRemoteString(const std::string& key, const std::string& def = "") = 0;
  virtual bool GetRemoteBool(const std::string& key, bool def = false) = 0;
  // Called once, on a later frame, when the SDK has brought up the
  // remote-config service (also when it already has).
  virtual void AddRemoteConfigInitializedListener(std::function<void()> listener,
                                                  const engine::Object* owner = nullptr) = 0;

  virtual void TrackDesignEvent(const DesignEventFields& fields) = 0;

  // The store. The callback and OnPurchaseFinished both report the outcome.
  virtual void BuyProduct(const std::string& productId, PurchaseCallback callback) = 0;
  virtual bool IsProductOwned(const std::string& productId) = 0;
  virtual std::vector<std::string> PurchasedProductIds() = 0;
  // Raises OnRestoreInitialized, then OnRestoreFinished, on later frames.
  virtual void RestorePurchases() = 0;
  virtual bool IsNoAds() = 0;
  // Charged purchases not yet finished, oldest first.
  virtual std::vector<StoreReceipt> UnfinishedPurchases() = 0;
  // The game has granted the purchase. A consumed one is no longer owned (it
  // can be bought again and is not restored); otherwise it stays owned.
  virtual void FinishTransaction(const std::string& transactionId, bool consume) = 0;

  // Tracking consent and the privacy page.
  virtual bool IsAttAuthorizationRequired() = 0;
  virtual void RequestAttAuthorization() = 0;
  virtual void OpenPrivacy() = 0;

  // The cross-promotion widget.
  virtual void ShowCrossPromo() = 0;
  virtual void HideCrossPromo() = 0;
  virtual bool IsCrossPromoVisible() = 0;

  // Raised by the implementation.
  engine::Event<const std::string&, bool, const std::string&> OnPurchaseFinished;  // id, purchased, reason
  engine::Event<bool> OnRestoreInitialized;                                       // restore started; success
  engine::Event<bool> OnRestoreFinished;                                          // success
};

}  // namespace platform
