/*
 * Connects component lifecycle events to the game logic hooks and to the tick, routine and invoke
 * schedulers. Activation calls OnEnable and then joins the tick list, deactivation leaves the list
 * before OnDisable, and detaching also cancels routines and invokes before OnDestroy. Hooks run
 * through SafeCall, so the bookkeeping after them still happens when one throws.
 */
#include "engine/core/Behaviour.h"

#include <exception>

#include "engine/core/InvokeScheduler.h"
#include "engine/core/Log.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/TickList.h"

namespace engine {

// A null e means that something other than a std::exception was thrown, so the line carries no
// reason.
void detail::LogHookException(const Object* obj, const char* hook, const std::exception* e) {
  std::string line = std::string("Exception in ") + (obj ? obj->name() : std::string("<none>")) + "." + hook;
  if (e) line += std::string(": ") + e->what();
  Log::Error(line);
}

// The tick list is handed raw pointers, so a behaviour must leave it however it comes to be freed.
Behaviour::~Behaviour() { TickList::Remove(this); }

void Behaviour::OnAttach() { SafeCall(this, "Awake", [this] { Awake(); }); }

void Behaviour::OnActivate() {
  SafeCall(this, "OnEnable", [this] { OnEnable(); });
  // OnEnable may have disabled it again.
  if (!isActiveAndEnabled()) return;
  TickList::Add(this);
  TickList::QueueStart(this);
}

void Behaviour::OnDeactivate() {
  TickList::Remove(this);
  SafeCall(this, "OnDisable", [this] { OnDisable(); });
  // Deactivating the object (not disabling the behaviour) ends its routines.
  if (!gameObject()->activeInHierarchy() || IsDestroyPending()) RoutineScheduler::StopAll(this);
}

void Behaviour::OnDetach() {
  TickList::Remove(this);
  RoutineScheduler::StopAll(this);
  // A null name stands for all of this behaviour's invokes.
  InvokeScheduler::Cancel(this, nullptr);
  SafeCall(this, "OnDestroy", [this] { OnDestroy(); });
}

RoutineHandle Behaviour::StartRoutine(Routine routine) {
  if (!gameObject()->activeInHierarchy() || IsDestroyPending()) {
    Log::Warning("Routine couldn't be started because the game object '" + name() + "' is inactive");
    return {};
  }
  return RoutineScheduler::Start(this, std::move(routine));
}

void Behaviour::StopRoutine(const RoutineHandle& handle) { RoutineScheduler::Stop(handle); }
void Behaviour::StopAllRoutines() { RoutineScheduler::StopAll(this); }

void Behaviour::Invoke(const std::string& n, float delay, std::function<void()> fn) {
  InvokeScheduler::Add(this, n, delay, -1.f, std::move(fn));
}
void Behaviour::InvokeRepeating(const std::string& n, float delay, float interval, std::function<void()> fn) {
  // Invoke passes a negative interval for a single call, so one given here is raised to 0 to keep
  // the two apart.
  InvokeScheduler::Add(this, n, delay, interval < 0 ? 0.f : interval, std::move(fn));
}
void Behaviour::CancelInvoke(const std::string& n) { InvokeScheduler::Cancel(this, &n); }
void Behaviour::CancelInvoke() { InvokeScheduler::Cancel(this, nullptr); }
bool Behaviour::IsInvoking(const std::string& n) const { return InvokeScheduler::IsInvoking(this, &n); }
bool Behaviour::IsInvoking() const { return InvokeScheduler::IsInvoking(this, nullptr); }

void Behaviour::AddMessage(const std::string& message, std::function<void(const std::string&)> handler) {
  messages_[message] = std::move(handler);
}

bool Behaviour::HandleMessage(const std::string& message, const std::string& arg) {
  auto it = messages_.find(message);
  if (it == messages_.end()) return false;
  // Copied because the handler may replace its own entry through AddMessage, which would destroy
  // the function while it runs.
  auto fn = it->second;
  SafeCall(this, message.c_str(), [&] { fn(arg); });
  // True means a handler was found, even if it threw.
  return true;
}

}  // namespace engine
