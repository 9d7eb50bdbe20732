#pragma once
#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/core/DataAsset.h"

namespace engine {

enum class AnimatorControllerParameterType { Float, Int, Bool, Trigger };

struct AnimatorControllerParameter {
  std::string name;
  AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
  float defaultFloat = 0.f;
  int defaultInt = 0;
  bool defaultBool = false;
};

enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

// If / IfNot test a bool or trigger; the others compare a float or int
// with the threshold.
struct AnimatorCondition {
  AnimatorConditionMode mode = AnimatorConditionMode::If;
  std::string parameter;
  float threshold = 0.f;
};

// A state plays one clip; its events fire at their clip times.
struct AnimatorState {
  std::string name;
  std::string tag;
  AnimationClip clip;  // clip.length 0 (no clip): the state lasts one second
  float speed = 1.f;
};

// From a state (or from any state, when `from` is empty or "Any") to
// another, when every condition holds and, with an exit time, once the
// source has played that far (normalized time). Duration is in seconds;
// offset is the normalized time the destination starts at. A transition
// with neither conditions nor exit time never fires.
struct AnimatorStateTransition {
  std::string from;
  std::string to;
  std::vector<AnimatorCondition> conditions;
  bool hasExitTime = false;
  float exitTime = 1.f;
  float duration = 0.f;
  float offset = 0.f;
  bool canTransitionToSelf = true;  // any-state transitions only

  bool fromAnyState() const { return from.empty() || from == "Any" || from == "Any State"; }
};

struct AnimatorControllerLayer {
  std::string name = "Base Layer";
  std::string defaultState;  // the first state when empty
  float defaultWeight = 1.f;
  std::vector<AnimatorState> states;
  std::vector<AnimatorStateTransition> transitions;

  int FindState(const std::string& state) const;
};

// A state machine description that content supplies, shared by every
// Animator that uses it.
//
// JSON: {"parameters": [{"name", "type": "Float"|"Int"|"Bool"|"Trigger", "default"}],
//        "layers": [{"name", "defaultState", "weight",
//                    "states": [{"name", "tag", "speed", "length", "loop", "events": [...]}],
//                    "transitions": [{"from", "to", "conditions": [{"parameter", "mode", "threshold"}],
//                                     "hasExitTime", "exitTime", "duration", "offset", "canTransitionToSelf"}]}]}
// A controller with "states" and "transitions" at the top level has one "Base Layer".
struct AnimatorController : DataAsset {
  std::vector<AnimatorControllerParameter> parameters;
  std::vector<AnimatorControllerLayer> layers;

  void FromJson(const JsonReader& r) override;

  // Index of a parameter by name; -1 when absent.
  int FindParameter(const std::string& parameter) const;
  // Checks that every named state and parameter exists; empty when sound,
  // else the first problem.
  std::string Validate() const;

  // Code-side building.
  AnimatorController& AddParameter(const std::string& name, AnimatorControllerParameterType type);
  AnimatorControllerLayer& AddLayer(const std::string& name);
  AnimatorControllerLayer& baseLayer();
};

}  // namespace engine
