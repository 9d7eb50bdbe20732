/*
 * Exercises keyed asset loading: how a load goes from pending to succeeded or failed, when its
 * callbacks run, how references are counted and how a routine waits for one. The fixture registers
 * two factories that count what they build, plus a template, so a test can tell a shared or
 * cancelled load from a real build. Loads finish as the world steps, or, while completions are
 * held, only when a test completes them by key or all at once.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/Addressables.h"
#include "engine/assets/AssetReference.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/testing/World.h"

using engine::Addressables;
using engine::AsyncStatus;
using engine::GameObject;
using engine::Time;

namespace {
// Any content type can be registered by key; this stands for a mesh or sprite.
struct Piece {
  std::string name;
};

// FromJson reads its one field straight from the reader, so a bad "blocks" value surfaces as a
// failed load whose error names that field.
struct CastleData : engine::DataAsset {
  int blocks = 0;
  void FromJson(const engine::JsonReader& r) override { blocks = r.Get<int>("blocks"); }
};

// The path is built by joining string literals at compile time, so FEN_TEST_SOURCE_DIR must expand
// to a literal.
engine::testing::WorldOptions WithContent() {
  engine::testing::WorldOptions o;
  o.contentDir = FEN_TEST_SOURCE_DIR "/engine/assets/content";
  return o;
}

struct AddressablesTest : ::testing::Test {
  engine::testing::World world{WithContent()};
  int made = 0;
  std::vector<std::string> log;
  AddressablesTest() {
    // Each factory copies the key pointer, which stays good after the loop because it points at a
    // string literal.
    for (const char* key : {"Pieces/A", "Pieces/B"})
      Addressables::Register<Piece>(key, [this, key] {
        ++made;
        return std::make_shared<Piece>(Piece{key});
      });
    engine::Template::Register("Skins/Red", [](engine::Transform* parent) {
      return GameObject::Create("RedSkin", parent);
    });
  }
  // The factories capture `this` to count into `made`, so they are removed before the fixture's
  // members go away.
  ~AddressablesTest() override {
    Addressables::Unregister("Pieces/A");
    Addressables::Unregister("Pieces/B");
  }
};
}  // namespace

TEST_F(AddressablesTest, HeldLoadsCompleteInAnyOrderAndMissingKeysFail) {
  // While held, stepping finishes nothing: after five frames all four loads are still pending,
  // even the two that can only fail.
  Addressables::HoldCompletions(true);
  auto a = Addressables::LoadAssetAsync<Piece>("Pieces/A");
  auto b = Addressables::LoadAssetAsync<Piece>("Pieces/B");
  auto missing = Addressables::LoadAssetAsync<Piece>("Pieces/Nope");
  // A type that does not match the key is not refused here; the load fails when it completes.
  auto wrongType = Addressables::LoadAssetAsync<CastleData>("Pieces/A");
  for (auto* h : {&a, &b}) h->OnCompleted([this](auto done) { log.push_back(done.Result()->name); });
  world.Step(5);
  EXPECT_EQ(Addressables::PendingCount(), 4);
  EXPECT_FALSE(a.IsDone());

  EXPECT_TRUE(Addressables::CompleteNext("Pieces/B"));
  EXPECT_TRUE(b.IsDone());
  EXPECT_FALSE(a.IsDone());
  // Two loads wait under this key, and the Piece one, asked for first, is the one completed. The
  // log then shows completion order, not request order.
  EXPECT_TRUE(Addressables::CompleteNext("Pieces/A"));
  EXPECT_EQ(log, (std::vector<std::string>{"Pieces/B", "Pieces/A"}));
  EXPECT_EQ(a.Status(), AsyncStatus::Succeeded);

  // The two left are the missing key and the wrong type; a load that fails still counts as
  // completed.
  EXPECT_EQ(Addressables::CompleteAll(), 2);
  EXPECT_EQ(missing.Status(), AsyncStatus::Failed);
  EXPECT_EQ(missing.Result(), nullptr);
  EXPECT_NE(missing.Error().find("Pieces/Nope"), std::string::npos);
  EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, "Pieces/Nope"));
  EXPECT_EQ(wrongType.Status(), AsyncStatus::Failed);
  // The wrong-type load was the last one waiting under this key, so there is nothing left to
  // complete.
  EXPECT_FALSE(Addressables::CompleteNext("Pieces/A"));

  // Completions are still held, so the injected failure shows up only through the CompleteNext
  // call below, with its text unchanged.
  Addressables::SetFailure("Pieces/A", "bundle is corrupt");
  auto injected = Addressables::LoadAssetAsync<Piece>("Pieces/A");
  Addressables::CompleteNext("Pieces/A");
  EXPECT_EQ(injected.Error(), "bundle is corrupt");
}

TEST_F(AddressablesTest, LoadsFinishOnTheNextFrameInTheFrameLoop) {
  world.Step();
  const int asked = Time::frameCount();
  int seenAt = -1;
  auto h = Addressables::LoadAssetAsync<Piece>("Pieces/A");
  h.OnCompleted([&](auto) { seenAt = Time::frameCount(); });
  EXPECT_FALSE(h.IsDone());
  EXPECT_EQ(made, 0);  // nothing is made before completion
  world.Step();
  EXPECT_EQ(seenAt, asked + 1);

  // Subscribing to a finished load calls back on the next frame; a removed subscription never.
  int late = 0, removed = 0;
  h.OnCompleted([&](auto) { ++late; });
  auto token = h.OnCompleted([&](auto) { ++removed; });
  h.RemoveCompleted(token);
  EXPECT_EQ(late, 0);
  world.Step();
  EXPECT_EQ(late, 1);
  EXPECT_EQ(removed, 0);
}

TEST_F(AddressablesTest, DataAssetsTemplatesAndTextByKey) {
  auto castle = Addressables::LoadAssetAsync<CastleData>("Castles/1");
  auto broken = Addressables::LoadAssetAsync<CastleData>("Castles/broken");
  auto graph = Addressables::LoadAssetAsync<engine::TextAsset>("Graphs/3.bytes");
  auto tmpl = Addressables::LoadAssetAsync<engine::Template>("Skins/Red");
  GameObject* holder = GameObject::Create("holder");
  auto skin = Addressables::InstantiateAsync("Skins/Red", holder->transform());
  GameObject* doomed = GameObject::Create("doomed");
  auto orphan = Addressables::InstantiateAsync("Skins/Red", doomed->transform());
  // The parent is still valid when the instantiation is asked for, and its destruction is
  // requested before the frame that would finish the load.
  engine::Destroy(doomed);
  world.Step();

  // Fatal on failure, because the next line dereferences the result.
  ASSERT_EQ(castle.Status(), AsyncStatus::Succeeded);
  EXPECT_EQ(castle.Result()->blocks, 40);
  EXPECT_EQ(castle.Result(), engine::Resources::Load<CastleData>("Castles/1"));  // the one shared instance
  EXPECT_EQ(broken.Status(), AsyncStatus::Failed);
  EXPECT_NE(broken.Error().find("blocks"), std::string::npos);
  EXPECT_EQ(graph.Result()->bytes(), "graph-bytes\n");
  EXPECT_TRUE(tmpl.Result()->valid());
  ASSERT_NE(skin.Result(), nullptr);
  EXPECT_EQ(skin.Result()->transform()->parent(), holder->transform());
  // Its parent went away before it loaded: nothing is made.
  EXPECT_EQ(orphan.Status(), AsyncStatus::Failed);
  EXPECT_EQ(holder->transform()->childCount(), 1);

  // Copied out first because releasing the instance also invalidates the handle. This local hides
  // the fixture's counter of the same name.
  GameObject* made = skin.Result();
  EXPECT_TRUE(Addressables::ReleaseInstance(made));
  EXPECT_FALSE(skin.IsValid());
  EXPECT_FALSE(Addressables::ReleaseInstance(holder));  // not ours: left alone
  world.Step();
  EXPECT_EQ(holder->transform()->childCount(), 0);
}

TEST_F(AddressablesTest, SharedLoadsAreCountedAndReleaseCancelsAPendingLoad) {
  // Both loads share one factory call, yet each adds its own reference, so the count is 2 while
  // `made` is 1.
  auto first = Addressables::LoadAssetAsync<Piece>("Pieces/A");
  auto second = Addressables::LoadAssetAsync<Piece>("Pieces/A");
  auto cancelled = Addressables::LoadAssetAsync<Piece>("Pieces/B");
  bool told = false;
  cancelled.OnCompleted([&](auto) { told = true; });
  Addressables::Release(cancelled);
  world.Step();
  EXPECT_EQ(first.Result(), second.Result());
  EXPECT_EQ(made, 1);  // B was never made
  EXPECT_FALSE(told);
  EXPECT_EQ(Addressables::RefCount("Pieces/A"), 2);

  // A plain shared_ptr is outside the reference count: the count can reach 0 and the handles go
  // empty while this object lives on.
  std::shared_ptr<Piece> kept = first.Result();
  Addressables::Release(first);
  Addressables::Release(second);
  EXPECT_EQ(Addressables::RefCount("Pieces/A"), 0);
  EXPECT_EQ(first.Result(), nullptr);
  EXPECT_EQ(kept->name, "Pieces/A");  // a holder keeps its asset alive
  auto again = Addressables::LoadAssetAsync<Piece>("Pieces/A");
  world.Step();
  // Since `kept` still owns the old object, the new one cannot reuse its address, which makes
  // comparing pointers meaningful.
  EXPECT_NE(again.Result(), kept);  // unloaded at zero, so made afresh
  EXPECT_EQ(made, 2);

  // A reference keeps its one load for its owner to release.
  engine::AssetReference ref("Pieces/B");
  // Unlike two direct loads, both calls return the same operation, so a single ReleaseAsset brings
  // the count to 0 and invalidates the handles.
  auto h1 = ref.LoadAssetAsync<Piece>();
  auto h2 = ref.LoadAssetAsync<Piece>();
  EXPECT_EQ(h1.operation(), h2.operation());
  world.Step();
  EXPECT_EQ(ref.Asset<Piece>()->name, "Pieces/B");
  ref.ReleaseAsset();
  EXPECT_FALSE(ref.IsValid());
  EXPECT_FALSE(h1.IsValid());
  EXPECT_EQ(Addressables::RefCount("Pieces/B"), 0);
}

namespace {
struct Waiter : engine::Behaviour {
  bool resumed = false;
  // The handle is taken by value so that it lives in the coroutine while it is suspended.
  // `resumed` turns true only if the load is done at that point.
  engine::Routine WaitForLoad(engine::AssetHandle<Piece> h) {
    co_await engine::WaitFor(h.operation());
    resumed = h.IsDone();
  }
};
}  // namespace

TEST_F(AddressablesTest, RoutinesCanWaitForALoad) {
  Addressables::HoldCompletions(true);
  auto* w = GameObject::Create("waiter")->AddComponent<Waiter>();
  w->StartRoutine(w->WaitForLoad(Addressables::LoadAssetAsync<Piece>("Pieces/A")));
  world.Step(3);
  EXPECT_FALSE(w->resumed);
  // Lifting the hold lets the frame loop finish the pending load; two frames leave room for the
  // routine to resume after it.
  Addressables::HoldCompletions(false);
  world.Step(2);
  EXPECT_TRUE(w->resumed);
}
