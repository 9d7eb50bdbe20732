#pragma once
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "content/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Settings.h"
#include "engine/testing/World.h"
#include "game/core/SaveSystem.h"
#include "game/monetization/framework/InterstitialRequestEventChannel.h"
#include "game/monetization/framework/InterstitialShower.h"
#include "game/monetization/framework/RewardedShower.h"
#include "platform/Journal.h"
#include "platform/JournalEntry.h"
#include "platform/LocalAdMediation.h"
#include "platform/Platform.h"

namespace monetization_test {

using MorvestaFramework::Monetization::Ads::Interstitials::InterstitialData;
using MorvestaFramework::Monetization::Ads::Interstitials::InterstitialRequestEventChannel;
using MorvestaFramework::Monetization::Ads::Interstitials::InterstitialShower;
using MorvestaFramework::Monetization::Ads::Rewarded::RewardedShower;

// A fresh device with the game's content. Boot() opens the boot scene and
// steps until the level scene of the saved level is up and the ad
// framework has heard the SDK's readiness. Settings and saved values a test
// wants go in before the boot.
struct Device {
  engine::testing::World world{engine::testing::WorldOptions{.contentDir = content::ContentDir()}};

  Device() {
    content::RegisterAll();
    engine::Settings::Set("probe.url", "");
  }

  bool Boot(int level = 5) {
    Kvh::Save::SaveSystem::SetLevel(level);
    engine::SceneManager::LoadScene(0);
    world.Step();
    return world.StepUntil(
        [] {
          auto* s = Shower();
          return engine::SceneManager::ActiveIndex() > 0 && !engine::SceneManager::LoadPending() && s &&
                 s->IsInitialized;
        },
        2000);
  }

  // A game restart on the same data folder, ready for the next Boot.
  void Restart() {
    world.Restart();
    content::RegisterAll();
    engine::Settings::Set("probe.url", "");
  }

  static InterstitialShower* Shower() { return engine::FindObjectOfType<InterstitialShower>(); }
  static RewardedShower* Rewarded() { return engine::FindObjectOfType<RewardedShower>(); }
  static platform::LocalAdMediation& Ads() { return platform::local::Ads(); }

  // Until the ad asked for has closed or failed, and its events are out.
  bool StepUntilNoAd(int maxFrames = 600) {
    const bool ok = world.StepUntil(
        [] { return !Shower()->IsAdPending() && !Rewarded()->IsPending() && !Ads().IsShowing(); }, maxFrames);
    world.Step(2);
    return ok;
  }
};

// Outcomes the shower journaled for a placement, in order.
inline std::vector<std::string> Outcomes(const std::string& placement) {
  std::vector<std::string> out;
  for (const auto* e : platform::Journal::FindAll("monetization", "interstitial-request", {{"placement", placement}}))
    out.push_back(e->args.value("outcome", ""));
  return out;
}

// A screen asking for an interstitial; counts how often its continuation ran.
struct Requester {
  int runs = 0;
  void Request(const std::string& placement, bool before = false, bool noCheck = false, bool overrideTimer = false) {
    InterstitialData data;
    data.interstitialName = placement;
    data.NoNeedToCheckIsThereInterstitial = noCheck;
    data.OverrideTimer = overrideTimer;
    data.InterstitialCallbackData.isBeforeInterstitial = before;
    data.InterstitialCallbackData.OnInterstitialClose = [this] { ++runs; };
    InterstitialRequestEventChannel::InvokeEvent(data);
  }
};

}  // namespace monetization_test
