/*
 * Checks how an event calls, removes and drops its handlers: in the order added, from a snapshot
 * taken at each raise, and without calling handlers whose owner is destroyed. Listener negates
 * values in its second handler, so one list shows which handler received what.
 */
#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/testing/World.h"

using engine::GameObject;

namespace {
struct Listener : engine::Behaviour {
  std::vector<int> got;
  void On(int v) { got.push_back(v); }
  void Other(int v) { got.push_back(-v); }
};

struct EventTest : ::testing::Test {
  engine::testing::World world;
  engine::Event<int> ev;
};
}  // namespace

TEST_F(EventTest, OrderKeptAndRemoveByObjectAndMember) {
  auto* a = GameObject::Create("a")->AddComponent<Listener>();
  auto* b = GameObject::Create("b")->AddComponent<Listener>();
  std::vector<std::string> order;
  ev.Add([&](int) { order.push_back("lambda"); });
  ev.Add(a, &Listener::On);
  ev.Add(b, &Listener::On);
  ev.Add(a, &Listener::Other);
  ev(1);
  ev.Remove(a, &Listener::On);  // only that handler goes
  ev(2);
  // Raising 1 reaches both of a's handlers, giving 1 and -1; after On is removed, raising 2 adds
  // only -2.
  EXPECT_EQ(a->got, (std::vector<int>{1, -1, -2}));
  EXPECT_EQ(b->got, (std::vector<int>{1, 2}));
  EXPECT_EQ(order.size(), 2u);
}

TEST_F(EventTest, RaiseCallsSnapshotWhileHandlersChangeTheList) {
  std::vector<std::string> calls;
  engine::EventToken second;
  ev.Add([&](int) {
    calls.push_back("first");
    // The token is captured by reference because it is assigned after this handler is added. The
    // removal takes effect from the next raise.
    ev.Remove(second);
    ev.Add([&](int) { calls.push_back("added"); });
  });
  second = ev.Add([&](int) { calls.push_back("second"); });
  ev(0);
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
  calls.clear();
  ev(0);
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "added"}));
}

TEST_F(EventTest, DestroyedOwnerIsNeverCalledAndIsDropped) {
  auto* a = GameObject::Create("a")->AddComponent<Listener>();
  auto* b = GameObject::Create("b")->AddComponent<Listener>();
  int lambdaCalls = 0;
  ev.Add(b, [&](int) { ++lambdaCalls; });
  ev.Add(a, &Listener::On);
  // The first handler destroys the second's owner at once, during the raise.
  engine::Event<int> chain;
  chain.Add([&](int) { engine::DestroyImmediate(a->gameObject()); });
  chain.Add(a, &Listener::On);
  chain(5);
  EXPECT_EQ(chain.Count(), 1u);
  // The handler of a is still listed here although its owner died in the other event; this raise
  // skips it and the count falls from 2 to 1.
  ev(1);
  EXPECT_EQ(lambdaCalls, 1);
  EXPECT_EQ(ev.Count(), 1u);
  // This destruction is deferred, so a frame must pass before the subscription goes.
  engine::Destroy(b->gameObject());
  world.Step();
  EXPECT_FALSE(ev.HasSubscribers());
  ev.Add([](int) {});
  ev.Clear();
  EXPECT_FALSE(ev.HasSubscribers());
}

TEST_F(EventTest, ThrowingHandlerIsLoggedAndOthersStillRun) {
  int ran = 0;
  ev.Add([](int) { throw std::runtime_error("handler failed"); });
  ev.Add([&](int) { ++ran; });
  ev(0);
  EXPECT_EQ(ran, 1);
  EXPECT_TRUE(engine::Log::Contains("handler failed"));
}
