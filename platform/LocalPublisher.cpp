/*
 * Plays the part of a publisher SDK and its store inside the process, steered by settings and by
 * script calls. Initialize schedules MarkReady, which calls the waiting listeners and schedules
 * the remote-config service in turn. Purchases, level callbacks and restores are journaled at once
 * and answered through the Scheduler some frames later. Owned products, receipts, the transaction
 * counter and the tracking answer are shared state, written together by SaveOwned, so a method
 * that changes one of them must call it for the change to outlast the run.
 */
#include "platform/LocalPublisher.h"

#include <algorithm>
#include <limits>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/core/Invariant.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "platform/Journal.h"
#include "platform/Scheduler.h"
#include "platform/StateFile.h"

namespace platform {
namespace {
constexpr const char* kService = "publisher";
constexpr const char* kStateFile = "platform-publisher.json";

// A remote key "speed" is looked up as the setting platform.publisher.remote.speed.
std::string RemoteSettingKey(const std::string& key) { return "platform.publisher.remote." + key; }

// Gives nothing for arrays, objects and null, which lets the callers fall back to their default.
std::optional<double> ToNumber(const nlohmann::json& v) {
  if (v.is_number()) return v.get<double>();
  if (v.is_boolean()) return v.get<bool>() ? 1.0 : 0.0;
  if (v.is_string()) return engine::Invariant::ParseDouble(v.get<std::string>());
  return std::nullopt;
}

// Text comes back without quotes, since dump would add them. Other values become their JSON form:
// true gives "true", and an array gives its JSON text.
std::string ToText(const nlohmann::json& v) {
  if (v.is_string()) return v.get<std::string>();
  if (v.is_number_integer()) return engine::Invariant::FormatInt(v.get<long long>());
  return v.dump();
}

// Any number other than 0 is true, so 0.5 counts as true. Only the four texts below are known, in
// lower case; "yes" gives nothing.
std::optional<bool> ToBool(const nlohmann::json& v) {
  if (v.is_boolean()) return v.get<bool>();
  if (v.is_number()) return v.get<double>() != 0;
  if (v.is_string()) {
    auto s = v.get<std::string>();
    if (s == "true" || s == "1") return true;
    if (s == "false" || s == "0") return false;
  }
  return std::nullopt;
}

std::optional<PurchaseOutcome> ParseOutcome(std::string_view s) {
  if (s == "success") return PurchaseOutcome::Success;
  if (s == "fail") return PurchaseOutcome::Fail;
  if (s == "cancel") return PurchaseOutcome::Cancel;
  if (s == "pending") return PurchaseOutcome::Pending;
  if (s == "deferred") return PurchaseOutcome::Deferred;
  if (s == "never") return PurchaseOutcome::Never;
  return std::nullopt;
}

void CallListeners(std::vector<detail::Listener>& listeners, const char* what) {
  // The list is taken out first, so a listener that adds another one does not change the vector
  // being walked, and each is called at most once.
  auto list = std::move(listeners);
  listeners.clear();
  for (auto& l : list)
    if (l.Alive()) detail::CallSafely(what, l.fn);
}
}  // namespace

// Restores the saved state piece by piece: an entry of the wrong type is skipped and the others
// still load.
LocalPublisher::LocalPublisher() {
  auto state = StateFile::Load(kStateFile);
  if (state.contains("owned") && state["owned"].is_array())
    for (const auto& id : state["owned"])
      if (id.is_string()) owned_.insert(id.get<std::string>());
  // The null default makes a missing field fail the is_string test instead of throwing. is_object
  // has to come first, because value() throws on anything else.
  if (state.contains("receipts") && state["receipts"].is_array())
    for (const auto& r : state["receipts"])
      if (r.is_object() && r.value("transactionId", nlohmann::json()).is_string() &&
          r.value("productId", nlohmann::json()).is_string())
        receipts_.push_back({r["transactionId"].get<std::string>(), r["productId"].get<std::string>()});
  // The system keeps the tracking answer across starts.
  if (state.contains("attAsked") && state["attAsked"].is_boolean()) attAsked_ = state["attAsked"].get<bool>();
  // Never below 1, so a zero or negative stored counter starts again at "local-1".
  if (state.contains("nextTransaction") && state["nextTransaction"].is_number_integer())
    nextTransaction_ = std::max(1LL, state["nextTransaction"].get<long long>());
  // Added on top of the saved ids. A product named in the setting is therefore owned again at each
  // start, even if it was consumed in the run before.
  for (auto& id : detail::SplitList(engine::Settings::GetString("platform.publisher.ownedProducts", "")))
    owned_.insert(id);
}

LocalPublisher::~LocalPublisher() = default;

void LocalPublisher::Initialize() {
  if (initialized_) {
    Journal::Append(kService, "initialize", {{"again", true}});
    return;
  }
  initialized_ = true;
  // The key is read as the real SDK would need it, and kept out of every record.
  const bool hasKey = !engine::Settings::GetString("platform.publisher.sdkKey", "local-publisher-key").empty();
  Journal::Append(kService, "initialize", {{"sdkKey", hasKey ? Journal::kRedacted : ""}});
  engine::Log::Info("Publisher SDK: initialising (local stand-in)");
  // A negative number means the SDK does not get ready by itself; it then waits for BecomeReady. 0
  // is raised to 1, so readiness comes by way of the Scheduler and not inside this call.
  const int frames = engine::Settings::GetInt("platform.publisher.readyAfterFrames", 3);
  if (frames >= 0 && !readyScheduled_) {
    readyScheduled_ = true;
    Scheduler::AfterFrames(std::max(1, frames), [this] { MarkReady(); });
  }
}

// Works without Initialize having run. If the scheduled MarkReady comes as well, the later of the
// two returns at once.
void LocalPublisher::BecomeReady() {
  Journal::Append(kService, "script-ready");
  Scheduler::AfterFrames(1, [this] { MarkReady(); });
}

void LocalPublisher::MarkReady() {
  if (ready_) return;
  // Set before the listeners run, so that one calling IsReady gets true and one calling
  // AddReadyListener is scheduled instead of joining the waiting list.
  ready_ = true;
  Journal::Append(kService, "ready", {{"noAds", IsNoAds()}});
  engine::Log::Info("Publisher SDK: ready");
  // The service can come up only after readiness. With the setting off it is not scheduled, and
  // its listeners stay in the waiting list.
  if (engine::Settings::GetBool("platform.publisher.remoteConfigService", true)) {
    const int frames =
        engine::Settings::GetInt("platform.publisher.remoteConfigAfterFrames", 1, 1, std::numeric_limits<int>::max());
    Scheduler::AfterFrames(frames, [this] { MarkRemoteConfigServiceUp(); });
  }
  CallListeners(readyListeners_, "publisher ready listener");
}

void LocalPublisher::MarkRemoteConfigServiceUp() {
  if (remoteConfigUp_) return;
  remoteConfigUp_ = true;
  Journal::Append(kService, "remote-config-service-initialized");
  CallListeners(remoteConfigListeners_, "remote-config service listener");
}

bool LocalPublisher::IsReady() {
  Journal::AppendQuery(kService, "is-ready", {{"result", ready_}});
  return ready_;
}

// Before readiness the listener waits for MarkReady; afterwards it is called through the
// Scheduler, not from inside this call, so the caller can finish its own setup first.
void LocalPublisher::AddReadyListener(std::function<void()> listener, const engine::Object* owner) {
  Journal::Append(kService, "add-ready-listener", {{"ready", ready_}});
  auto l = detail::MakeListener(std::move(listener), owner);
  if (!ready_) {
    readyListeners_.push_back(std::move(l));
    return;
  }
  // Alive is asked when the frame comes, not now, since the owner may be gone by then.
  Scheduler::AfterFrames(1, [l] {
    if (l.Alive()) detail::CallSafely("publisher ready listener", l.fn);
  });
}

// Reads the setting anew on each call into one shared member, so a reference kept by a caller
// shows the new value after the next call.
const PublisherSettings& LocalPublisher::Settings() {
  settings_.iosChinaBuildEnabled = engine::Settings::GetBool("platform.publisher.chinaBuild", false);
  Journal::AppendQuery(kService, "settings", {{"iosChinaBuildEnabled", settings_.iosChinaBuildEnabled}});
  return settings_;
}

void LocalPublisher::LevelStarted(int level) { Journal::Append(kService, "level-started", {{"level", level}}); }

void LocalPublisher::LevelCompleted(int level, std::function<void()> callback) {
  NotifyLevelEnd("level-completed", "completed", level, std::move(callback));
}

void LocalPublisher::LevelFailed(int level, std::function<void()> callback) {
  NotifyLevelEnd("level-failed", "failed", level, std::move(callback));
}

// Shared path for completed and failed levels: call names the journal entry, result goes along
// with the callback.
void LocalPublisher::NotifyLevelEnd(const char* call, const char* result, int level, std::function<void()> callback) {
  Journal::Append(kService, call, {{"level", level}});
  LevelCallback cb{result, level, std::move(callback)};
  const int frames = engine::Settings::GetInt("platform.publisher.levelCallbackFrames", 1);
  // A negative setting holds the callback back until ReleaseLevelCallbacks, which lets a script
  // test how the game copes with a late answer.
  if (frames < 0) {
    Journal::Append(kService, "level-callback-withheld", {{"level", level}, {"result", result}});
    withheld_.push_back(std::move(cb));
    return;
  }
  Scheduler::AfterFrames(frames, [this, cb = std::move(cb)]() mutable { DeliverLevelCallback(std::move(cb)); });
}

void LocalPublisher::DeliverLevelCallback(LevelCallback cb) {
  Journal::Append(kService, "level-callback", {{"level", cb.level}, {"result", cb.result}});
  detail::CallSafely("level callback", cb.fn);
}

void LocalPublisher::ReleaseLevelCallbacks() {
  // Emptied before scheduling, so a second release finds a count of 0 and does not deliver the
  // same callbacks again.
  auto list = std::move(withheld_);
  withheld_.clear();
  Journal::Append(kService, "script-release-level-callbacks", {{"count", list.size()}});
  for (auto& cb : list)
    Scheduler::AfterFrames(1, [this, cb = std::move(cb)]() mutable { DeliverLevelCallback(std::move(cb)); });
}

// The pointer leads into remote_, so it must not be kept across a SetRemoteValue call that
// replaces or erases the entry.
const nlohmann::json* LocalPublisher::RemoteOverride(const std::string& key) const {
  auto it = remote_.find(key);
  return it == remote_.end() ? nullptr : &it->second;
}

// A null value removes the override, and the key falls back to its setting. The entry is journaled
// first, because value is moved from below.
void LocalPublisher::SetRemoteValue(const std::string& key, nlohmann::json value) {
  Journal::Append(kService, "script-remote-value", {{"key", key}, {"value", value}});
  if (value.is_null())
    remote_.erase(key);
  else
    remote_[key] = std::move(value);
}

int LocalPublisher::GetRemoteInt(const std::string& key, int def) {
  int v = def;
  // An override hides the setting even when it does not convert: an array here gives def, not the
  // setting. Fractions are cut off, so 7.9 gives 7, and true gives 1.
  if (auto* o = RemoteOverride(key)) {
    if (auto n = ToNumber(*o)) v = static_cast<int>(*n);
  } else {
    v = engine::Settings::GetInt(RemoteSettingKey(key), def);
  }
  Journal::AppendQuery(kService, "remote-int", {{"key", key}, {"value", v}});
  return v;
}

float LocalPublisher::GetRemoteFloat(const std::string& key, float def) {
  float v = def;
  if (auto* o = RemoteOverride(key)) {
    if (auto n = ToNumber(*o)) v = static_cast<float>(*n);
  } else {
    v = engine::Settings::GetFloat(RemoteSettingKey(key), def);
  }
  Journal::AppendQuery(kService, "remote-float", {{"key", key}, {"value", v}});
  return v;
}

std::string LocalPublisher::GetRemoteString(const std::string& key, const std::string& def) {
  std::string v;
  // Every override has a text form, so def matters only when there is no override.
  if (auto* o = RemoteOverride(key))
    v = ToText(*o);
  else
    v = engine::Settings::GetString(RemoteSettingKey(key), def);
  Journal::AppendQuery(kService, "remote-string", {{"key", key}, {"value", v}});
  return v;
}

bool LocalPublisher::GetRemoteBool(const std::string& key, bool def) {
  bool v = def;
  if (auto* o = RemoteOverride(key)) {
    // An override such as "yes" has no bool form and leaves v at def.
    if (auto b = ToBool(*o)) v = *b;
  } else {
    v = engine::Settings::GetBool(RemoteSettingKey(key), def);
  }
  Journal::AppendQuery(kService, "remote-bool", {{"key", key}, {"value", v}});
  return v;
}

// Works like AddReadyListener, with remoteConfigUp_ as the condition: wait in the list before it,
// one scheduled call after it.
void LocalPublisher::AddRemoteConfigInitializedListener(std::function<void()> listener, const engine::Object* owner) {
  Journal::Append(kService, "add-remote-config-listener", {{"initialized", remoteConfigUp_}});
  auto l = detail::MakeListener(std::move(listener), owner);
  if (!remoteConfigUp_) {
    remoteConfigListeners_.push_back(std::move(l));
    return;
  }
  Scheduler::AfterFrames(1, [l] {
    if (l.Alive()) detail::CallSafely("remote-config service listener", l.fn);
  });
}

void LocalPublisher::TrackDesignEvent(const DesignEventFields& fields) {
  nlohmann::json args = nlohmann::json::object();
  // Numbered from 1, so fields[0] is journaled as custom1. Empty fields are written too, which
  // keeps the positions.
  for (size_t i = 0; i < fields.size(); ++i) args["custom" + std::to_string(i + 1)] = fields[i];
  Journal::Append(kService, "design-event", std::move(args));
}

// The first source that knows an answer wins: the outcome set by script, then the product's entry
// in the list setting, then the general setting, then success. With "gems=fail" in the list, gems
// fails while other products follow the general setting.
PurchaseOutcome LocalPublisher::OutcomeFor(const std::string& productId) const {
  if (auto it = outcomes_.find(productId); it != outcomes_.end()) return it->second;
  for (auto& item : detail::SplitList(engine::Settings::GetString("platform.publisher.purchaseOutcomes", ""))) {
    auto eq = item.find('=');
    if (eq == std::string::npos || item.substr(0, eq) != productId) continue;
    // An unknown outcome only warns and the search goes on, so a later entry for the same product
    // can still count.
    if (auto o = ParseOutcome(item.substr(eq + 1))) return *o;
    engine::Log::Warning("platform.publisher.purchaseOutcomes: unknown outcome in '" + item + "'");
  }
  auto name = engine::Settings::GetString("platform.publisher.purchaseOutcome", "success");
  if (auto o = ParseOutcome(name)) return *o;
  engine::Log::Warning("platform.publisher.purchaseOutcome: unknown outcome '" + name + "', using success");
  return PurchaseOutcome::Success;
}

// Kept in memory only and stronger than both settings for the rest of the run.
void LocalPublisher::SetPurchaseOutcome(const std::string& productId, PurchaseOutcome outcome) {
  outcomes_[productId] = outcome;
}

// Answers never arrive inside this call. The journal gets the request first, then the purchase is
// refused, withheld or scheduled.
void LocalPublisher::BuyProduct(const std::string& productId, PurchaseCallback callback) {
  Journal::Append(kService, "buy", {{"productId", productId}, {"price", PriceOf(productId)}});
  // The store runs one purchase at a time.
  if (purchasing_) {
    Scheduler::AfterFrames(1, [this, productId, callback] {
      Journal::Append(kService, "purchase-finished",
                      {{"productId", productId}, {"purchased", false}, {"reason", "purchase in progress"}});
      detail::CallSafely("purchase callback", [&] {
        if (callback) callback(productId, false, "purchase in progress");
      });
      OnPurchaseFinished(productId, false, "purchase in progress");
    });
    return;
  }
  const auto outcome = OutcomeFor(productId);
  // No callback and no event follow. purchasing_ is still false here, so a withheld purchase does
  // not block the next one.
  if (outcome == PurchaseOutcome::Never) {
    Journal::Append(kService, "purchase-withheld", {{"productId", productId}});
    return;
  }
  purchasing_ = true;
  const int frames = engine::Settings::GetInt("platform.publisher.purchaseFrames", 1, 1, std::numeric_limits<int>::max());
  // The outcome was chosen when the purchase began; changing it while the frames pass affects only
  // later purchases.
  Scheduler::AfterFrames(frames, [this, productId, outcome, callback] {
    // Cleared before the callback runs, so that the callback may start the next purchase without
    // being refused.
    purchasing_ = false;
    FinishPurchase(productId, outcome, callback);
  });
}

void LocalPublisher::FinishPurchase(const std::string& productId, PurchaseOutcome outcome,
                                    const PurchaseCallback& callback) {
  const bool ok = outcome == PurchaseOutcome::Success;
  // The texts are handed to the callback and the event as they are. Success has an empty reason;
  // Fail takes the last one.
  const std::string reason = ok                                    ? ""
                             : outcome == PurchaseOutcome::Cancel   ? "user cancelled"
                             : outcome == PurchaseOutcome::Pending  ? "purchase pending"
                             : outcome == PurchaseOutcome::Deferred ? "purchase deferred"
                                                                    : "purchase failed";
  nlohmann::json args = {{"productId", productId}, {"purchased", ok}, {"reason", reason}};
  // Only success changes the stored state. With nextTransaction_ at 4 the receipt is "local-4" and
  // 5 is saved, so the number is not used again after a restart.
  if (ok) {
    // Kept before anyone hears of it, as a store keeps its receipt.
    const std::string tx = "local-" + std::to_string(nextTransaction_++);
    owned_.insert(productId);
    receipts_.push_back({tx, productId});
    SaveOwned();
    args["transactionId"] = tx;
  }
  Journal::Append(kService, "purchase-finished", std::move(args));
  detail::CallSafely("purchase callback", [&] {
    if (callback) callback(productId, ok, reason);
  });
  // Raised after the callback, also when the callback is empty.
  OnPurchaseFinished(productId, ok, reason);
}

// Changes ownership without a receipt, so UnfinishedPurchases does not list the product because of
// it.
void LocalPublisher::SetOwned(const std::string& productId, bool owned) {
  if (owned)
    owned_.insert(productId);
  else
    owned_.erase(productId);
  SaveOwned();
}

// Writes the complete state each time, not just the part that changed; a new saved field needs its
// place here and in the constructor.
void LocalPublisher::SaveOwned() const {
  nlohmann::json receipts = nlohmann::json::array();
  for (const auto& r : receipts_) receipts.push_back({{"transactionId", r.transactionId}, {"productId", r.productId}});
  StateFile::Save(kStateFile, {{"owned", std::vector<std::string>(owned_.begin(), owned_.end())},
                               {"receipts", std::move(receipts)},
                               {"nextTransaction", nextTransaction_},
                               {"attAsked", attAsked_}});
}

// Splits at the first "=", so "gems=1.99" gives "1.99" for gems. The first matching entry counts,
// and a product without one has an empty price.
std::string LocalPublisher::PriceOf(const std::string& productId) const {
  for (auto& item : detail::SplitList(engine::Settings::GetString("platform.publisher.prices", ""))) {
    auto eq = item.find('=');
    if (eq != std::string::npos && item.substr(0, eq) == productId) return item.substr(eq + 1);
  }
  return "";
}

// Receipts stay in this list, also across restarts, until FinishTransaction removes them, so the
// game can pick up a purchase it did not finish handling.
std::vector<StoreReceipt> LocalPublisher::UnfinishedPurchases() {
  nlohmann::json ids = nlohmann::json::array();
  for (const auto& r : receipts_) ids.push_back(r.transactionId);
  Journal::AppendQuery(kService, "unfinished-purchases", {{"result", ids}});
  return receipts_;
}

void LocalPublisher::FinishTransaction(const std::string& transactionId, bool consume) {
  auto it = std::find_if(receipts_.begin(), receipts_.end(),
                         [&](const StoreReceipt& r) { return r.transactionId == transactionId; });
  const bool known = it != receipts_.end();
  Journal::Append(kService, "finish-transaction",
                  {{"transactionId", transactionId}, {"consume", consume}, {"known", known}});
  // An unknown id, or one that was finished before, is journaled with known = false and changes
  // nothing.
  if (!known) return;
  // Copied because the erase below ends the life of the receipt that it points to.
  const std::string productId = it->productId;
  receipts_.erase(it);
  const bool stillUnfinished = std::any_of(receipts_.begin(), receipts_.end(),
                                           [&](const StoreReceipt& r) { return r.productId == productId; });
  // With local-1 and local-2 both for gems, consuming local-1 keeps gems owned, as local-2 still
  // stands for it; consuming local-2 then removes it. Without consume the product stays owned.
  if (consume && !stillUnfinished) owned_.erase(productId);
  SaveOwned();
}

bool LocalPublisher::IsProductOwned(const std::string& productId) {
  const bool owned = owned_.count(productId) > 0;
  Journal::AppendQuery(kService, "is-product-owned", {{"productId", productId}, {"result", owned}});
  return owned;
}

std::vector<std::string> LocalPublisher::PurchasedProductIds() {
  std::vector<std::string> ids(owned_.begin(), owned_.end());
  Journal::AppendQuery(kService, "purchased-product-ids", {{"result", ids}});
  return ids;
}

// Answers in two steps on separate frames: OnRestoreInitialized first, then OnRestoreFinished.
// owned_ is not changed by it.
void LocalPublisher::RestorePurchases() {
  Journal::Append(kService, "restore");
  // Read once at the call, so both steps report the same result. The owned ids in the last entry
  // are those held when that step runs.
  const bool ok = engine::Settings::GetBool("platform.publisher.restoreSucceeds", true);
  Scheduler::AfterFrames(1, [this, ok] {
    Journal::Append(kService, "restore-initialized", {{"success", ok}});
    OnRestoreInitialized(ok);
    Scheduler::AfterFrames(1, [this, ok] {
      Journal::Append(kService, "restore-finished",
                      {{"success", ok}, {"owned", std::vector<std::string>(owned_.begin(), owned_.end())}});
      OnRestoreFinished(ok);
    });
  });
}

// True when the setting says so or when a listed product is owned. It is worked out on each call,
// so a purchase or a consumed product changes the next answer.
bool LocalPublisher::IsNoAds() {
  bool noAds = engine::Settings::GetBool("platform.publisher.noAds", false);
  if (!noAds)
    for (auto& id : detail::SplitList(engine::Settings::GetString("platform.publisher.noAdsProducts", "")))
      if (owned_.count(id)) noAds = true;
  Journal::AppendQuery(kService, "is-no-ads", {{"result", noAds}});
  return noAds;
}

// Once the question has been asked this stays false, also after a restart, whatever the setting
// says.
bool LocalPublisher::IsAttAuthorizationRequired() {
  const bool required = !attAsked_ && engine::Settings::GetBool("platform.publisher.attRequired", false);
  Journal::AppendQuery(kService, "is-att-authorization-required", {{"result", required}});
  return required;
}

void LocalPublisher::RequestAttAuthorization() {
  Journal::Append(kService, "request-att-authorization");
  attAsked_ = true;
  // attAsked_ is saved in the same file as the purchases, hence this call.
  SaveOwned();
}

void LocalPublisher::OpenPrivacy() {
  Journal::Append(kService, "open-privacy");
  engine::Log::Info("Publisher SDK: privacy settings page opened");
}

// Only sets a flag, which HideCrossPromo clears and IsCrossPromoVisible reports; it is not saved.
void LocalPublisher::ShowCrossPromo() {
  Journal::Append(kService, "show-cross-promo");
  crossPromoVisible_ = true;
}

void LocalPublisher::HideCrossPromo() {
  Journal::Append(kService, "hide-cross-promo");
  crossPromoVisible_ = false;
}

bool LocalPublisher::IsCrossPromoVisible() {
  Journal::AppendQuery(kService, "is-cross-promo-visible", {{"result", crossPromoVisible_}});
  return crossPromoVisible_;
}

}  // namespace platform
