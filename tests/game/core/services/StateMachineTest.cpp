/*
 * Checks the order in which StateMachine asks its conditions and calls the hooks of its states.
 * The states and conditions here do nothing but write to a shared journal, so one list of lines
 * shows both what was asked and what ran. In one Tick the any-state transitions are asked first,
 * then those of the current state's class; the first usable one is taken, and the resulting state
 * is ticked in the same call.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/testing/World.h"
#include "game/core/StateBase.h"
#include "game/core/StateMachine.h"

using Kvh::States::StateMachine;

namespace {
// States that append every hook they get to one shared journal.
struct Journal {
  std::vector<std::string> lines;
};

// The number serves to make distinct C++ classes from one body. Transitions are looked up by
// class, so StateA and StateB need different types, while two StateA objects share theirs.
template <int Kind>
struct Recorded : Kvh::States::StateBase {
  Recorded(std::string n, Journal* j, bool reenter = false)
      : StateBase(nullptr, nullptr), name(std::move(n)), journal(j), reenter(reenter) {}
  bool canTransitionItSelf() const override { return reenter; }
  void SetCanTransitionItSelf(bool v) override { reenter = v; }
  void Tick() override { journal->lines.push_back(name + ".Tick"); }
  void OnEnter() override {
    // The base hook has to run, as nothing in this class sets isActive, which the tests read.
    StateBase::OnEnter();
    journal->lines.push_back(name + ".Enter");
  }
  void OnExit() override {
    StateBase::OnExit();
    journal->lines.push_back(name + ".Exit");
  }
  std::string name;
  Journal* journal;
  bool reenter;
};
using StateA = Recorded<0>;
using StateB = Recorded<1>;
using StateC = Recorded<2>;

// A condition that records that it was asked.
std::function<bool()> Cond(Journal& j, std::string name, const bool& value) {
  // The value is held by reference and read at each call, so the bool and the journal must outlive
  // the machine that keeps the condition.
  return [&j, name, &value] {
    j.lines.push_back("?" + name);
    return value;
  };
}
}  // namespace

TEST(StateMachine, TransitionsAreTakenInOrderAnyStateFirstAndSkipTheCurrentState) {
  struct Case {
    const char* what;
    bool anyToA, anyToB, aToC;
    bool aReenters;
    // Entries starting with "?" are conditions being asked, and one missing from the list was
    // never reached. In the second row B is entered before "aC" is asked, so "?aC" does not
    // appear.
    std::vector<std::string> tick;  // journal of one Tick from state A
  };
  const Case cases[] = {
      {"nothing holds: A ticks", false, false, false, false, {"?anyA", "?anyB", "?aC", "A.Tick"}},
      {"an any-transition wins over a true transition of the state", false, true, true, false,
       {"?anyA", "?anyB", "A.Exit", "B.Enter", "B.Tick"}},
      {"a true any-transition to the current state does not block a later one", true, false, true, false,
       {"?anyA", "?anyB", "?aC", "A.Exit", "C.Enter", "C.Tick"}},
      {"a state that may re-enter itself does so every tick", true, true, true, true,
       {"?anyA", "A.Exit", "A.Enter", "A.Tick"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Journal j;
    auto a = std::make_shared<StateA>("A", &j, c.aReenters);
    auto b = std::make_shared<StateB>("B", &j);
    auto cState = std::make_shared<StateC>("C", &j);
    StateMachine m("runner");
    // The order of registration is the order of asking, so anyA comes before anyB in each expected
    // list.
    m.AddAnyTransition(a, Cond(j, "anyA", c.anyToA));
    m.AddAnyTransition(b, Cond(j, "anyB", c.anyToB));
    m.AddTransition(a, cState, Cond(j, "aC", c.aToC));
    m.SetState(a);
    // SetState enters the state directly and asks no condition. The journal is cleared afterwards
    // so that it holds a single Tick.
    ASSERT_EQ(j.lines, std::vector<std::string>{"A.Enter"});
    EXPECT_TRUE(a->isActive);
    j.lines.clear();
    m.Tick();
    EXPECT_EQ(j.lines, c.tick);
  }
}

TEST(StateMachine, TransitionsBelongToTheStateClassAndAClassWithoutThemLeavesOnlyByAnyState) {
  Journal j;
  auto a1 = std::make_shared<StateA>("A1", &j);
  auto a2 = std::make_shared<StateA>("A2", &j);
  auto b = std::make_shared<StateB>("B", &j);
  bool toB = true, back = false;
  StateMachine m("runner");
  m.AddTransition(a1, b, [&] { return toB; });  // registered on A1, holds for A2 too
  m.AddAnyTransition(a2, [&] { return back; });
  m.SetState(a2);
  // The machine is in A2, yet it leaves through the transition registered with A1, because both
  // are StateA.
  m.Tick();
  EXPECT_EQ(m.currentState(), b);
  EXPECT_FALSE(a2->isActive);
  // B has no transitions of its own: only the any-transition moves it.
  for (int i = 0; i < 3; ++i) m.Tick();
  EXPECT_EQ(m.currentState(), b);
  back = true;
  toB = false;
  // B is left through the any-state transition to A2, the only one that applies to its class.
  m.Tick();
  EXPECT_EQ(m.currentState(), a2);
  // Setting the current state again does nothing unless it may re-enter.
  j.lines.clear();
  m.SetState(a2);
  EXPECT_TRUE(j.lines.empty());
}

TEST(StateMachine, TickWithoutAStateAndANullStateAreLoggedNotFatal) {
  engine::testing::World world;
  Journal j;
  StateMachine m("lonely");
  m.Tick();
  EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, "Tick before a state was set"));
  auto a = std::make_shared<StateA>("A", &j);
  m.SetState(a);
  m.SetState(nullptr);
  EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, "SetState without a state"));
  // The null request is refused before the current state is touched, so A is neither exited nor
  // replaced and the next Tick still reaches it.
  EXPECT_EQ(m.currentState(), a);
  m.Tick();
  EXPECT_EQ(j.lines.back(), "A.Tick");
}
