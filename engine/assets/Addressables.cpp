/*
 * Queues keyed load and instantiation requests and finishes them on a later frame. Each request
 * becomes a Pending entry in the shared RunState; RunDue, run in the async-completion phase,
 * passes due entries to Finish, which makes the asset or object, records the outcome and completes
 * the operation. CompleteNext and CompleteAll call Finish directly, so they ignore both the hold
 * and the due frame. Release undoes a finished load, or marks an unfinished one so that Finish
 * makes nothing.
 */
#include "engine/assets/Addressables.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/RunReset.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {
constexpr const char* kSystem = "engine.addressables";

// Factories are keyed by name alone, so a key has one type at a time; the type is kept to detect a
// request for another.
struct FactoryEntry {
  std::type_index type;
  std::function<std::shared_ptr<void>()> make;
};

// refs counts the unreleased successful loads sharing the asset; the entry is erased when it
// reaches zero.
struct CacheEntry {
  std::shared_ptr<void> asset;
  int refs = 0;
};
}  // namespace

struct Addressables::Pending {
  std::shared_ptr<AddressableOperation> op;
  int dueFrame = 0;
  std::function<Outcome()> resolve;  // asset loads
  // Instance loads.
  Ref<Transform> parent;
  // Tells "no parent was asked for" from "the parent has since been destroyed", as the Ref is null
  // in both cases.
  bool hasParent = false;
  std::optional<glm::vec3> position;
  std::optional<glm::quat> rotation;
};

// Per engine run, as are the factories.
struct Addressables::RunState {
  std::deque<Pending> pending;
  std::map<std::pair<std::string, std::type_index>, CacheEntry> cache;
  // Weak, so the list does not keep operations alive; ReleaseInstance prunes dead entries.
  std::vector<std::weak_ptr<AddressableOperation>> instances;
  std::map<std::string, std::string> failures;
  bool hold = false;
  int latency = 1;
};

Addressables::RunState& Addressables::S() {
  static RunState s;
  return s;
}

namespace {
std::map<std::string, FactoryEntry>& Factories() {
  static std::map<std::string, FactoryEntry> f;
  return f;
}

// Also when no load ran: holds, latencies and failures set for a run end with it.
const RunReset kReset{"engine.addressables", [] {
  Addressables::Reset();
  // Reset leaves factories alone, so they are cleared separately here.
  Factories().clear();
}};

void LogFailure(const std::string& why) { Log::Error("Addressables: " + why); }
}  // namespace

std::string Addressables::Describe(std::type_index type) {
  int status = 0;
  char* name = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string out = status == 0 && name ? name : type.name();
  // __cxa_demangle returns a malloc'ed buffer, which is freed only after the name was copied. On
  // failure it is null, which free accepts.
  std::free(name);
  return out;
}

void Addressables::RegisterFactory(const std::string& key, std::type_index type,
                                   std::function<std::shared_ptr<void>()> make) {
  // A later registration replaces the earlier one, whatever its type. An asset already cached
  // under the key is still shared until its last release.
  Factories().insert_or_assign(key, FactoryEntry{type, std::move(make)});
}

void Addressables::Unregister(const std::string& key) { Factories().erase(key); }

int Addressables::FromFactory(const std::string& key, std::type_index type, Outcome& out) {
  auto it = Factories().find(key);
  if (it == Factories().end()) return 0;
  if (it->second.type != type) {
    out.error = "key '" + key + "' holds a " + Describe(it->second.type) + ", not a " + Describe(type);
    return -1;
  }
  // A factory that makes nothing still returns 1, with an error set, so Resolve stops there and
  // does not go on to look in resources.
  out.asset = it->second.make ? it->second.make() : nullptr;
  if (!out.asset) out.error = "the factory for key '" + key + "' made nothing";
  return 1;
}

void Addressables::FinishAsset(Pending& p, AsyncStatus& status, std::string& error) {
  auto& op = *p.op;
  auto& cache = S().cache;
  // The type is part of the cache key, so loads of one name as two types are counted apart.
  const auto cacheKey = std::make_pair(op.key(), op.type());
  if (auto c = cache.find(cacheKey); c != cache.end()) {
    // A hit skips the resolver. Two loads of one key and type leave refs at 2, and the asset
    // leaves the cache on the second release.
    c->second.refs++;
    op.asset_ = c->second.asset;
    return;
  }
  Outcome out = p.resolve ? p.resolve() : Outcome{};
  if (!out.asset) {
    status = AsyncStatus::Failed;
    error = out.error;
    return;
  }
  // The cache takes its copy before the next line moves the pointer into the operation.
  cache[cacheKey] = CacheEntry{out.asset, 1};
  op.asset_ = std::move(out.asset);
}

void Addressables::FinishInstance(Pending& p, AsyncStatus& status, std::string& error) {
  auto& op = *p.op;
  // The template is looked up at completion, so it may be registered after the request was made.
  const Template t = Template::Find(op.key());
  if (!t) {
    status = AsyncStatus::Failed;
    error = "no template at key '" + op.key() + "'";
    return;
  }
  // A parent already marked for destruction counts as gone, even though its Ref is still set.
  if (p.hasParent && (!p.parent || p.parent->IsDestroyPending())) {
    status = AsyncStatus::Failed;
    error = "the parent for '" + op.key() + "' was destroyed before it loaded";
    return;
  }
  Transform* parent = p.parent.get();
  GameObject* g = p.position ? Instantiate(t, *p.position, p.rotation.value_or(glm::quat(1, 0, 0, 0)), parent)
                             : Instantiate(t, parent);
  if (!g) {
    status = AsyncStatus::Failed;
    error = "the template at key '" + op.key() + "' made nothing";
    return;
  }
  op.instance_ = g;
  S().instances.push_back(p.op);
}

// Takes the entry by value, already out of the queue, so the operation stays alive through its
// callbacks even if every handle is dropped.
void Addressables::Finish(Pending p) {
  auto& op = *p.op;
  if (op.isDone()) return;
  if (op.released()) {
    // Cancelled: nothing is made and nobody is told.
    op.completed.Clear();
    op.Complete();
    return;
  }
  AsyncStatus status = AsyncStatus::Succeeded;
  std::string error;
  // A forced failure is checked before the cache, so it also hits keys that are already loaded,
  // and it adds no reference.
  if (auto f = S().failures.find(op.key()); f != S().failures.end()) {
    status = AsyncStatus::Failed;
    error = f->second;
  } else if (op.kind() == AddressableOperation::Kind::Asset) {
    FinishAsset(p, status, error);
  } else {
    FinishInstance(p, status, error);
  }
  if (status == AsyncStatus::Failed) LogFailure(error);
  // Status and error are set before Complete, so whoever is told of the completion reads the final
  // outcome.
  op.status_ = status;
  op.error_ = std::move(error);
  op.Complete();
}

void Addressables::RunDue() {
  auto& s = S();
  if (s.hold) return;
  // Loads asked for by completion callbacks are due on a later frame.
  std::vector<Pending> due;
  // Due entries are moved out first because a callback may append to the queue, which would
  // invalidate the iterator. Once moved, they no longer show in PendingCount or CompleteNext.
  for (auto it = s.pending.begin(); it != s.pending.end();) {
    if (it->dueFrame <= Time::frameCount()) {
      due.push_back(std::move(*it));
      it = s.pending.erase(it);
    } else {
      ++it;
    }
  }
  for (auto& p : due) Finish(std::move(p));
}

void Addressables::EnsureSystem() {
  if (Application::HasSystem(kSystem)) return;
  Application::AddSystem(FramePhase::AsyncCompletion, kSystem, [] { RunDue(); });
}

std::shared_ptr<AddressableOperation> Addressables::Enqueue(const std::string& key, std::type_index type,
                                                            std::function<Outcome()> resolve) {
  EnsureSystem();
  auto op = std::make_shared<AddressableOperation>(key, AddressableOperation::Kind::Asset, type);
  Pending p;
  p.op = op;
  // Fixed at request time: on frame 100 with latency 3 the load is due on frame 103, and a later
  // SetLatencyFrames does not move it.
  p.dueFrame = Time::frameCount() + S().latency;
  p.resolve = std::move(resolve);
  S().pending.push_back(std::move(p));
  return op;
}

std::shared_ptr<AddressableOperation> Addressables::EnqueueInstance(const std::string& key, Transform* parent,
                                                                    const glm::vec3* position,
                                                                    const glm::quat* rotation) {
  EnsureSystem();
  auto op = std::make_shared<AddressableOperation>(key, AddressableOperation::Kind::Instance, typeid(GameObject));
  Pending p;
  p.op = op;
  p.dueFrame = Time::frameCount() + S().latency;
  p.hasParent = parent != nullptr;
  p.parent = parent;
  // Position and rotation are copied because the pointers refer to the caller's arguments, which
  // may be gone by completion.
  if (position) p.position = *position;
  if (rotation) p.rotation = *rotation;
  S().pending.push_back(std::move(p));
  return op;
}

InstanceHandle Addressables::InstantiateAsync(const std::string& key, Transform* parent) {
  return InstanceHandle(EnqueueInstance(key, parent, nullptr, nullptr));
}

InstanceHandle Addressables::InstantiateAsync(const std::string& key, const glm::vec3& position,
                                              const glm::quat& rotation, Transform* parent) {
  return InstanceHandle(EnqueueInstance(key, parent, &position, &rotation));
}

void Addressables::Release(const AddressableHandle& handle) {
  auto op = handle.operation();
  if (!op || op->released()) {
    Log::Warning("Addressables: released a handle that is not valid");
    return;
  }
  // The mark sits on the shared operation, so releasing a second copy of the handle only warns and
  // cannot lower the count twice. An unfinished load stays queued, and counted as pending, until
  // Finish drops it.
  op->released_ = true;
  op->completed.Clear();
  for (auto& [id, live] : op->late_) *live = false;
  op->late_.clear();
  if (op->isDone() && op->status() == AsyncStatus::Succeeded) {
    if (op->kind() == AddressableOperation::Kind::Asset) {
      auto& cache = S().cache;
      // The count is lowered only if the entry is found; after a Reset there may be none.
      if (auto c = cache.find({op->key(), op->type()}); c != cache.end() && --c->second.refs <= 0) cache.erase(c);
    } else if (GameObject* g = op->instance()) {
      Destroy(g);
    }
  }
  op->asset_.reset();
}

bool Addressables::ReleaseInstance(const InstanceHandle& handle) {
  // When there is no object yet, the handle is left unreleased; use Release to cancel a load.
  if (!handle.IsValid() || !handle.Result()) return false;
  Release(handle);
  return true;
}

bool Addressables::ReleaseInstance(GameObject* instance) {
  if (!instance) return false;
  auto& list = S().instances;
  std::erase_if(list, [](const auto& w) {
    auto op = w.lock();
    return !op || op->released() || !op->instance();
  });
  for (auto& w : list) {
    auto op = w.lock();
    if (op && op->instance() == instance) {
      // A new handle on the same operation goes through Release, so all existing copies become
      // invalid too.
      Release(InstanceHandle(op));
      return true;
    }
  }
  return false;
}

// Reads only the asset cache: two loads as one type and one as another give 3, while
// instantiations and pending loads add nothing.
int Addressables::RefCount(const std::string& key) {
  int n = 0;
  for (auto& [k, entry] : S().cache)
    if (k.first == key) n += entry.refs;
  return n;
}

void Addressables::HoldCompletions(bool hold) {
  EnsureSystem();
  // Due frames keep passing during a hold, so overdue loads all finish at the first RunDue after
  // it is lifted.
  S().hold = hold;
}

bool Addressables::CompleteNext(const std::string& key) {
  auto& pending = S().pending;
  auto it = std::find_if(pending.begin(), pending.end(), [&](const Pending& p) { return p.op->key() == key; });
  if (it == pending.end()) return false;
  Pending p = std::move(*it);
  pending.erase(it);
  Finish(std::move(p));
  return true;
}

int Addressables::CompleteAll() {
  int n = 0;
  // The queue is checked afresh each round, so loads requested by callbacks along the way are
  // finished and counted too.
  while (!S().pending.empty()) {
    Pending p = std::move(S().pending.front());
    S().pending.pop_front();
    Finish(std::move(p));
    ++n;
  }
  return n;
}

int Addressables::PendingCount(const std::string& key) {
  if (key.empty()) return static_cast<int>(S().pending.size());
  return static_cast<int>(std::count_if(S().pending.begin(), S().pending.end(),
                                        [&](const Pending& p) { return p.op->key() == key; }));
}

void Addressables::SetLatencyFrames(int frames) {
  EnsureSystem();
  // Zero or a negative number becomes 1, which keeps a load from being due on the frame that
  // requested it.
  S().latency = std::max(frames, 1);
}

void Addressables::SetFailure(const std::string& key, const std::string& message) {
  EnsureSystem();
  // Looked up at completion, so it also affects loads already queued.
  S().failures[key] = message;
}

void Addressables::ClearFailures() { S().failures.clear(); }

void Addressables::Reset() {
  // The queue is moved out before the state is replaced, so the operations survive to be completed
  // below. They end done but with status None, and so without a result.
  auto old = std::move(S().pending);
  S() = RunState{};
  // Unfinished loads end without callbacks: their requesters are gone.
  for (auto& p : old) {
    p.op->completed.Clear();
    p.op->Complete();
  }
}

}  // namespace engine
