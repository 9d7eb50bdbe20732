/*
 * Runs a controller's layers as state machines and sends the clip events of the states they play.
 * SetRuntimeAnimatorController and Rebind build params_ and layers_ from the shared controller,
 * and Update then steps each layer through Advance, ConditionsHold and StartTransition. Event
 * handlers can call back into this object, so epoch_ is compared after each advance to notice that
 * the playing states were replaced. Parameters are shared by all layers, which are processed in
 * index order.
 */
#include "engine/animation/Animator.h"

#include <algorithm>

#include "engine/animation/AnimationSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"

namespace engine {
namespace {
const char* TypeName(AnimatorControllerParameterType t) {
  switch (t) {
    case AnimatorControllerParameterType::Float: return "float";
    case AnimatorControllerParameterType::Int: return "int";
    case AnimatorControllerParameterType::Bool: return "bool";
    case AnimatorControllerParameterType::Trigger: return "trigger";
  }
  return "?";
}

// One table for all animators, filled by StringToHash. The id setters need it to get back to a
// name.
std::map<int, std::string>& Hashes() {
  static std::map<int, std::string> m;
  return m;
}
}  // namespace

// Records the name as well as hashing it, so an id works in the setters only after its name has
// been through here. The unsigned hash is cast to int, so ids may be negative.
int Animator::StringToHash(const std::string& name) {
  uint32_t h = 2166136261u;  // FNV-1a
  for (unsigned char c : name) {
    h ^= c;
    h *= 16777619u;
  }
  const int id = static_cast<int>(h);
  Hashes().emplace(id, name);
  return id;
}

namespace {
// Logs on every call with an unknown id, unlike Warn, which logs once.
const std::string* NameOf(int id) {
  auto it = Hashes().find(id);
  if (it != Hashes().end()) return &it->second;
  Log::Warning("Animator: unknown parameter id " + std::to_string(id));
  return nullptr;
}
}  // namespace

// The id overloads look up the name and forward to the string versions, which check that the
// parameter exists and has the right type.
void Animator::SetTrigger(int id) {
  if (auto* n = NameOf(id)) SetTrigger(*n);
}
void Animator::SetBool(int id, bool v) {
  if (auto* n = NameOf(id)) SetBool(*n, v);
}
void Animator::SetFloat(int id, float v) {
  if (auto* n = NameOf(id)) SetFloat(*n, v);
}
void Animator::SetInteger(int id, int v) {
  if (auto* n = NameOf(id)) SetInteger(*n, v);
}

void Animator::SetRuntimeAnimatorController(std::shared_ptr<AnimatorController> controller) {
  controller_ = std::move(controller);
  // Problems already reported for the old controller may be reported again for the new one.
  warned_.clear();
  Rebind();
}

// Also drops running transitions, pending triggers and layer weights set by code. Without a
// controller both containers stay empty, so Update and the layer getters have nothing to work on.
void Animator::Rebind() {
  ++epoch_;
  params_.clear();
  layers_.clear();
  if (!controller_) return;
  for (auto& p : controller_->parameters) {
    Value v{p.type, p.defaultFloat, p.defaultInt, p.defaultBool};
    params_[p.name] = v;
  }
  for (auto& l : controller_->layers) {
    Layer layer;
    layer.weight = l.defaultWeight;
    // An empty or unknown default name selects state 0. A layer without states keeps -1, which
    // Update skips.
    if (!l.states.empty()) layer.current.state = l.defaultState.empty() ? 0 : std::max(0, l.FindState(l.defaultState));
    layers_.push_back(layer);
  }
}

// The key joins name and message, so one parameter can be logged once for each kind of problem.
// warned_ is mutable because the const getters end up here too.
void Animator::Warn(const std::string& name, const char* what) const {
  const std::string key = name + "|" + what;
  if (!warned_.insert(key).second) return;
  Log::Warning("Animator on '" + this->name() + "': parameter '" + name + "' " + what);
}

// Shares the lookup of the const overload; casting const away is valid because this object is not
// const here.
Animator::Value* Animator::Param(const std::string& name, AnimatorControllerParameterType type) {
  return const_cast<Value*>(static_cast<const Animator*>(this)->Param(name, type));
}

const Animator::Value* Animator::Param(const std::string& name, AnimatorControllerParameterType type) const {
  auto it = params_.find(name);
  if (it == params_.end()) {
    Warn(name, controller_ ? "does not exist" : "cannot be used: no controller");
    return nullptr;
  }
  // Bool and Trigger both store their value in b but count as different types, so SetBool on a
  // trigger is refused.
  if (it->second.type != type) {
    Warn(name, (std::string("is not a ") + TypeName(type)).c_str());
    return nullptr;
  }
  return &it->second;
}

// The trigger stays set until a transition uses it, ResetTrigger clears it or Rebind restores the
// defaults.
void Animator::SetTrigger(const std::string& name) {
  if (auto* v = Param(name, AnimatorControllerParameterType::Trigger)) v->b = true;
}
void Animator::ResetTrigger(const std::string& name) {
  if (auto* v = Param(name, AnimatorControllerParameterType::Trigger)) v->b = false;
}
void Animator::SetBool(const std::string& name, bool b) {
  if (auto* v = Param(name, AnimatorControllerParameterType::Bool)) v->b = b;
}
bool Animator::GetBool(const std::string& name) const {
  auto* v = Param(name, AnimatorControllerParameterType::Bool);
  return v && v->b;
}
void Animator::SetFloat(const std::string& name, float f) {
  if (auto* v = Param(name, AnimatorControllerParameterType::Float)) v->f = f;
}
float Animator::GetFloat(const std::string& name) const {
  auto* v = Param(name, AnimatorControllerParameterType::Float);
  return v ? v->f : 0.f;
}
void Animator::SetInteger(const std::string& name, int i) {
  if (auto* v = Param(name, AnimatorControllerParameterType::Int)) v->i = i;
}
int Animator::GetInteger(const std::string& name) const {
  auto* v = Param(name, AnimatorControllerParameterType::Int);
  return v ? v->i : 0;
}
bool Animator::HasParameter(const std::string& name) const { return params_.count(name) > 0; }

int Animator::layerCount() const { return static_cast<int>(layers_.size()); }

int Animator::GetLayerIndex(const std::string& layerName) const {
  if (!controller_) return -1;
  for (size_t i = 0; i < controller_->layers.size(); ++i)
    if (controller_->layers[i].name == layerName) return static_cast<int>(i);
  return -1;
}

std::string Animator::GetLayerName(int layer) const {
  if (!controller_ || layer < 0 || layer >= layerCount()) return {};
  return controller_->layers[static_cast<size_t>(layer)].name;
}

float Animator::GetLayerWeight(int layer) const {
  return layer >= 0 && layer < layerCount() ? layers_[static_cast<size_t>(layer)].weight : 0.f;
}
void Animator::SetLayerWeight(int layer, float w) {
  if (layer >= 0 && layer < layerCount()) layers_[static_cast<size_t>(layer)].weight = w;
}

// Null for an index out of range, including the -1 that marks an empty slot.
const AnimatorState* Animator::StateOf(int layer, int state) const {
  if (!controller_ || layer < 0 || layer >= static_cast<int>(controller_->layers.size())) return nullptr;
  auto& states = controller_->layers[static_cast<size_t>(layer)].states;
  if (state < 0 || state >= static_cast<int>(states.size())) return nullptr;
  return &states[static_cast<size_t>(state)];
}

// A missing state or a clip of zero length counts as 1 second, so callers can divide by the
// result.
float Animator::LengthOf(int layer, int state) const {
  const AnimatorState* s = StateOf(layer, state);
  return s && s->clip.length > 0.f ? s->clip.length : 1.f;
}

AnimatorStateInfo Animator::InfoOf(int layer, const Playing& p) const {
  AnimatorStateInfo info;
  const AnimatorState* s = StateOf(layer, p.state);
  if (!s) return info;
  info.name = s->name;
  info.fullPath = GetLayerName(layer) + "." + s->name;
  info.tag = s->tag;
  info.length = LengthOf(layer, p.state);
  // Not wrapped for loops: 3 seconds into a 2 second clip gives 1.5.
  info.normalizedTime = p.time / info.length;
  info.speed = s->speed;
  info.loop = s->clip.isLooping();
  return info;
}

// During a transition this is still the state being left; the destination takes its place once the
// duration has elapsed.
AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
  if (layer < 0 || layer >= layerCount()) return {};
  return InfoOf(layer, layers_[static_cast<size_t>(layer)].current);
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const {
  if (!IsInTransition(layer)) return {};
  return InfoOf(layer, layers_[static_cast<size_t>(layer)].next);
}

bool Animator::IsInTransition(int layer) const {
  return layer >= 0 && layer < layerCount() && layers_[static_cast<size_t>(layer)].next.state >= 0;
}

// On input, layer limits the search, with a negative value meaning all layers; on success, layer
// and index hold the match. For "Base.Run", a layer called "Base" overrides the given layer and
// "Run" is looked up in it. If there is no such layer, the dot is taken as part of the state name.
bool Animator::ResolveState(const std::string& state, int& layer, int& index) const {
  if (!controller_) return false;
  std::string name = state;
  int only = layer;
  if (const size_t dot = state.find('.'); dot != std::string::npos) {
    const int named = GetLayerIndex(state.substr(0, dot));
    if (named >= 0) {
      only = named;
      name = state.substr(dot + 1);
    }
  }
  for (int l = 0; l < layerCount(); ++l) {
    if (only >= 0 && l != only) continue;
    const int i = controller_->layers[static_cast<size_t>(l)].FindState(name);
    if (i >= 0) {
      layer = l;
      index = i;
      return true;
    }
  }
  return false;
}

void Animator::Play(const std::string& state, int layer, float normalizedTime) {
  int l = layer, i = -1;
  if (!ResolveState(state, l, i)) {
    Log::Warning("Animator on '" + name() + "': state '" + state + "' could not be found");
    return;
  }
  ++epoch_;
  Layer& L = layers_[static_cast<size_t>(l)];
  // Any running transition is cancelled, even when the current state is the one asked for and
  // simply goes on.
  L.next = {};
  L.transition = -1;
  if (std::isnan(normalizedTime) && L.current.state == i) return;
  const float t = std::isnan(normalizedTime) ? 0.f : normalizedTime * LengthOf(l, i);
  // Starting partway skips the earlier events: 0.5 of a 2 second clip puts time and cursor at 1,
  // so only events after 1 second fire. A start at 0 uses -1 to include events at time 0.
  L.current = {i, t, t > 0.f ? t : -1.f};
}

void Animator::CrossFadeInFixedTime(const std::string& state, float seconds, int layer, float normalizedTime) {
  int l = layer, i = -1;
  if (!ResolveState(state, l, i)) {
    Log::Warning("Animator on '" + name() + "': state '" + state + "' could not be found");
    return;
  }
  ++epoch_;
  StartTransition(l, -1, i, seconds, normalizedTime);
}

// Replaces a transition that is already running, while current stays as it was. A duration of zero
// or less makes the destination current at once, so no blend is recorded.
void Animator::StartTransition(int layerIndex, int transition, int to, float duration, float offset) {
  Layer& L = layers_[static_cast<size_t>(layerIndex)];
  const float t = offset * LengthOf(layerIndex, to);
  const Playing dest{to, t, t > 0.f ? t : -1.f};
  if (duration <= 0.f) {
    L.current = dest;
    L.next = {};
    L.transition = -1;
    return;
  }
  L.next = dest;
  L.transition = transition;
  L.elapsed = 0.f;
  L.duration = duration;
}

// All conditions must hold, and an empty list holds, which lets a transition depend on its exit
// time alone. A missing parameter or a mode that does not fit its type fails the condition without
// logging. Triggers are only read here; Update clears them once the transition is chosen.
bool Animator::ConditionsHold(const AnimatorStateTransition& t) const {
  for (auto& c : t.conditions) {
    auto it = params_.find(c.parameter);
    if (it == params_.end()) return false;
    const Value& v = it->second;
    const bool numeric = v.type == AnimatorControllerParameterType::Float || v.type == AnimatorControllerParameterType::Int;
    const float x = v.type == AnimatorControllerParameterType::Int ? static_cast<float>(v.i) : v.f;
    switch (c.mode) {
      case AnimatorConditionMode::If: if (numeric || !v.b) return false; break;
      case AnimatorConditionMode::IfNot: if (numeric || v.b) return false; break;
      case AnimatorConditionMode::Greater: if (!numeric || !(x > c.threshold)) return false; break;
      case AnimatorConditionMode::Less: if (!numeric || !(x < c.threshold)) return false; break;
      case AnimatorConditionMode::Equals: if (!numeric || x != c.threshold) return false; break;
      case AnimatorConditionMode::NotEqual: if (!numeric || x == c.threshold) return false; break;
    }
  }
  return true;
}

// before and after are the state's times in seconds around this frame's step, turned into played
// lengths below.
bool Animator::ExitReached(const AnimatorStateTransition& t, int layer, float before, float after) const {
  const AnimatorState* s = StateOf(layer, layers_[static_cast<size_t>(layer)].current.state);
  const float len = LengthOf(layer, layers_[static_cast<size_t>(layer)].current.state);
  const float nb = before / len, na = after / len;
  if (s && s->clip.isLooping() && t.exitTime < 1.f) {
    // Once per loop, when the played fraction passes the exit time.
    const float k = std::floor(na - t.exitTime);
    // k is the last loop in which the exit point was reached. With exit time 0.75 and a step from
    // 1.7 to 1.8 lengths, k is 1 and 1.75 > 1.7, so it counts; in the next step 1.75 is no longer
    // above 1.8.
    return k >= 0.f && k + t.exitTime > nb;
  }
  // From 1 upwards, the exit time of a looping clip is a single point on the whole timeline,
  // passed once rather than in every loop.
  if (s && s->clip.isLooping()) return na >= t.exitTime && nb < t.exitTime;
  // Without looping this stays true after the exit time, so the transition can still start when
  // its conditions come true later.
  return na >= t.exitTime;
}

void Animator::Fire(const AnimationEvent& e) {
  if (e.SendTo(*gameObject())) return;
  // The prefix keeps event entries apart from the parameter warnings in the same set.
  if (warned_.insert("event|" + e.functionName).second)
    Log::Error("AnimationEvent '" + e.functionName + "' on '" + name() + "' has no receiver");
}

void Animator::Advance(int layerIndex, Playing& p, float dt) {
  p.time += dt;
  // A zero or negative step moves the time but fires no events.
  if (dt <= 0.f) return;
  const float from = p.eventCursor, to = p.time;
  // Moved even when events are switched off, so switching them on later does not send the ones
  // passed meanwhile.
  p.eventCursor = to;
  if (!fireEvents) return;
  const AnimatorState* s = StateOf(layerIndex, p.state);
  if (!s) return;
  // Gather first: a handler may change what plays (or free the state).
  std::vector<AnimationEvent> due;
  s->clip.EventsBetween(from, to, [&](const AnimationEvent& e) { due.push_back(e); });
  // p points into layers_, which a handler may clear through Rebind, so it is not touched once
  // events are being sent. The remaining events are dropped if the animator is destroyed, disabled
  // or told to play something else.
  const uint64_t epoch = epoch_;
  Ref<Animator> self(this);
  for (auto& e : due) {
    Fire(e);
    if (!self || epoch_ != epoch || !isActiveAndEnabled()) return;
  }
}

void Animator::Update(float dt) {
  if (!controller_) return;
  auto keep = controller_;  // a handler may swap the controller mid-advance
  Ref<Animator> self(this);
  const float step = dt * speed;
  for (size_t li = 0; li < layers_.size(); ++li) {
    const int l = static_cast<int>(li);
    // Read anew for each layer, so a handler's change ends the work on this layer only and later
    // layers still advance.
    const uint64_t epoch = epoch_;
    if (layers_[li].current.state < 0) continue;

    const float before = layers_[li].current.time;
    Advance(l, layers_[li].current, step);
    if (!self) return;
    // The size is checked as well because a new controller may have fewer layers.
    if (epoch_ != epoch || li >= layers_.size()) continue;

    if (layers_[li].next.state >= 0) {
      Advance(l, layers_[li].next, step);
      if (!self) return;
      if (epoch_ != epoch || li >= layers_.size()) continue;
      Layer& L = layers_[li];
      // The absolute value lets a transition finish even when speed is negative.
      L.elapsed += std::fabs(step);
      if (L.elapsed >= L.duration) {
        // The destination brings its time and event cursor along, so events sent during the blend
        // are not sent again.
        L.current = L.next;
        L.next = {};
        L.transition = -1;
      }
      // While a transition runs, and in the frame it ends, no other is considered for this layer.
      continue;
    }

    const auto& layer = controller_->layers[li];
    const std::string& currentName = layer.states[static_cast<size_t>(layers_[li].current.state)].name;
    const float after = layers_[li].current.time;
    // Any-state transitions first, then the current state's, each in order.
    for (int pass = 0; pass < 2; ++pass) {
      bool started = false;
      for (size_t ti = 0; ti < layer.transitions.size(); ++ti) {
        const auto& t = layer.transitions[ti];
        if (t.fromAnyState() != (pass == 0)) continue;
        if (pass == 1 && t.from != currentName) continue;
        if (pass == 0 && !t.canTransitionToSelf && t.to == currentName) continue;
        // With neither an exit time nor conditions there is nothing to start it, so it is passed
        // over.
        if (!t.hasExitTime && t.conditions.empty()) continue;
        if (t.hasExitTime && !ExitReached(t, l, before, after)) continue;
        if (!ConditionsHold(t)) continue;
        // Cleared only after every condition held, so a transition that fails leaves its triggers
        // set. Later layers share the parameters and no longer see a trigger used here.
        for (auto& c : t.conditions)
          if (auto it = params_.find(c.parameter);
              it != params_.end() && it->second.type == AnimatorControllerParameterType::Trigger)
            it->second.b = false;
        StartTransition(l, static_cast<int>(ti), layer.FindState(t.to), t.duration, t.offset);
        started = true;
        break;
      }
      // A started any-state transition keeps the current state's own transitions from being tried.
      if (started) break;
    }
  }
}

void Animator::OnActivate() {
  AnimationSystem::Add(this);
  // bound_ makes the first activation bind even when state is to be kept; after that,
  // keepAnimatorStateOnDisable lets the layers resume where they stopped.
  if (!bound_ || !keepAnimatorStateOnDisable) Rebind();
  bound_ = true;
}

// States and parameters are left alone here; any reset waits for the next activation.
void Animator::OnDeactivate() { AnimationSystem::Remove(this); }

}  // namespace engine
