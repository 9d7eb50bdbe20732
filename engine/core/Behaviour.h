#pragma once
#include <exception>
#include <functional>
#include <map>
#include <string>
#include <type_traits>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"

namespace engine {

class Collider;
struct Collision;
struct ControllerColliderHit;

// A component with game logic. The engine calls its hooks:
//   Awake once when its object first becomes active; OnEnable / OnDisable when
//   it becomes (in)active and enabled; Start before its first Update; Update,
//   FixedUpdate and LateUpdate while active and enabled; OnDestroy when freed.
// Only active, enabled behaviours are on the frame's tick list.
class Behaviour : public Component {
 public:
  ~Behaviour() override;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void FixedUpdate() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerStay(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}
  virtual void OnCollisionEnter(Collision& /*c*/) {}
  virtual void OnCollisionStay(Collision& /*c*/) {}
  virtual void OnCollisionExit(Collision& /*c*/) {}
  virtual void OnControllerColliderHit(ControllerColliderHit& /*hit*/) {}

  // Routines: run at once up to the first wait; stop when the object is
  // deactivated or destroyed (not when the behaviour is merely disabled).
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(const RoutineHandle& handle);
  void StopAllRoutines();

  // Named delayed calls in game time; they keep running while the object is
  // inactive and stop when it is destroyed.
  void Invoke(const std::string& name, float delay, std::function<void()> fn);
  void InvokeRepeating(const std::string& name, float delay, float interval, std::function<void()> fn);
  void CancelInvoke(const std::string& name);
  void CancelInvoke();
  bool IsInvoking(const std::string& name) const;
  bool IsInvoking() const;

  // Handlers reached by name through GameObject::SendMessage (animation events).
  void AddMessage(const std::string& message, std::function<void(const std::string&)> handler);
  bool HandleMessage(const std::string& message, const std::string& arg);

  bool started() const { return started_; }

 protected:
  void OnAttach() override;
  void OnActivate() override;
  void OnDeactivate() override;
  void OnDetach() override;

 private:
  friend class TickList;
  bool started_ = false;
  bool startQueued_ = false;
  bool ticking_ = false;
  unsigned tickGeneration_ = 0;
  int tickSlot_[3] = {-1, -1, -1};  // per frame pass the type overrides
  std::map<std::string, std::function<void(const std::string&)>> messages_;
};

namespace detail {
void LogHookException(const Object* obj, const char* hook, const std::exception* e);

// Whether T (or a class between it and Behaviour) declares the hook. An
// inaccessible or overloaded name counts as overridden.
#define FEN_OVERRIDES(fn)                                                       \
  [] {                                                                          \
    if constexpr (requires { &T::fn; })                                         \
      return !std::is_same_v<decltype(&T::fn), decltype(&Behaviour::fn)>;      \
    else                                                                        \
      return true;                                                              \
  }()
template <class T>
constexpr hooks::Mask HooksOf() {
  hooks::Mask m = hooks::kBehaviour;
  if (FEN_OVERRIDES(FixedUpdate)) m |= hooks::kFixedUpdate;
  if (FEN_OVERRIDES(Update)) m |= hooks::kUpdate;
  if (FEN_OVERRIDES(LateUpdate)) m |= hooks::kLateUpdate;
  if (FEN_OVERRIDES(OnTriggerEnter)) m |= hooks::kTriggerEnter;
  if (FEN_OVERRIDES(OnTriggerStay)) m |= hooks::kTriggerStay;
  if (FEN_OVERRIDES(OnTriggerExit)) m |= hooks::kTriggerExit;
  if (FEN_OVERRIDES(OnCollisionEnter)) m |= hooks::kCollisionEnter;
  if (FEN_OVERRIDES(OnCollisionStay)) m |= hooks::kCollisionStay;
  if (FEN_OVERRIDES(OnCollisionExit)) m |= hooks::kCollisionExit;
  if (FEN_OVERRIDES(OnControllerColliderHit)) m |= hooks::kControllerHit;
  return m;
}
#undef FEN_OVERRIDES

template <class T>
struct HookMask<T, true> {
  static constexpr hooks::Mask value = HooksOf<T>();
};
}  // namespace detail

// Runs a hook, logging an exception with the object's name instead of letting
// it end the frame.
template <class F>
void SafeCall(const Object* obj, const char* hook, F&& fn) {
  try {
    fn();
  } catch (const std::exception& e) {
    detail::LogHookException(obj, hook, &e);
  } catch (...) {
    detail::LogHookException(obj, hook, nullptr);
  }
}

}  // namespace engine
