#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/testing/World.h"

using engine::Animator;
using engine::AnimatorController;
using engine::GameObject;

namespace {
// Receives animation events by name, as game behaviours do.
struct EventLog : engine::Behaviour {
  std::vector<std::string> calls;
  void Awake() override {
    for (const char* name : {"Footstep", "AnimationStart", "AnimationEnd", "AnimationEnded"})
      AddMessage(name, [this, name](const std::string& arg) { calls.push_back(std::string(name) + ":" + arg); });
  }
  int Count(const std::string& call) const { return static_cast<int>(std::count(calls.begin(), calls.end(), call)); }
};

std::shared_ptr<AnimatorController> Controller(const char* text) {
  auto c = std::make_shared<AnimatorController>();
  c->FromJson(engine::JsonReader(nlohmann::json::parse(text), "runner.json"));
  return c;
}

// A runner: idle loop with a footstep, run, a hit reaction reported by
// events at its start and end, and a dance picked by an int.
constexpr const char* kRunner = R"({
  "parameters": [{"name": "Speed", "type": "Float"}, {"name": "GetHit", "type": "Trigger"},
                 {"name": "Dance", "type": "Int"}],
  "states": [
    {"name": "Idle", "length": 1.0, "loop": true, "events": [{"time": 0.5, "function": "Footstep", "string": "left"}]},
    {"name": "Run", "length": 0.5, "loop": true},
    {"name": "Hit", "length": 0.4, "tag": "Reaction", "events": [
      {"time": 0.0, "function": "AnimationStart", "string": "Hit"},
      {"time": 0.4, "function": "AnimationEnd", "string": "Hit"}]},
    {"name": "Dance", "length": 2.0}
  ],
  "transitions": [
    {"from": "Any", "to": "Hit", "conditions": [{"parameter": "GetHit", "mode": "If"}], "canTransitionToSelf": false},
    {"from": "Idle", "to": "Run", "conditions": [{"parameter": "Speed", "mode": "Greater", "threshold": 0.5}]},
    {"from": "Run", "to": "Idle", "conditions": [{"parameter": "Speed", "mode": "Less", "threshold": 0.5}],
     "duration": 0.25},
    {"from": "Hit", "to": "Idle", "hasExitTime": true, "exitTime": 1.0},
    {"from": "Any", "to": "Dance", "conditions": [{"parameter": "Dance", "mode": "Greater", "threshold": 0}],
     "canTransitionToSelf": false}
  ]
})";

// 1/64 s frames keep the clip times exact in binary.
constexpr float kDt = 1.f / 64.f;
engine::testing::WorldOptions Exact() {
  engine::testing::WorldOptions o;
  o.dt = kDt;
  return o;
}

struct AnimatorTest : ::testing::Test {
  engine::testing::World world{Exact()};
  GameObject* runner = GameObject::Create("Runner");
  EventLog* log = runner->AddComponent<EventLog>();
  Animator* animator = runner->AddComponent<Animator>();

  void SetUp() override { animator->SetRuntimeAnimatorController(Controller(kRunner)); }
  engine::AnimatorStateInfo State() const { return animator->GetCurrentAnimatorStateInfo(0); }
};
}  // namespace

TEST_F(AnimatorTest, ParametersDriveTransitionsAndClipEventsReachBehaviours) {
  world.Step(32);
  EXPECT_TRUE(State().IsName("Idle"));
  EXPECT_FLOAT_EQ(State().normalizedTime, 0.5f);
  EXPECT_EQ(log->calls, (std::vector<std::string>{"Footstep:left"}));
  world.Step(64);  // a looping state keeps counting and fires again each loop
  EXPECT_FLOAT_EQ(State().normalizedTime, 1.5f);
  EXPECT_EQ(log->Count("Footstep:left"), 2);

  animator->SetFloat("Speed", 1.f);
  world.Step();
  EXPECT_TRUE(State().IsName("Run"));
  EXPECT_TRUE(State().IsName("Base Layer.Run"));
  EXPECT_EQ(animator->GetLayerIndex("Base Layer"), 0);

  // The trigger reaches Hit from any state; the clip's events fire at its
  // start and end, and its exit time leads back (then on to Run, as Speed
  // is still high). The trigger was used up, so Hit does not come back.
  animator->SetTrigger("GetHit");
  world.Step();
  EXPECT_TRUE(State().IsName("Hit"));
  EXPECT_TRUE(State().IsTag("Reaction"));
  world.Step(60);
  EXPECT_TRUE(State().IsName("Run"));
  EXPECT_EQ(log->Count("AnimationStart:Hit"), 1);
  EXPECT_EQ(log->Count("AnimationEnd:Hit"), 1);

  // A timed transition: both states play until it completes.
  animator->SetFloat("Speed", 0.f);
  world.Step();
  EXPECT_TRUE(animator->IsInTransition(0));
  EXPECT_TRUE(State().IsName("Run"));
  EXPECT_TRUE(animator->GetNextAnimatorStateInfo(0).IsName("Idle"));
  world.Step(16);
  EXPECT_FALSE(animator->IsInTransition(0));
  EXPECT_TRUE(State().IsName("Idle"));
  EXPECT_FLOAT_EQ(State().normalizedTime, 0.25f);

  // An int parameter; the any-state transition does not restart its own
  // state (entered at the end of the first frame, it then plays 9 frames).
  animator->SetInteger("Dance", 2);
  world.Step(10);
  EXPECT_TRUE(State().IsName("Dance"));
  EXPECT_FLOAT_EQ(State().normalizedTime, 9.f * kDt / 2.f);

  // Play jumps at once; a swapped controller starts over from its defaults.
  animator->Play("Hit", 0, 0.5f);
  EXPECT_TRUE(State().IsName("Hit"));
  EXPECT_FLOAT_EQ(State().normalizedTime, 0.5f);
  animator->SetRuntimeAnimatorController(Controller(kRunner));
  EXPECT_TRUE(State().IsName("Idle"));
  EXPECT_EQ(animator->GetInteger("Dance"), 0);
}

TEST_F(AnimatorTest, AdvancesWithFrameTimeSpeedAndUpdateMode) {
  struct Case {
    const char* name;
    engine::AnimatorUpdateMode mode;
    float timeScale;
    float speed;
    float normalized;  // after 32 frames
    int footsteps;
  };
  const Case cases[] = {
      {"game time", engine::AnimatorUpdateMode::Normal, 1.f, 1.f, 0.5f, 1},
      {"game time stopped", engine::AnimatorUpdateMode::Normal, 0.f, 1.f, 0.f, 0},
      {"unscaled time goes on", engine::AnimatorUpdateMode::UnscaledTime, 0.f, 1.f, 0.5f, 1},
      {"double speed", engine::AnimatorUpdateMode::Normal, 1.f, 2.f, 1.f, 1},
      {"half time scale", engine::AnimatorUpdateMode::Normal, 0.5f, 1.f, 0.25f, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    animator->Rebind();
    log->calls.clear();
    animator->updateMode = c.mode;
    animator->speed = c.speed;
    engine::Time::SetTimeScale(c.timeScale);
    world.Step(32);
    EXPECT_FLOAT_EQ(State().normalizedTime, c.normalized);
    EXPECT_EQ(log->Count("Footstep:left"), c.footsteps);
  }
}

TEST_F(AnimatorTest, MisuseIsLoggedOnceAndChangesNothing) {
  engine::Log::Clear();
  DestroyImmediate(log);  // the footstep now has no receiver
  world.Step(200);
  EXPECT_EQ(engine::Log::Count("AnimationEvent 'Footstep' on 'Runner' has no receiver"), 1);

  animator->SetBool("Missing", true);
  animator->SetBool("Missing", false);
  animator->SetFloat("GetHit", 1.f);  // a trigger, not a float
  EXPECT_EQ(engine::Log::Count("parameter 'Missing' does not exist"), 1);
  EXPECT_TRUE(engine::Log::Contains("parameter 'GetHit' is not a float"));
  EXPECT_FALSE(animator->GetBool("Missing"));

  animator->Play("Nowhere");
  EXPECT_TRUE(engine::Log::Contains("state 'Nowhere' could not be found"));
  EXPECT_TRUE(State().IsName("Idle"));
}

TEST(AnimatorControllerData, NamesTheFileAndTheBrokenReference) {
  const char* cases[] = {
      R"({"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "Nowhere"}]})",
      R"({"states": [{"name": "A"}], "transitions": [{"to": "A", "conditions": [{"parameter": "Jump"}]}]})",
      R"({"parameters": [{"name": "P", "type": "Vector"}], "states": []})",
  };
  for (const char* text : cases) {
    SCOPED_TRACE(text);
    AnimatorController c;
    try {
      c.FromJson(engine::JsonReader(nlohmann::json::parse(text), "broken.json"));
      ADD_FAILURE() << "accepted";
    } catch (const engine::ContentError& e) {
      EXPECT_NE(std::string(e.what()).find("broken.json"), std::string::npos) << e.what();
    }
  }
}

TEST(LegacyAnimation, PlaysOnceWithEndEventOrLoopsUntilStopped) {
  engine::testing::World world{Exact()};
  auto* g = GameObject::Create("KillText");
  auto* log = g->AddComponent<EventLog>();
  auto* anim = g->AddComponent<engine::Animation>();
  anim->AddClip({"Pop", 0.5f, engine::WrapMode::Once, {{0.5f, "AnimationEnded", ""}}});
  anim->AddClip({"Spin", 0.25f, engine::WrapMode::Loop, {{0.f, "Footstep", "spin"}}});

  ASSERT_TRUE(anim->Play("Pop"));
  world.Step(31);
  EXPECT_TRUE(anim->IsPlaying("Pop"));
  world.Step();
  EXPECT_FALSE(anim->isPlaying());
  EXPECT_EQ(log->Count("AnimationEnded:"), 1);
  ASSERT_TRUE(anim->Play());  // the first clip added is the default; it restarts
  world.Step(40);
  EXPECT_EQ(log->Count("AnimationEnded:"), 2);

  anim->Play("Spin");
  world.Step(64);  // one second: starts at 0, then every 0.25 s
  EXPECT_TRUE(anim->IsPlaying("Spin"));
  EXPECT_EQ(log->Count("Footstep:spin"), 5);
  anim->Stop();
  world.Step(64);
  EXPECT_EQ(log->Count("Footstep:spin"), 5);
  EXPECT_FALSE(anim->Play("Missing"));
}
