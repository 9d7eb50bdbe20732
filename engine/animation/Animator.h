#pragma once
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorStateInfo.h"
#include "engine/core/Component.h"

namespace engine {

enum class AnimatorUpdateMode { Normal, UnscaledTime };

// Runs an AnimatorController's state machine for one object: parameters by
// name, one current state per layer, timed transitions, and the clip events
// of the states it plays, sent to the object's behaviours. It advances once
// per frame after Update (game time, or unscaled time), so parameters set in
// Update are seen the same frame. Each frame: the playing states advance and
// fire their events, a running transition may finish, then at most one new
// transition per layer may start (triggers it used are consumed).
// Becoming active resets states and parameters (Rebind) unless
// keepAnimatorStateOnDisable is set.
class Animator : public Component {
 public:
  float speed = 1.f;
  AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;
  bool keepAnimatorStateOnDisable = false;
  bool fireEvents = true;

  std::shared_ptr<AnimatorController> runtimeAnimatorController() const { return controller_; }
  // Swaps the controller and rebinds.
  void SetRuntimeAnimatorController(std::shared_ptr<AnimatorController> controller);

  // Parameters. Unknown names or the wrong type are logged (once per name)
  // and ignored; getters then give 0 / false.
  void SetTrigger(const std::string& name);
  void ResetTrigger(const std::string& name);
  void SetBool(const std::string& name, bool v);
  bool GetBool(const std::string& name) const;
  void SetFloat(const std::string& name, float v);
  float GetFloat(const std::string& name) const;
  void SetInteger(const std::string& name, int v);
  int GetInteger(const std::string& name) const;
  bool HasParameter(const std::string& name) const;

  // The same by id.
  static int StringToHash(const std::string& name);
  void SetTrigger(int id);
  void SetBool(int id, bool v);
  void SetFloat(int id, float v);
  void SetInteger(int id, int v);

  int layerCount() const;
  int GetLayerIndex(const std::string& layerName) const;
  std::string GetLayerName(int layer) const;
  float GetLayerWeight(int layer) const;
  void SetLayerWeight(int layer, float w);

  AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
  AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const;
  bool IsInTransition(int layer) const;

  static constexpr float kKeepTime = std::numeric_limits<float>::quiet_NaN();
  // Jumps to a state ("State" or "Layer.State") now. Without a time, a state
  // that is already playing goes on; otherwise it starts at normalizedTime.
  // layer -1: the first layer that has the state.
  void Play(const std::string& state, int layer = -1, float normalizedTime = kKeepTime);
  // Blends into a state over `seconds`.
  void CrossFadeInFixedTime(const std::string& state, float seconds, int layer = -1, float normalizedTime = 0.f);

  // Back to the default states and parameter values.
  void Rebind();
  // Advances by dt seconds (the frame loop does this with the frame delta).
  void Update(float dt);

 protected:
  void OnActivate() override;
  void OnDeactivate() override;

 private:
  struct Value {
    AnimatorControllerParameterType type;
    float f = 0.f;
    int i = 0;
    bool b = false;
  };
  struct Playing {
    int state = -1;
    float time = 0.f;         // seconds into the state
    float eventCursor = -1.f; // events up to this time have fired
  };
  struct Layer {
    Playing current;
    Playing next;
    int transition = -1;
    float elapsed = 0.f;
    float duration = 0.f;
    float weight = 1.f;
  };

  const AnimatorState* StateOf(int layer, int state) const;
  float LengthOf(int layer, int state) const;
  AnimatorStateInfo InfoOf(int layer, const Playing& p) const;
  Value* Param(const std::string& name, AnimatorControllerParameterType type);
  const Value* Param(const std::string& name, AnimatorControllerParameterType type) const;
  void Warn(const std::string& name, const char* what) const;
  bool ConditionsHold(const AnimatorStateTransition& t) const;
  bool ExitReached(const AnimatorStateTransition& t, int layer, float before, float after) const;
  void Advance(int layerIndex, Playing& p, float dt);
  void StartTransition(int layerIndex, int transition, int to, float duration, float offset);
  bool ResolveState(const std::string& state, int& layer, int& index) const;
  void Fire(const AnimationEvent& e);

  std::shared_ptr<AnimatorController> controller_;
  std::map<std::string, Value, std::less<>> params_;
  std::vector<Layer> layers_;
  mutable std::set<std::string> warned_;
  bool bound_ = false;
  // Bumped by anything that replaces what plays (Play, Rebind, a new
  // controller), so an event handler's change ends the current advance.
  uint64_t epoch_ = 0;
};

}  // namespace engine
