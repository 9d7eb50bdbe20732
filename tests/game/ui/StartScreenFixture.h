#pragma once
#include <vector>

#include <gtest/gtest.h>

#include "content/Content.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/SceneManager.h"
#include "engine/testing/World.h"
#include "game/core/GameManager.h"
#include "game/core/SaveSystem.h"
#include "game/core/UIManager.h"
#include "game/monetization/framework/InterstitialRequestEventChannel.h"

namespace start_test {

using MorvestaFramework::Monetization::Ads::Interstitials::InterstitialData;
using MorvestaFramework::Monetization::Ads::Interstitials::InterstitialRequestEventChannel;

// A level scene of the game's content with the interstitial channel answered
// by the test: every request is kept; a test closes the "ad" by calling its
// continuation.
struct LevelSceneTest : ::testing::Test {
  engine::testing::World world{engine::testing::WorldOptions{.contentDir = content::ContentDir()}};
  std::vector<InterstitialData> interstitials;
  int races = 0;
  int sceneLoads = 0;

  void SetUp() override {
    content::RegisterAll();
    Listen();
  }

  void Load(int savedLevel, int scene = 1) {
    Kvh::Save::SaveSystem::SetLevel(savedLevel);
    engine::SceneManager::LoadScene(scene);
    world.Step(2);
  }
  void Listen() {
    InterstitialRequestEventChannel::OnRequest.Add([this](InterstitialData d) { interstitials.push_back(std::move(d)); });
    Kvh::Core::GameManager::Playable.Add([this] { ++races; });
    engine::SceneManager::sceneLoaded.Add([this](engine::Scene, engine::LoadSceneMode) { ++sceneLoads; });
  }
  // A fresh player: the engine started again on an emptied data folder.
  void Fresh() {
    world.Restart();
    engine::PlayerPrefs::DeleteAll();
    interstitials.clear();
    races = 0;
    sceneLoads = 0;
    SetUp();
  }
  int Requests(const char* placement) const {
    int n = 0;
    for (const auto& d : interstitials) n += d.interstitialName == placement;
    return n;
  }
  // Closes every ad asked for so far.
  void CloseAds() {
    auto pending = interstitials;
    for (auto& d : pending)
      if (d.InterstitialCallbackData.OnInterstitialClose) d.InterstitialCallbackData.OnInterstitialClose();
  }
  static void SetFireGroup(int g) { Kvh::Save::SaveSystem::SetFireAbGroup(g); }
  static UIManager& Ui() { return *UIManager::instance; }
};

}  // namespace start_test
