/*
 * Runs the frame loop and keeps what hangs on it: named systems, shutdown hooks and posted calls,
 * all in one static State. Init begins with a full Shutdown, and Step advances the clock before it
 * calls the schedulers in a fixed order. Shutdown clears objects before it runs the hooks, and
 * closes the preference store after them. Callbacks may change these lists while they are being
 * run, so each runner copies or moves out what it calls.
 */
#include "engine/core/Application.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Files.h"
#include "engine/core/InvokeScheduler.h"
#include "engine/core/Log.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/RunReset.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Settings.h"
#include "engine/core/TickList.h"
#include "engine/core/Time.h"

namespace engine {
namespace {
struct System {
  FramePhase phase;
  std::string name;
  // Shared so a system removed while it runs stays alive until it returns.
  std::shared_ptr<std::function<void()>> fn;
};
struct Posted {
  std::function<void()> fn;
  int dueFrame;
  bool owned;
  std::shared_ptr<detail::Life> owner;
};
struct State {
  bool initialized = false;
  AppConfig config;
  bool quit = false;
  int targetFrameRate = -1;
  std::vector<System> systems;
  std::vector<std::pair<std::string, std::function<void()>>> shutdownHooks;
  std::vector<Posted> posted;
};
State& S() {
  static State s;
  return s;
}

void RunSystems(FramePhase phase) {
  // Systems may register more; those run from the next frame.
  const size_t n = S().systems.size();
  // The live size is checked too, because a system may remove others while the loop runs.
  for (size_t i = 0; i < n && i < S().systems.size(); ++i) {
    if (S().systems[i].phase != phase) continue;
    // The pointer is copied because adding or removing a system would invalidate a reference into
    // the vector.
    auto fn = S().systems[i].fn;
    try {
      (*fn)();
    } catch (const std::exception& e) {
      Log::Error("Exception in engine system " + S().systems[i].name + ": " + e.what());
    }
  }
}

void RunPosted() {
  auto& list = S().posted;
  std::vector<Posted> due;
  // Due calls are moved out before any of them runs, so a call that posts again, even with 0
  // frames, waits for the next Step instead of growing the list being walked.
  std::erase_if(list, [&](Posted& p) {
    if (p.dueFrame > Time::frameCount()) return false;
    due.push_back(std::move(p));
    return true;
  });
  for (auto& p : due) {
    // The owned flag tells a call posted without an owner, which runs, from one whose owner has
    // been freed, which is dropped.
    if (p.owned && (!p.owner || !p.owner->object)) continue;
    SafeCall(p.owned ? p.owner->object : nullptr, "posted call", p.fn);
  }
}

void ForEachBehaviour(const std::function<void(Behaviour&)>& fn) {
  ObjectRegistry::ForEach([&](GameObject& g) {
    // Goes by index and reads the size again each time, since a hook may add components; the cast
    // below relies on the kBehaviour bit.
    for (size_t i = 0; i < g.components().size(); ++i) {
      Component* c = g.components()[i].get();
      if (!(c->hookMask() & hooks::kBehaviour)) continue;
      if (auto* b = static_cast<Behaviour*>(c); b->isActiveAndEnabled()) fn(*b);
    }
  });
}
}  // namespace

void Application::Init(const AppConfig& config) {
  // A run starts clean, also after code ran with no engine: whatever that
  // left (objects, hooks, class-wide state) goes as at a shutdown.
  S().initialized = true;
  // Shutdown returns early unless initialized is set, so the flag is raised first to force the
  // cleanup.
  Shutdown();
  auto& s = S();
  s = State{};
  s.config = config;
  if (s.config.dataDir.empty()) s.config.dataDir = Files::DefaultDataDir();
  if (!Files::EnsureDirectory(s.config.dataDir))
    throw std::runtime_error("data folder is not usable: " + s.config.dataDir);
  Time::Reset();
  // What the last run logged while it shut down stays readable until now.
  Log::Clear();
  Random::InitState(config.seed);
  Settings::Reset();
  if (!config.settingsFile.empty()) Settings::LoadFile(config.settingsFile);
  if (!config.contentDir.empty()) Resources::SetContentRoot(config.contentDir);
  PlayerPrefs::Open(Files::Join(s.config.dataDir, "prefs.sqlite"));
  // Set only after the steps that can throw, so after a failed Init IsInitialized is false and
  // Shutdown does nothing.
  s.initialized = true;
}

void Application::Shutdown() {
  auto& s = S();
  if (!s.initialized) return;
  SceneManager::Reset();
  // Objects go before the schedulers are cleared, so anything their teardown starts or queues is
  // cleared as well.
  ObjectRegistry::Clear();
  RoutineScheduler::Clear();
  InvokeScheduler::Clear();
  TickList::Clear();
  // Moved out so a hook that registers another does not change the list being walked; the late one
  // is dropped with the State below.
  auto hooks = std::move(s.shutdownHooks);
  for (auto it = hooks.rbegin(); it != hooks.rend(); ++it) {
    try {
      it->second();
    } catch (const std::exception& e) {
      Log::Error("Exception while shutting down " + it->first + ": " + e.what());
    }
  }
  // Closed after the hooks, so they can still write preferences.
  PlayerPrefs::Close();
  Resources::ClearCache();
  RunReset::RunAll();
  s = State{};
}

bool Application::IsInitialized() { return S().initialized; }

void Application::Step(float dt) {
  if (dt < 0) dt = 0;
  Time::frameCount_++;
  Time::unscaledDelta_ = dt;
  Time::unscaledTime_ += dt;
  // Only game time is capped and scaled: with a cap of 0.25 and a scale of 0.5, a 1 s step gives a
  // delta of 0.125 while unscaled time moves 1 s.
  Time::delta_ = std::min(dt, Time::maximumDeltaTime) * Time::timeScale_;
  Time::time_ += Time::delta_;

  SceneManager::ProcessPendingLoads();
  RunSystems(FramePhase::EarlyFrame);
  TickList::RunStarts();

  Time::fixedAccumulator_ += Time::delta_;
  // What is left over carries into the next frame: a delta of 0.05 with fixed steps of 0.02 runs
  // two and keeps 0.01. The tolerance stops rounding from putting off a step that is just due. A
  // fixedDelta_ of zero would never leave this loop.
  while (Time::fixedAccumulator_ >= Time::fixedDelta_ - 1e-7) {
    Time::fixedAccumulator_ -= Time::fixedDelta_;
    Time::fixedTime_ += Time::fixedDelta_;
    Time::inFixed_ = true;
    TickList::RunFixedUpdate();
    RunSystems(FramePhase::FixedStep);
    RoutineScheduler::Resume(RoutinePhase::Fixed);
    Time::inFixed_ = false;
    // Repeated so a behaviour enabled during this step gets its Start before the next step or
    // Update.
    TickList::RunStarts();
  }

  TickList::RunUpdate();
  RoutineScheduler::Resume(RoutinePhase::Update);
  InvokeScheduler::Run();
  ObjectRegistry::ProcessDelayedDestroys(Time::time());
  RunSystems(FramePhase::AfterUpdate);
  TickList::RunLateUpdate();
  RunSystems(FramePhase::AsyncCompletion);
  // Follows the completion systems, so a call they post with 0 frames still runs in this frame.
  RunPosted();
  RoutineScheduler::Resume(RoutinePhase::EndOfFrame);
  ObjectRegistry::FlushDestroyed();
  RunSystems(FramePhase::EndOfFrame);
  PlayerPrefs::EndOfFrame();
}

const std::string& Application::persistentDataPath() { return S().config.dataDir; }
const AppConfig& Application::config() { return S().config; }
bool Application::isHeadless() { return S().config.headless; }

// Only sets a flag for quitRequested; Step does not look at it.
void Application::Quit() { S().quit = true; }
bool Application::quitRequested() { return S().quit; }

int Application::targetFrameRate() { return S().targetFrameRate; }
void Application::SetTargetFrameRate(int fps) { S().targetFrameRate = fps; }

void Application::SendPause(bool paused) {
  ForEachBehaviour([paused](Behaviour& b) { SafeCall(&b, "OnApplicationPause", [&] { b.OnApplicationPause(paused); }); });
}

void Application::SendQuit() {
  ForEachBehaviour([](Behaviour& b) { SafeCall(&b, "OnApplicationQuit", [&] { b.OnApplicationQuit(); }); });
  // Saved after the hooks, so what OnApplicationQuit writes is included.
  PlayerPrefs::Save();
}

// Names are unique across phases: adding one again replaces it and moves it to the end of the
// order.
void Application::AddSystem(FramePhase phase, const std::string& name, std::function<void()> fn) {
  RemoveSystem(name);
  S().systems.push_back({phase, name, std::make_shared<std::function<void()>>(std::move(fn))});
}

void Application::RemoveSystem(const std::string& name) {
  std::erase_if(S().systems, [&](const System& s) { return s.name == name; });
}

bool Application::HasSystem(const std::string& name) {
  return std::any_of(S().systems.begin(), S().systems.end(), [&](const System& s) { return s.name == name; });
}

// Registering a name again moves it to the end, so Shutdown runs it earlier.
void Application::OnShutdown(const std::string& name, std::function<void()> fn) {
  auto& hooks = S().shutdownHooks;
  std::erase_if(hooks, [&](const auto& h) { return h.first == name; });
  hooks.emplace_back(name, std::move(fn));
}

void Application::Post(std::function<void()> fn, int frames, const Object* owner) {
  // With frames 1, a call posted in frame 10 is due in frame 11; negative counts act as 0. The
  // owner's life record is kept rather than its pointer, so RunPosted can see that it was freed.
  Posted p{std::move(fn), Time::frameCount() + std::max(0, frames), owner != nullptr,
           owner ? owner->life() : nullptr};
  S().posted.push_back(std::move(p));
}

}  // namespace engine
