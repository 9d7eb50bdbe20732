/*
 * Loads a scene of the game's content and takes over the rewarded channel, so that a test decides
 * when a video ends. SetUp registers the content, lets a derived fixture write saved data in
 * BeforeLoad, and then loads scene 1. Requests collect in `videos`, and Watch answers the newest
 * by calling its success callback.
 */
#pragma once
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/SceneManager.h"
#include "engine/testing/World.h"
#include "game/core/SaveSystem.h"
#include "game/monetization/framework/RewardedRequestEventChannel.h"
#include "game/results/castle/EndStageCastleBaseSO.h"
#include "game/ui/UnlockableObjectBase.h"

// A level scene from the game's content, with the rewarded channel answered
// by the test: each request is kept and "watched" by calling it.
struct CastleRewardsTest : ::testing::Test {
  using Rewarded = MorvestaFramework::Monetization::Ads::Rewarded::RewardedData;
  using Type = Kvh::Unlockables::UnlockableType;
  using Status = Kvh::Unlockables::UnlockStatus;
  using Item = Kvh::Unlockables::UnlockableObjectBase;

  engine::testing::World world{engine::testing::WorldOptions{.contentDir = content::ContentDir()}};
  std::vector<Rewarded> videos;

  virtual void BeforeLoad() {}

  void SetUp() override {
    content::RegisterAll();
    BeforeLoad();
    Load(1);
  }

  void Load(int scene) {
    engine::SceneManager::LoadScene(scene);
    world.Step(3);
    // Cleared after the three frames, so listeners added while the scene starts are gone too. It
    // also drops the listener of an earlier Load, which would store each request twice.
    MorvestaFramework::Monetization::Ads::Rewarded::RewardedRequestEventChannel::OnRequest.Clear();
    MorvestaFramework::Monetization::Ads::Rewarded::RewardedRequestEventChannel::OnRequest.Add(
        [this](Rewarded d) { videos.push_back(std::move(d)); });
  }

  // A kill after the last frame and a fresh start on the same data.
  void Restart(int scene = 1) {
    world.Restart();
    // BeforeLoad is not run again, so the scene meets the saved data as the last run left it.
    content::RegisterAll();
    Load(scene);
  }

  void Watch(const std::string& placement) {
    ASSERT_FALSE(videos.empty()) << "no video was asked for";
    EXPECT_EQ(videos.back().RewardedPlacementName, placement);
    // Copied and removed first, because the callback may ask for another video and grow the list.
    auto v = videos.back();
    videos.pop_back();
    v.OnRvEndSuccessfully();
  }

  // Castles 0..n-1 complete and counted.
  static void CompleteCastles(int n) {
    for (int i = 0; i < n; ++i) EndStageCastleBaseSO::Load(i)->SetCastleCompleated(true);
    Kvh::Save::SaveSystem::SetTotalCompletedCastle(n);
  }
  static void Own(Type type, int index, Status status = Status::Unlocked) {
    auto item = Item::Load(type, index);
    ASSERT_NE(item, nullptr) << "no item " << index;
    item->SetUnlockStatusData(status);
  }
  static Status StatusOf(Type type, int index) { return Item::StatusOf(type, index); }

  template <class T>
  static T* Find() {
    return engine::FindObjectOfType<T>(true);
  }
};
