// Hooks a behaviour's type overrides, and component lookups by type.
#include <gtest/gtest.h>

#include "Recorder.h"
#include "engine/core/GameObject.h"
#include "engine/core/TickList.h"
#include "engine/testing/World.h"

using engine::GameObject;
namespace hooks = engine::hooks;

namespace {
struct Plain : engine::Behaviour {};
struct Ticks : engine::Behaviour {
  int updates = 0;
  void Update() override { ++updates; }
};
// Overrides in a base the type itself does not repeat.
struct InheritsTick : Ticks {};
// A private override is still called through the virtual table, since access is checked against
// the type the caller names. Code that names the member on HiddenHooks itself is refused, which
// makes this the hard case for working out the mask.
struct HiddenHooks : engine::Behaviour {
  int fixed = 0;

 private:
  void FixedUpdate() override { ++fixed; }
};
// The bodies are empty because the mask depends on what is declared. The three hooks take
// different parameter types, so detection has to cope with more than plain void().
struct Listener : engine::Behaviour {
  void OnTriggerStay(engine::Collider&) override {}
  void OnCollisionEnter(engine::Collision&) override {}
  void OnControllerColliderHit(engine::ControllerColliderHit&) override {}
};
}  // namespace

TEST(HookMaskTest, EachTypeCarriesExactlyTheHooksItOverrides) {
  struct Case {
    const char* type;
    hooks::Mask mask;
    hooks::Mask expected;
  };
  const Case cases[] = {
      {"Plain", engine::detail::HookMask<Plain>::value, hooks::kBehaviour},
      {"Ticks", engine::detail::HookMask<Ticks>::value, hooks::kBehaviour | hooks::kUpdate},
      {"InheritsTick", engine::detail::HookMask<InheritsTick>::value, hooks::kBehaviour | hooks::kUpdate},
      // Not reachable from outside: counted as overridden, never skipped.
      {"HiddenHooks", engine::detail::HookMask<HiddenHooks>::value, hooks::kBehaviour | hooks::kFixedUpdate},
      {"Listener", engine::detail::HookMask<Listener>::value,
       hooks::kBehaviour | hooks::kTriggerStay | hooks::kCollisionEnter | hooks::kControllerHit},
      {"Transform", engine::detail::HookMask<engine::Transform>::value, 0},
  };
  // Whole masks are compared, so a surplus bit fails just as a missing one does. Transform has to
  // give 0, without even the kBehaviour bit.
  for (const auto& c : cases) EXPECT_EQ(c.mask, c.expected) << c.type;
}

TEST(HookMaskTest, OverriddenHooksRunWhereverTheOverrideIsDeclared) {
  engine::testing::World world;
  auto* g = GameObject::Create("g");
  auto* inherited = g->AddComponent<InheritsTick>();
  auto* hidden = g->AddComponent<HiddenHooks>();
  g->AddComponent<Plain>();
  world.Step(3);
  // Update runs once per frame and is counted exactly. For the fixed pass it is enough that it ran
  // at all in the three frames.
  EXPECT_EQ(inherited->updates, 3);
  EXPECT_GT(hidden->fixed, 0);
  // Every active behaviour counts as ticking, whatever passes it is on.
  EXPECT_EQ(engine::TickList::Count(), 3u);
  // The object's mask is the union over its components. Plain adds no pass of its own, and
  // kFixedUpdate comes from HiddenHooks alone, so it has to disappear with that component while
  // kUpdate stays.
  EXPECT_EQ(g->componentHooks(), hooks::kBehaviour | hooks::kUpdate | hooks::kFixedUpdate);
  engine::DestroyImmediate(hidden);
  EXPECT_EQ(g->componentHooks(), hooks::kBehaviour | hooks::kUpdate);
  EXPECT_EQ(engine::TickList::Count(), 2u);
}

TEST(TickListTest, TearingDownManyBehavioursLeavesTheRestTickingInOrder) {
  engine::testing::World world;
  std::vector<GameObject*> doomed;
  for (int i = 0; i < 2000; ++i) doomed.push_back(GameObject::Create("d"));
  // These are added before the two recorders, so the removal below takes out 2000 entries ahead of
  // the ones that must keep their order.
  for (auto* d : doomed) d->AddComponent<Ticks>();
  Recorder::log.clear();
  GameObject::Create("a")->AddComponent<Recorder>("a");
  GameObject::Create("b")->AddComponent<Recorder>("b");
  world.Step();
  for (auto* d : doomed) engine::DestroyImmediate(d);
  // The first step's entries, with Awake and Start among them, are dropped so that the log holds
  // exactly one frame. In it, Update runs for both objects before LateUpdate runs for either.
  Recorder::log.clear();
  world.Step();
  EXPECT_EQ(Recorder::log, (std::vector<std::string>{"a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"}));
  EXPECT_EQ(engine::TickList::Count(), 2u);
}

namespace {
struct Shape : engine::Behaviour {
  virtual int Sides() const = 0;
};
struct Square : Shape {
  int Sides() const override { return 4; }
};
struct Named {
  virtual ~Named() = default;
  virtual std::string Label() const = 0;
  // Together with the virtual table pointer this gives Named a size, so the Shape part of a
  // Triangle does not start at the object's own address. A lookup that reused the component's
  // address as a Named pointer without adjusting it would fail the checks below.
  int padding[3] = {1, 2, 3};
};
// A second base at an offset from the component part.
struct Triangle : Named, Shape {
  int Sides() const override { return 3; }
  std::string Label() const override { return "triangle"; }
};
}  // namespace

TEST(TypeQueryTest, LookupsByBaseOrInterfaceFollowCreationOrderAndLiveness) {
  engine::testing::World world;
  auto* first = GameObject::Create("first");
  auto* second = GameObject::Create("second");
  auto* third = GameObject::Create("third");
  auto* tri2 = second->AddComponent<Triangle>();
  auto* sq3 = third->AddComponent<Square>();
  // Added later to an earlier object: still found first.
  auto* sq1 = first->AddComponent<Square>();
  auto* tri1 = first->AddComponent<Triangle>();

  EXPECT_EQ(engine::FindObjectOfType<Shape>(), sq1);
  // Results follow the creation order of the objects, then the order of adding within an object:
  // sq1 and tri1 on first, tri2 on second, sq3 on third.
  EXPECT_EQ(engine::FindObjectsOfType<Shape>(), (std::vector<Shape*>{sq1, tri1, tri2, sq3}));
  // Through the interface that is not the component's first base.
  Named* named = first->GetComponent<Named>();
  ASSERT_EQ(named, static_cast<Named*>(tri1));
  EXPECT_EQ(named->Label(), "triangle");
  // Calling the virtual method, not just comparing pointers, shows that the result really points
  // at the Shape part.
  EXPECT_EQ(second->GetComponent<Shape>()->Sides(), 3);
  EXPECT_EQ(engine::FindObjectsOfType<Named>().size(), 2u);
  EXPECT_EQ(third->GetComponent<Named>(), nullptr);

  first->SetActive(false);
  // With first inactive, sq1 and tri1 are skipped and tri2 is next in line. Passing true brings
  // inactive objects back into the search.
  EXPECT_EQ(engine::FindObjectOfType<Shape>(), tri2);
  EXPECT_EQ(engine::FindObjectOfType<Shape>(true), sq1);
  // Found until the end of the frame frees it, as before.
  engine::Destroy(second);
  EXPECT_EQ(engine::FindObjectOfType<Triangle>(), tri2);
  world.Step();
  EXPECT_EQ(engine::FindObjectOfType<Triangle>(), nullptr);
  EXPECT_EQ(engine::FindObjectOfType<Triangle>(true), tri1);
  // Second is gone and first is still inactive, which leaves the square on third.
  EXPECT_EQ(engine::FindObjectsOfType<Shape>(), (std::vector<Shape*>{sq3}));
}
