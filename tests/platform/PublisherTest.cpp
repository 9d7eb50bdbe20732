/*
 * Drives the local publisher frame by frame and checks what the game sees through the SDK
 * interface: readiness, level callbacks, remote values, purchases, restores and consent. Settings
 * and the scripting interface choose the outcomes, World::Step moves time forward, and the journal
 * shows what was recorded and in what order. A rule shared by the callback tests is that nothing
 * runs inside the call that asked for it; the answer comes during a later Step.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Settings.h"
#include "engine/testing/World.h"
#include "platform/Journal.h"
#include "platform/JournalEntry.h"
#include "platform/LocalPublisher.h"
#include "platform/Platform.h"

using platform::Journal;

namespace {
// pub is the interface the game uses and script is the control side for tests. Members are
// initialised in declaration order, so the world exists before either is asked for. Tests that
// call world.Restart() fetch platform::Publisher() again afterwards instead of using pub.
struct PublisherTest : ::testing::Test {
  engine::testing::World world;
  platform::PublisherSdk& pub = platform::Publisher();
  platform::LocalPublisher& script = platform::local::Publisher();
};
}  // namespace

// The frame count starts at Initialize, not at the start of the world: 5 frames pass first, then 3
// more, so the ready entry is journalled at frame 8. A listener added after that point still gets
// its one call, but on a later frame.
TEST_F(PublisherTest, ReadyAfterTheSetFramesAndListenersCalledOnceOnALaterFrame) {
  engine::Settings::Set("platform.publisher.readyAfterFrames", 3);
  int early = 0, late = 0;
  pub.AddReadyListener([&] { ++early; });
  world.Step(5);
  EXPECT_FALSE(pub.IsReady()) << "nothing happens before Initialize";
  pub.Initialize();
  world.Step(2);
  EXPECT_FALSE(pub.IsReady());
  world.Step();
  EXPECT_TRUE(pub.IsReady());
  EXPECT_EQ(early, 1);
  pub.AddReadyListener([&] { ++late; });
  EXPECT_EQ(late, 0) << "never called inside the call";
  world.Step(5);
  EXPECT_EQ(late, 1);
  EXPECT_EQ(early, 1);
  EXPECT_EQ(Journal::Find("publisher", "ready")->frame, 8);
}

// With -1 the publisher does not become ready by itself, even after 300 frames; BecomeReady
// triggers it. The second listener is tied to holder, so once that object is freed its callback is
// skipped while the unowned one still runs.
TEST_F(PublisherTest, ReadyLateOnlyWhenScriptedAndFreedListenersAreSkipped) {
  engine::Settings::Set("platform.publisher.readyAfterFrames", -1);
  auto* holder = engine::GameObject::Create("holder");
  int kept = 0, dropped = 0;
  pub.AddReadyListener([&] { ++kept; });
  pub.AddReadyListener([&] { ++dropped; }, holder);
  pub.Initialize();
  world.Step(300);
  EXPECT_FALSE(pub.IsReady());
  EXPECT_EQ(Journal::Count("publisher", "ready"), 0);
  // Destroy only marks the object, so a frame has to pass before BecomeReady for the listener's
  // owner to be really gone.
  engine::Destroy(holder);
  world.Step();  // freed at the end of this frame
  script.BecomeReady();
  world.Step();
  EXPECT_TRUE(pub.IsReady());
  EXPECT_EQ(kept, 1);
  EXPECT_EQ(dropped, 0);
}

// The remote config service follows one frame behind readiness: the counter is still 0 on the
// frame where IsReady turns true and 1 after the next step. With the setting off, readiness still
// arrives but the service listener is not called.
TEST_F(PublisherTest, RemoteConfigServiceComesUpAfterReadyUnlessSwitchedOff) {
  int up = 0;
  pub.AddRemoteConfigInitializedListener([&] { ++up; });
  pub.Initialize();
  world.StepUntil([&] { return pub.IsReady(); });
  EXPECT_EQ(up, 0);
  world.Step();
  EXPECT_EQ(up, 1);
  EXPECT_LT(Journal::IndexOf("publisher", "ready"), Journal::IndexOf("publisher", "remote-config-service-initialized"));

  world.Restart();
  engine::Settings::Set("platform.publisher.remoteConfigService", false);
  int never = 0;
  platform::Publisher().AddRemoteConfigInitializedListener([&] { ++never; });
  platform::Publisher().Initialize();
  world.Step(100);
  EXPECT_TRUE(platform::Publisher().IsReady());
  EXPECT_EQ(never, 0);
}

// The level-end callback: at once (this frame's completion point), after a
// delay, or never, as the setting says.
TEST_F(PublisherTest, LevelCallbackTiming) {
  struct Case {
    int frames;
    int calledAfterSteps;  // -1: never
  };
  // A setting of 0 and a setting of 1 look the same from here, since both callbacks arrive during
  // the first Step; 6 takes six steps. For -1 the loop gives up after 50 steps with calls still 0,
  // which is mapped to -1 for the comparison.
  for (auto c : {Case{0, 1}, Case{1, 1}, Case{6, 6}, Case{-1, -1}}) {
    SCOPED_TRACE(c.frames);
    world.Restart();
    engine::Settings::Set("platform.publisher.levelCallbackFrames", c.frames);
    auto& p = platform::Publisher();
    int calls = 0, steps = 0;
    p.LevelStarted(4);
    p.LevelCompleted(4, [&] { ++calls; });
    EXPECT_EQ(calls, 0) << "never inside the call";
    while (calls == 0 && steps < 50) {
      world.Step();
      ++steps;
    }
    EXPECT_EQ(calls == 0 ? -1 : steps, c.calledAfterSteps);
    // Ten extra frames would expose a second call. The check is "at most one" because the -1 case
    // rightly stays at zero.
    world.Step(10);
    EXPECT_LE(calls, 1);
    EXPECT_EQ(Journal::Count("publisher", "level-callback"), c.calledAfterSteps < 0 ? 0 : 1);
    EXPECT_NE(Journal::Find("publisher", "level-completed", {{"level", 4}}), nullptr);
  }
}

// Withheld callbacks are kept, not dropped. Releasing them does not run them on the spot; both
// arrive in the next frame, in the order the levels were reported, and the journal entry carries
// the level and its result.
TEST_F(PublisherTest, WithheldLevelCallbackComesOnlyWhenReleased) {
  engine::Settings::Set("platform.publisher.levelCallbackFrames", -1);
  std::vector<std::string> got;
  pub.LevelFailed(2, [&] { got.push_back("failed"); });
  pub.LevelCompleted(3, [&] { got.push_back("completed"); });
  world.Step(600);
  EXPECT_TRUE(got.empty());
  EXPECT_EQ(script.WithheldLevelCallbacks(), 2);
  EXPECT_EQ(Journal::Count("publisher", "level-callback-withheld"), 2);
  script.ReleaseLevelCallbacks();
  EXPECT_TRUE(got.empty());
  world.Step();
  EXPECT_EQ(got, (std::vector<std::string>{"failed", "completed"}));
  EXPECT_NE(Journal::Find("publisher", "level-callback", {{"level", 2}, {"result", "failed"}}), nullptr);
}

// The lookup order is the test's value, then the setting, then the caller's default, which is 0
// for an int when none is given. Values convert on reading: the string "5" reads as the int 5, and
// the number 3 reads as "3" or as true.
TEST_F(PublisherTest, RemoteValuesFromSettingsOrTestWithDefaults) {
  engine::Settings::Set("platform.publisher.remote.NewUi_AB", 2);
  engine::Settings::Set("platform.publisher.remote.Speed", 1.5);
  engine::Settings::Set("platform.publisher.remote.Label", "blue");
  engine::Settings::Set("platform.publisher.remote.Flag", true);
  EXPECT_EQ(pub.GetRemoteInt("NewUi_AB"), 2);
  EXPECT_FLOAT_EQ(pub.GetRemoteFloat("Speed"), 1.5f);
  EXPECT_EQ(pub.GetRemoteString("Label"), "blue");
  EXPECT_TRUE(pub.GetRemoteBool("Flag"));
  EXPECT_EQ(pub.GetRemoteInt("TicketAB"), 0);
  EXPECT_EQ(pub.GetRemoteInt("TicketAB", 7), 7);
  // A test's value wins, read leniently in any type; removing it falls back.
  script.SetRemoteValue("NewUi_AB", "5");
  EXPECT_EQ(pub.GetRemoteInt("NewUi_AB"), 5);
  EXPECT_EQ(pub.GetRemoteString("NewUi_AB"), "5");
  script.SetRemoteValue("IAP", 3);
  EXPECT_EQ(pub.GetRemoteString("IAP"), "3");
  EXPECT_TRUE(pub.GetRemoteBool("IAP"));
  // A null value removes the override instead of storing null, so the setting's 2 shows through
  // again.
  script.SetRemoteValue("NewUi_AB", nullptr);
  EXPECT_EQ(pub.GetRemoteInt("NewUi_AB"), 2);
  EXPECT_EQ(Journal::Find("publisher", "remote-string", {{"key", "IAP"}})->args["value"], "3");
  EXPECT_EQ(Journal::Find("publisher", "remote-int", {{"key", "NewUi_AB"}})->args["value"], 2);
}

// The ten strings are journalled by position as custom1 to custom10, and the size check shows that
// empty ones keep their slot and that nothing else is in the entry.
TEST_F(PublisherTest, SettingsFlagAndDesignEventRecord) {
  EXPECT_FALSE(pub.Settings().iosChinaBuildEnabled);
  engine::Settings::Set("platform.publisher.chinaBuild", true);
  EXPECT_TRUE(pub.Settings().iosChinaBuildEnabled);
  pub.TrackDesignEvent({"ShowScreen", "Castle", "1", "", "500", "3", "0", "", "", ""});
  auto* e = Journal::Find("publisher", "design-event");
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->args.size(), 10u);
  EXPECT_EQ(e->args["custom1"], "ShowScreen");
  EXPECT_EQ(e->args["custom5"], "500");
  EXPECT_EQ(e->args["custom10"], "");
}

TEST_F(PublisherTest, PurchaseOutcomesPerProduct) {
  using O = platform::PurchaseOutcome;
  // The setting lists outcomes per product, and a scripted outcome for another product leaves
  // those entries in force. A product named in neither, such as com.game.noads, is bought
  // successfully.
  engine::Settings::Set("platform.publisher.purchaseOutcomes", "com.game.coins=fail, com.game.ticket=cancel");
  script.SetPurchaseOutcome("com.game.stuck", O::Never);
  struct Case {
    const char* id;
    bool purchased;
    const char* reason;
  };
  for (auto c : {Case{"com.game.noads", true, ""}, Case{"com.game.coins", false, "purchase failed"},
                 Case{"com.game.ticket", false, "user cancelled"}}) {
    SCOPED_TRACE(c.id);
    std::vector<std::string> got;
    // The handler captures got, which lives for one pass of the loop. It must be removed at the
    // end of the pass, or the next purchase would call it with a dangling reference.
    auto token = pub.OnPurchaseFinished.Add(
        [&](const std::string& id, bool ok, const std::string&) { got.push_back("event " + id + (ok ? " ok" : " no")); });
    pub.BuyProduct(c.id, [&](const std::string& id, bool ok, const std::string& reason) {
      EXPECT_EQ(id, c.id);
      EXPECT_EQ(ok, c.purchased);
      EXPECT_EQ(reason, c.reason);
      got.push_back("callback");
    });
    EXPECT_TRUE(got.empty());
    world.Step();
    // The order is part of the contract: the buyer's own callback runs first, then the shared
    // event, both in the same frame.
    EXPECT_EQ(got, (std::vector<std::string>{"callback", std::string("event ") + c.id + (c.purchased ? " ok" : " no")}));
    EXPECT_EQ(pub.IsProductOwned(c.id), c.purchased);
    EXPECT_NE(Journal::Find("publisher", "purchase-finished", {{"productId", c.id}, {"purchased", c.purchased}}),
              nullptr);
    pub.OnPurchaseFinished.Remove(token);
  }
  // This purchase stays open for good, so it has to come last: a purchase started while another is
  // open fails.
  bool stuck = false;
  pub.BuyProduct("com.game.stuck", [&](auto&&...) { stuck = true; });
  world.Step(300);
  EXPECT_FALSE(stuck);
  EXPECT_EQ(pub.PurchasedProductIds(), (std::vector<std::string>{"com.game.noads"}));
}

// Only one purchase can be open at a time. The refusal of "b" does not wait behind "a", so "b-" is
// recorded before "a+", and the first purchase still completes normally.
TEST_F(PublisherTest, SecondPurchaseWhileOneIsOpenFails) {
  engine::Settings::Set("platform.publisher.purchaseFrames", 5);
  std::vector<std::string> got;
  pub.BuyProduct("a", [&](const std::string& id, bool ok, const std::string&) { got.push_back(id + (ok ? "+" : "-")); });
  pub.BuyProduct("b", [&](const std::string& id, bool ok, const std::string&) { got.push_back(id + (ok ? "+" : "-")); });
  world.Step(5);
  EXPECT_EQ(got, (std::vector<std::string>{"b-", "a+"}));
}

// Ownership is what has to come through the restart; the test sets noAdsProducts again itself.
// IsNoAds is worked out from the current settings and the owned products, and the noAds setting
// can turn it on without a purchase. A null purchase callback is accepted.
TEST_F(PublisherTest, OwnedProductsAndNoAdsSurviveARestart) {
  engine::Settings::Set("platform.publisher.noAdsProducts", "com.game.noads");
  EXPECT_FALSE(pub.IsNoAds());
  pub.BuyProduct("com.game.noads", nullptr);
  world.Step();
  EXPECT_TRUE(pub.IsNoAds());
  world.Restart();
  engine::Settings::Set("platform.publisher.noAdsProducts", "com.game.noads");
  EXPECT_TRUE(platform::Publisher().IsProductOwned("com.game.noads"));
  EXPECT_TRUE(platform::Publisher().IsNoAds());
  engine::Settings::Set("platform.publisher.noAdsProducts", "");
  EXPECT_FALSE(platform::Publisher().IsNoAds());
  engine::Settings::Set("platform.publisher.noAds", true);
  EXPECT_TRUE(platform::Publisher().IsNoAds());
}

// A restore reports twice, one frame apart: started after the first step, finished after the
// second. A failing restore still raises both events, each with false, so code waiting for the
// finish is not left hanging.
TEST_F(PublisherTest, RestoreStartsThenFinishesOnLaterFrames) {
  script.SetOwned("com.game.bundle", true);
  std::vector<std::string> got;
  pub.OnRestoreInitialized.Add([&](bool ok) { got.push_back(ok ? "started" : "start failed"); });
  pub.OnRestoreFinished.Add([&](bool ok) { got.push_back(ok ? "finished" : "finish failed"); });
  pub.RestorePurchases();
  EXPECT_TRUE(got.empty());
  world.Step();
  EXPECT_EQ(got, (std::vector<std::string>{"started"}));
  world.Step();
  EXPECT_EQ(got, (std::vector<std::string>{"started", "finished"}));
  EXPECT_EQ(Journal::Find("publisher", "restore-finished")->args["owned"], nlohmann::json::array({"com.game.bundle"}));

  got.clear();
  engine::Settings::Set("platform.publisher.restoreSucceeds", false);
  pub.RestorePurchases();
  world.Step(2);
  EXPECT_EQ(got, (std::vector<std::string>{"start failed", "finish failed"}));
}

// These calls take effect at once, so no frame is stepped between a request and its check.
TEST_F(PublisherTest, ConsentPrivacyAndCrossPromo) {
  engine::Settings::Set("platform.publisher.attRequired", true);
  EXPECT_TRUE(pub.IsAttAuthorizationRequired());
  pub.RequestAttAuthorization();
  EXPECT_FALSE(pub.IsAttAuthorizationRequired()) << "asked once, answered";
  pub.OpenPrivacy();
  EXPECT_EQ(Journal::Count("publisher", "open-privacy"), 1);
  EXPECT_FALSE(pub.IsCrossPromoVisible());
  pub.ShowCrossPromo();
  EXPECT_TRUE(pub.IsCrossPromoVisible());
  pub.HideCrossPromo();
  EXPECT_FALSE(pub.IsCrossPromoVisible());
  EXPECT_LT(Journal::IndexOf("publisher", "show-cross-promo"), Journal::IndexOf("publisher", "hide-cross-promo"));
}
