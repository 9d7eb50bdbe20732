#pragma once
#include <memory>

#include "platform/AchievementsService.h"
#include "platform/AdMediationSdk.h"
#include "platform/AttributionSdk.h"
#include "platform/GameAnalyticsSdk.h"
#include "platform/HapticsService.h"
#include "platform/NotificationsService.h"
#include "platform/PublisherSdk.h"
#include "platform/RemoteConfigAnalyticsSdk.h"
#include "platform/RemoteConfigSdk.h"
#include "platform/ReviewService.h"

// The game's only way to the outside SDKs. Each accessor gives the active
// implementation: the local stand-in (created on first use) unless a test
// installed its own. Everything is main-thread only and starts clean at every
// engine start: platform::Reset runs when the engine shuts down.
namespace platform {

PublisherSdk& Publisher();
AdMediationSdk& Ads();
GameAnalyticsSdk& GameAnalytics();
RemoteConfigSdk& RemoteConfig();
RemoteConfigAnalyticsSdk& RemoteConfigAnalytics();
AttributionSdk& Attribution();
NotificationsService& Notifications();
ReviewService& Review();
AchievementsService& Achievements();
HapticsService& Haptics();

// Installs another implementation; nullptr goes back to the local stand-in.
// Subscribers of the replaced implementation's events are not carried over.
void SetPublisher(std::unique_ptr<PublisherSdk> impl);
void SetAds(std::unique_ptr<AdMediationSdk> impl);
void SetGameAnalytics(std::unique_ptr<GameAnalyticsSdk> impl);
void SetRemoteConfig(std::unique_ptr<RemoteConfigSdk> impl);
void SetRemoteConfigAnalytics(std::unique_ptr<RemoteConfigAnalyticsSdk> impl);
void SetAttribution(std::unique_ptr<AttributionSdk> impl);
void SetNotifications(std::unique_ptr<NotificationsService> impl);
void SetReview(std::unique_ptr<ReviewService> impl);
void SetAchievements(std::unique_ptr<AchievementsService> impl);
void SetHaptics(std::unique_ptr<HapticsService> impl);

// Drops every stand-in, installed implementation and pending callback, and
// clears the journal (and stops it streaming to a file). The state the
// stand-ins keep in the data folder stays, as a device keeps it.
void Reset();

class LocalPublisher;
class LocalAdMediation;
class LocalGameAnalytics;
class LocalRemoteConfig;
class LocalRemoteConfigAnalytics;
class LocalAttribution;
class LocalNotifications;
class LocalReview;
class LocalAchievements;
class LocalHaptics;

// The local stand-ins themselves, for tests that script their outcomes.
namespace local {
LocalPublisher& Publisher();
LocalAdMediation& Ads();
LocalGameAnalytics& GameAnalytics();
LocalRemoteConfig& RemoteConfig();
LocalRemoteConfigAnalytics& RemoteConfigAnalytics();
LocalAttribution& Attribution();
LocalNotifications& Notifications();
LocalReview& Review();
LocalAchievements& Achievements();
LocalHaptics& Haptics();
}  // namespace local

}  // namespace platform
