/*
 * Pins down the order and timing of behaviour hooks, along with destruction, component queries and
 * parenting. Many tests compare the shared Recorder log with an exact list, so an extra, missing
 * or misplaced hook fails them. Small subclasses change the scene from inside a hook to show what
 * the engine does with objects altered in the middle of a pass.
 */
#include <gtest/gtest.h>

#include "Recorder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/testing/World.h"

using engine::GameObject;
using Log = std::vector<std::string>;

namespace {
struct LifecycleTest : ::testing::Test {
  engine::testing::World world;
  // The log is static and outlives each fixture, so entries from an earlier test must be cleared.
  void SetUp() override { Recorder::log.clear(); }
};

// Deactivates its own object when created, so it must get no enable.
struct SelfDisabler : Recorder {
  using Recorder::Recorder;
  void Awake() override {
    // The base call comes first so that the Awake is logged before the object goes inactive.
    Recorder::Awake();
    gameObject()->SetActive(false);
  }
};
}  // namespace

TEST_F(LifecycleTest, TemplateWakesHierarchyInOrderBeforeReturning) {
  engine::Template::Register("Test/Pair", [](engine::Transform* parent) {
    auto* root = GameObject::Create("root", parent);
    root->AddComponent<Recorder>("a");
    auto* child = GameObject::Create("child", root->transform());
    child->AddComponent<Recorder>("c");
    // Added after the child's component, yet it wakes before it: waking finishes one object, in
    // the order its components were added, before going down to the children.
    root->AddComponent<Recorder>("b");
    return root;
  });
  auto* root = engine::Instantiate(engine::Template::Find("Test/Pair"));
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(Recorder::log,
            (Log{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable", "c.Awake", "c.OnEnable"}));
  Recorder::log.clear();
  world.Step();
  // A frame runs in passes: every Start comes before the first Update, and every Update before the
  // first LateUpdate.
  EXPECT_EQ(Recorder::log, (Log{"a.Start", "b.Start", "c.Start", "a.Update", "b.Update", "c.Update",
                                "a.LateUpdate", "b.LateUpdate", "c.LateUpdate"}));
}

TEST_F(LifecycleTest, AwakeThatDeactivatesSkipsEnableUntilReactivated) {
  auto* g = GameObject::Create("g");
  g->AddComponent<SelfDisabler>("s");
  EXPECT_EQ(Recorder::log, (Log{"s.Awake"}));
  world.Step();
  EXPECT_EQ(Recorder::log, (Log{"s.Awake"}));
  // Awake is not repeated; the enable and Start it held back happen now.
  g->SetActive(true);
  world.Step();
  EXPECT_EQ(Recorder::log, (Log{"s.Awake", "s.OnEnable", "s.Start", "s.Update", "s.LateUpdate"}));
}

TEST_F(LifecycleTest, InactiveObjectWakesOnFirstActivationAndDisableStopsTicking) {
  auto* parent = GameObject::Create("p");
  parent->SetActive(false);
  // The child itself is active, but its inactive parent is enough to hold back every hook, Awake
  // included.
  auto* child = GameObject::Create("c", parent->transform());
  auto* r = child->AddComponent<Recorder>("r");
  world.Step();
  EXPECT_TRUE(Recorder::log.empty());
  parent->SetActive(true);
  world.Step();
  // OnDisable is logged once, and the frame that follows adds no Update.
  r->SetEnabled(false);
  world.Step();
  EXPECT_EQ(Recorder::log,
            (Log{"r.Awake", "r.OnEnable", "r.Start", "r.Update", "r.LateUpdate", "r.OnDisable"}));
}

TEST_F(LifecycleTest, DestroyIsDeferredToEndOfFrameAndRefsEmpty) {
  auto* g = GameObject::Create("g");
  auto* r = g->AddComponent<Recorder>("r");
  engine::Ref<Recorder> ref(r);
  engine::Ref<GameObject> gref(g);
  world.Step();
  Recorder::log.clear();
  // Requested between frames, so the object still gets the whole next frame, Update and
  // LateUpdate, before OnDisable and OnDestroy.
  engine::Destroy(g);
  EXPECT_TRUE(ref);  // still there until the frame ends
  world.Step();
  EXPECT_FALSE(ref);
  EXPECT_FALSE(gref);
  EXPECT_EQ(Recorder::log, (Log{"r.Update", "r.LateUpdate", "r.OnDisable", "r.OnDestroy"}));
}

TEST_F(LifecycleTest, DelayedDestroyWaitsGameTime) {
  auto* g = GameObject::Create("g");
  engine::Ref<GameObject> ref(g);
  engine::Destroy(g, 0.5f);
  world.StepSeconds(0.4f);
  EXPECT_TRUE(ref);
  // The total is now about 0.6 s, past the 0.5 s delay; at 0.4 s the object was still alive.
  world.StepSeconds(0.2f);
  EXPECT_FALSE(ref);
}

namespace {
// During its Update, destroys a peer, disables another and spawns a new one.
struct Meddler : Recorder {
  using Recorder::Recorder;
  Recorder* victim = nullptr;
  Recorder* sleeper = nullptr;
  bool armed = false;
  void Update() override {
    Recorder::Update();
    if (!armed) return;
    // Disarmed first so that the changes happen in one frame only; the victim no longer exists
    // after that.
    armed = false;
    engine::DestroyImmediate(victim->gameObject());
    sleeper->SetEnabled(false);
    GameObject::Create("late")->AddComponent<Recorder>("n");
  }
};
}  // namespace

TEST_F(LifecycleTest, ChangesDuringUpdatePassFollowTheIterationRule) {
  // Created first so that it updates before the victim and the sleeper, whose own updates are then
  // still to come in the same pass.
  auto* m = GameObject::Create("m")->AddComponent<Meddler>("m");
  m->victim = GameObject::Create("v")->AddComponent<Recorder>("v");
  m->sleeper = GameObject::Create("s")->AddComponent<Recorder>("s");
  world.Step();
  Recorder::log.clear();
  m->armed = true;
  world.Step();
  // The destroyed and disabled ones are skipped; the new one starts next frame.
  EXPECT_EQ(Recorder::log, (Log{"m.Update", "v.OnDisable", "v.OnDestroy", "s.OnDisable", "n.Awake", "n.OnEnable",
                                "m.LateUpdate"}));
  Recorder::log.clear();
  world.Step();
  // The newcomer's Start runs ahead of all updates, even that of the older object, and it then
  // updates after it.
  EXPECT_EQ(Recorder::log, (Log{"n.Start", "m.Update", "n.Update", "m.LateUpdate", "n.LateUpdate"}));
}

namespace {
struct Thrower : engine::Behaviour {
  int updates = 0;
  void Update() override {
    ++updates;
    throw std::runtime_error("boom");
  }
};
}  // namespace

TEST_F(LifecycleTest, ExceptionInHookIsLoggedWithObjectNameAndFrameGoesOn) {
  auto* t = GameObject::Create("Exploder")->AddComponent<Thrower>();
  auto* r = GameObject::Create("after")->AddComponent<Recorder>("r");
  world.Step(2);
  // Throwing does not disable the component: it is updated again in the second frame.
  EXPECT_EQ(t->updates, 2);
  EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, "Exploder.Update: boom"));
  EXPECT_TRUE(r->started());
}

TEST_F(LifecycleTest, ComponentQueriesRespectHierarchyAndActivity) {
  auto* root = GameObject::Create("root");
  auto* a = GameObject::Create("a", root->transform());
  auto* b = GameObject::Create("b", a->transform());
  auto* rb = b->AddComponent<Recorder>("b");
  EXPECT_EQ(root->GetComponentInChildren<Recorder>(), rb);
  // The search begins at the component's own object, so it finds b's transform and not a's.
  EXPECT_EQ(rb->GetComponentInParent<engine::Transform>(), b->transform());
  EXPECT_EQ(root->transform()->Find("a/b"), b->transform());
  // Deactivating the middle object also hides b from queries, unless they are told to include
  // inactive ones.
  a->SetActive(false);
  EXPECT_EQ(root->GetComponentInChildren<Recorder>(), nullptr);
  EXPECT_EQ(root->GetComponentInChildren<Recorder>(true), rb);
  EXPECT_EQ(engine::FindObjectOfType<Recorder>(), nullptr);
  EXPECT_EQ(engine::FindObjectsOfType<Recorder>(true).size(), 1u);
}

TEST_F(LifecycleTest, SetParentKeepsWorldPoseAndSiblingOrder) {
  auto* p = GameObject::Create("p");
  p->transform()->SetPosition({10, 0, 0});
  p->transform()->SetLocalScale({2, 2, 2});
  auto* c = GameObject::Create("c");
  c->transform()->SetPosition({12, 0, 0});
  // The world position stays at 12, so the local x becomes (12 - 10) / 2 = 1 under a parent at 10
  // with scale 2.
  c->transform()->SetParent(p->transform());
  EXPECT_NEAR(c->transform()->position().x, 12.f, 1e-5);
  EXPECT_NEAR(c->transform()->localPosition().x, 1.f, 1e-5);
  auto* d = GameObject::Create("d", p->transform());
  // The new child was added after c; moving it to 0 pushes c to index 1.
  d->transform()->SetSiblingIndex(0);
  EXPECT_EQ(p->transform()->GetChild(0), d->transform());
  EXPECT_EQ(c->transform()->GetSiblingIndex(), 1);
}

namespace {
// Looks for an active child's recorder when it wakes.
struct ChildFinder : Recorder {
  using Recorder::Recorder;
  bool foundChild = false;
  void Awake() override {
    Recorder::Awake();
    // Inactive children are left out by default, so this finds the child only if the whole tree is
    // marked active before the first Awake.
    for (auto* r : gameObject()->GetComponentsInChildren<Recorder>())
      if (r != this) foundChild = true;
  }
};
}  // namespace

TEST_F(LifecycleTest, ActivatingATreeMarksItActiveBeforeAnyHookRuns) {
  auto* holder = GameObject::Create("holder");
  holder->SetActive(false);
  auto* root = GameObject::Create("root", holder->transform());
  auto* finder = root->AddComponent<ChildFinder>("root");
  GameObject::Create("child", root->transform())->AddComponent<Recorder>("child");
  holder->SetActive(true);
  EXPECT_TRUE(finder->foundChild);
  EXPECT_EQ(Recorder::log, (Log{"root.Awake", "root.OnEnable", "child.Awake", "child.OnEnable"}));
  Recorder::log.clear();
  // Disabling also runs parent first, and one call on the ancestor reaches the whole tree.
  holder->SetActive(false);
  EXPECT_EQ(Recorder::log, (Log{"root.OnDisable", "child.OnDisable"}));
}
