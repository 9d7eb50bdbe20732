/*
 * Reads an animator controller from JSON, or lets code build one step by step, and looks up its
 * states and parameters by name. FromJson reads the parameters first, then each layer through
 * ReadLayer, and runs Validate last, when every name that a transition or condition may refer to
 * is known. The code-side builders append to the same vectors but do not validate, so their
 * callers have to call Validate themselves.
 */
#include "engine/animation/AnimatorController.h"

namespace engine {
namespace {
// The match is exact, so "float" is rejected. Nothing is returned after Fail, so Fail must not
// return; ParseMode relies on the same.
AnimatorControllerParameterType ParseType(const JsonReader& node) {
  const std::string s = node.As<std::string>();
  if (s == "Float") return AnimatorControllerParameterType::Float;
  if (s == "Int") return AnimatorControllerParameterType::Int;
  if (s == "Bool") return AnimatorControllerParameterType::Bool;
  if (s == "Trigger") return AnimatorControllerParameterType::Trigger;
  node.Fail("unknown parameter type '" + s + "'");
}

AnimatorConditionMode ParseMode(const JsonReader& node) {
  const std::string s = node.As<std::string>();
  if (s == "If") return AnimatorConditionMode::If;
  if (s == "IfNot") return AnimatorConditionMode::IfNot;
  if (s == "Greater") return AnimatorConditionMode::Greater;
  if (s == "Less") return AnimatorConditionMode::Less;
  if (s == "Equals") return AnimatorConditionMode::Equals;
  if (s == "NotEqual") return AnimatorConditionMode::NotEqual;
  node.Fail("unknown condition mode '" + s + "'");
}

// Serves both an entry of "layers" and the root object of a single-layer controller; defaultName
// is used only when "name" is absent.
AnimatorControllerLayer ReadLayer(const JsonReader& r, const std::string& defaultName) {
  AnimatorControllerLayer layer;
  layer.name = r.GetOr("name", defaultName);
  layer.defaultState = r.GetOr<std::string>("defaultState", "");
  layer.defaultWeight = r.GetOr("weight", 1.f);
  for (auto& s : r.Array("states")) {
    AnimatorState st;
    st.name = s.Get<std::string>("name");
    st.tag = s.GetOr<std::string>("tag", "");
    st.speed = s.GetOr("speed", 1.f);
    // Without a "clip" object the state's own node is parsed as the clip, which lets length and
    // events sit directly on the state.
    st.clip = AnimationClip::FromJson(s.Has("clip") ? s.Child("clip") : s);
    if (!s.Has("clip")) {
      st.clip.name = st.name;
      // An absent "loop" leaves the wrap mode that AnimationClip::FromJson chose; only an explicit
      // true or false overrides it.
      if (s.Has("loop")) st.clip.wrapMode = s.Get<bool>("loop") ? WrapMode::Loop : WrapMode::Once;
    }
    layer.states.push_back(std::move(st));
  }
  for (auto& t : r.Array("transitions")) {
    AnimatorStateTransition tr;
    tr.from = t.GetOr<std::string>("from", "");
    tr.to = t.Get<std::string>("to");
    for (auto& c : t.Array("conditions")) {
      AnimatorCondition cond;
      cond.parameter = c.Get<std::string>("parameter");
      // An absent mode keeps the struct's default, If.
      if (c.Has("mode")) cond.mode = ParseMode(c.Child("mode"));
      cond.threshold = c.GetOr("threshold", 0.f);
      tr.conditions.push_back(std::move(cond));
    }
    tr.hasExitTime = t.GetOr("hasExitTime", false);
    tr.exitTime = t.GetOr("exitTime", 1.f);
    tr.duration = t.GetOr("duration", 0.f);
    tr.offset = t.GetOr("offset", 0.f);
    tr.canTransitionToSelf = t.GetOr("canTransitionToSelf", true);
    layer.transitions.push_back(std::move(tr));
  }
  return layer;
}
}  // namespace

// Linear search; with duplicate names the first state wins.
int AnimatorControllerLayer::FindState(const std::string& state) const {
  for (size_t i = 0; i < states.size(); ++i)
    if (states[i].name == state) return static_cast<int>(i);
  return -1;
}

void AnimatorController::FromJson(const JsonReader& r) {
  parameters.clear();
  layers.clear();
  for (auto& p : r.Array("parameters")) {
    AnimatorControllerParameter param;
    param.name = p.Get<std::string>("name");
    param.type = ParseType(p.Child("type"));
    // "default" is read as the parameter's own type into the matching field. A trigger has none,
    // so a "default" given for it is ignored.
    switch (param.type) {
      case AnimatorControllerParameterType::Float: param.defaultFloat = p.GetOr("default", 0.f); break;
      case AnimatorControllerParameterType::Int: param.defaultInt = p.GetOr("default", 0); break;
      case AnimatorControllerParameterType::Bool: param.defaultBool = p.GetOr("default", false); break;
      case AnimatorControllerParameterType::Trigger: break;
    }
    parameters.push_back(std::move(param));
  }
  if (r.Has("layers")) {
    // The name is built before the push, so unnamed layers count from zero: the first is "Layer
    // 0", the third "Layer 2". When "layers" exists, top-level states are not read.
    for (auto& l : r.Array("layers")) layers.push_back(ReadLayer(l, "Layer " + std::to_string(layers.size())));
  } else {
    layers.push_back(ReadLayer(r, "Base Layer"));
  }
  if (const std::string problem = Validate(); !problem.empty()) r.Fail(problem);
}

int AnimatorController::FindParameter(const std::string& parameter) const {
  for (size_t i = 0; i < parameters.size(); ++i)
    if (parameters[i].name == parameter) return static_cast<int>(i);
  return -1;
}

// Stops at the first problem, going layer by layer: default state, then each transition's source,
// target and conditions. Only names are checked, not whether a condition's mode suits its
// parameter's type.
std::string AnimatorController::Validate() const {
  for (auto& l : layers) {
    if (!l.defaultState.empty() && l.FindState(l.defaultState) < 0)
      return "layer '" + l.name + "': default state '" + l.defaultState + "' does not exist";
    for (auto& t : l.transitions) {
      // An any-state source has no state to look up, so an empty or "Any" source passes even if no
      // state has that name.
      if (!t.fromAnyState() && l.FindState(t.from) < 0)
        return "layer '" + l.name + "': transition from unknown state '" + t.from + "'";
      if (l.FindState(t.to) < 0) return "layer '" + l.name + "': transition to unknown state '" + t.to + "'";
      for (auto& c : t.conditions)
        if (FindParameter(c.parameter) < 0)
          return "layer '" + l.name + "': condition on unknown parameter '" + c.parameter + "'";
    }
  }
  return {};
}

AnimatorController& AnimatorController::AddParameter(const std::string& name, AnimatorControllerParameterType type) {
  AnimatorControllerParameter p;
  p.name = name;
  p.type = type;
  parameters.push_back(std::move(p));
  return *this;
}

// The reference points into the layers vector, so adding another layer may invalidate it; finish
// with one layer before adding the next.
AnimatorControllerLayer& AnimatorController::AddLayer(const std::string& name) {
  layers.emplace_back();
  layers.back().name = name;
  return layers.back();
}

AnimatorControllerLayer& AnimatorController::baseLayer() {
  if (layers.empty()) AddLayer("Base Layer");
  return layers.front();
}

}  // namespace engine
