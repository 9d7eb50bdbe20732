#pragma once
#include <string>
#include <variant>
#include <vector>

#include "engine/animation/AnimatorStateInfo.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

namespace Kvh::Controllers::Playables {

// A runner's animation: callers name an animator parameter and a value; the
// controller sets it with the kind its table gives that name and switches on
// the objects and effects listed with it (switching off those of the
// previous call). The animator is the skin model's, set when the skin is ready.
class AnimationController : public engine::Behaviour {
 public:
  enum class ParameterType { Trigger = 0, Integer = 1, Float = 2, None = 3, Bool = 4 };
  // The value of a call: none, or an int, float or bool.
  using Value = std::variant<std::monostate, int, float, bool>;

  struct AnimationInfoHolder {
    ParameterType parameterType = ParameterType::None;
    std::string parameter;
    std::vector<engine::Ref<engine::GameObject>> toActivate;
    std::vector<engine::Ref<engine::GameObject>> toPlay;  // each carries an IEffect
  };

  engine::Ref<engine::Animator> animator;
  std::vector<AnimationInfoHolder> animationInfoHolders;
  AnimationInfoHolder active;
  int baseLayerIndex = 0;
  engine::Event<std::string> OnAnimationEnd;
  engine::Event<std::string> OnAnimationStart;

  void SetAnimator(engine::Animator* a);
  bool hasAnimator() const { return static_cast<bool>(animator); }

  // Switches the previous holder off, then sets the parameter as its table
  // entry says; a name missing from the table sets nothing.
  void CallAnimation(const std::string& parameter, Value value = {});
  // Sets a float parameter directly, without the table.
  void UpdateParamater(const std::string& name, float value);
  // Sets an integer, float or bool parameter directly.
  void ChangeParameterOnAnimator(const std::string& name, ParameterType type, Value value);

  engine::AnimatorStateInfo CurrentStateInfo() const;
  bool IsInTransition() const;

  void NotifyAnimationEnd(const std::string& stateName) { OnAnimationEnd(stateName); }
  void NotifyAnimationStart(const std::string& stateName) { OnAnimationStart(stateName); }

 private:
  void Trigger(const AnimationInfoHolder& holder, const Value& value);
  static void SwitchOn(const AnimationInfoHolder& holder);
  static void SwitchOff(const AnimationInfoHolder& holder);
};

}  // namespace Kvh::Controllers::Playables
