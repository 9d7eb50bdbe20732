/*
 * Holds one slot per outside service and hands callers either an installed implementation or a
 * lazily created local one. First use while the engine runs registers a frame system that drives
 * scheduled callbacks and due notifications, and a shutdown hook that resets everything. All the
 * accessors share one static set of slots, which a reset empties in place.
 */
#include "platform/Platform.h"

#include "engine/core/Application.h"
#include "platform/Journal.h"
#include "platform/LocalAchievements.h"
#include "platform/LocalAdMediation.h"
#include "platform/LocalAttribution.h"
#include "platform/LocalGameAnalytics.h"
#include "platform/LocalHaptics.h"
#include "platform/LocalNotifications.h"
#include "platform/LocalPublisher.h"
#include "platform/LocalRemoteConfig.h"
#include "platform/LocalRemoteConfigAnalytics.h"
#include "platform/LocalReview.h"
#include "platform/Scheduler.h"
#include "platform/Support.h"

namespace platform {
namespace {
constexpr const char* kSystem = "platform";

// One service: its local stand-in and, maybe, an installed replacement.
template <class Interface, class Local>
struct Slot {
  std::unique_ptr<Local> local;
  std::unique_ptr<Interface> installed;

  Local& LocalOne() {
    detail::EnsureHooked();
    if (!local) local = std::make_unique<Local>();
    return *local;
  }
  Interface& Active() {
    if (installed) {
      detail::EnsureHooked();
      return *installed;
    }
    return LocalOne();
  }
};

// Reset replaces this struct as a whole, so a slot added here is cleared without further code.
struct Services {
  Slot<PublisherSdk, LocalPublisher> publisher;
  Slot<AdMediationSdk, LocalAdMediation> ads;
  Slot<GameAnalyticsSdk, LocalGameAnalytics> gameAnalytics;
  Slot<RemoteConfigSdk, LocalRemoteConfig> remoteConfig;
  Slot<RemoteConfigAnalyticsSdk, LocalRemoteConfigAnalytics> remoteConfigAnalytics;
  Slot<AttributionSdk, LocalAttribution> attribution;
  Slot<NotificationsService, LocalNotifications> notifications;
  Slot<ReviewService, LocalReview> review;
  Slot<AchievementsService, LocalAchievements> achievements;
  Slot<HapticsService, LocalHaptics> haptics;
};

// Built on first call, so it is usable even from another file's static initialisation.
Services& S() {
  static Services s;
  return s;
}

// True from registration until platform::Reset: a run that finds it set but
// no platform system registered was never reset (first use came during a
// shutdown, too late to register), so the stale state goes first.
bool hooked = false;

void Tick() {
  Scheduler::Run();
  if (auto& n = S().notifications.local) n->DeliverDue();
}
}  // namespace

namespace detail {
void EnsureHooked() {
  using engine::Application;
  // Before the engine starts there is no frame loop to join; the first use
  // after Init registers.
  if (!Application::IsInitialized() || Application::HasSystem(kSystem)) return;
  // State made before the engine's first start survives: hooked is still false then, so values
  // scripted before Init are kept when the first use after it registers.
  if (hooked) platform::Reset();
  // Set after the Reset above, which clears the flag.
  hooked = true;
  Application::AddSystem(engine::FramePhase::AsyncCompletion, kSystem, Tick);
  Application::OnShutdown(kSystem, [] { platform::Reset(); });
}
}  // namespace detail

PublisherSdk& Publisher() { return S().publisher.Active(); }
AdMediationSdk& Ads() { return S().ads.Active(); }
GameAnalyticsSdk& GameAnalytics() { return S().gameAnalytics.Active(); }
RemoteConfigSdk& RemoteConfig() { return S().remoteConfig.Active(); }
RemoteConfigAnalyticsSdk& RemoteConfigAnalytics() { return S().remoteConfigAnalytics.Active(); }
AttributionSdk& Attribution() { return S().attribution.Active(); }
NotificationsService& Notifications() { return S().notifications.Active(); }
ReviewService& Review() { return S().review.Active(); }
AchievementsService& Achievements() { return S().achievements.Active(); }
HapticsService& Haptics() { return S().haptics.Active(); }

// The former replacement is destroyed at once, so a reference obtained from Publisher() must not
// be kept across this call. The same holds for the other setters.
void SetPublisher(std::unique_ptr<PublisherSdk> impl) { S().publisher.installed = std::move(impl); }
void SetAds(std::unique_ptr<AdMediationSdk> impl) { S().ads.installed = std::move(impl); }
void SetGameAnalytics(std::unique_ptr<GameAnalyticsSdk> impl) { S().gameAnalytics.installed = std::move(impl); }
void SetRemoteConfig(std::unique_ptr<RemoteConfigSdk> impl) { S().remoteConfig.installed = std::move(impl); }
void SetRemoteConfigAnalytics(std::unique_ptr<RemoteConfigAnalyticsSdk> impl) {
  S().remoteConfigAnalytics.installed = std::move(impl);
}
void SetAttribution(std::unique_ptr<AttributionSdk> impl) { S().attribution.installed = std::move(impl); }
void SetNotifications(std::unique_ptr<NotificationsService> impl) { S().notifications.installed = std::move(impl); }
void SetReview(std::unique_ptr<ReviewService> impl) { S().review.installed = std::move(impl); }
void SetAchievements(std::unique_ptr<AchievementsService> impl) { S().achievements.installed = std::move(impl); }
void SetHaptics(std::unique_ptr<HapticsService> impl) { S().haptics.installed = std::move(impl); }

void Reset() {
  // Pending callbacks point into the services: they go first.
  Scheduler::Clear();
  S() = Services{};
  Journal::Reset();
  // Called while the engine runs, this leaves the frame system registered: EnsureHooked then
  // returns early and Tick serves the newly created services.
  hooked = false;
}

namespace local {
LocalPublisher& Publisher() { return S().publisher.LocalOne(); }
LocalAdMediation& Ads() { return S().ads.LocalOne(); }
LocalGameAnalytics& GameAnalytics() { return S().gameAnalytics.LocalOne(); }
LocalRemoteConfig& RemoteConfig() { return S().remoteConfig.LocalOne(); }
LocalRemoteConfigAnalytics& RemoteConfigAnalytics() { return S().remoteConfigAnalytics.LocalOne(); }
LocalAttribution& Attribution() { return S().attribution.LocalOne(); }
LocalNotifications& Notifications() { return S().notifications.LocalOne(); }
LocalReview& Review() { return S().review.LocalOne(); }
LocalAchievements& Achievements() { return S().achievements.LocalOne(); }
LocalHaptics& Haptics() { return S().haptics.LocalOne(); }
}  // namespace local

}  // namespace platform
