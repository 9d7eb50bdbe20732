#pragma once
#include <functional>
#include <map>
#include <string>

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
  int tickSlot_ = -1;
  std::map<std::string, std::function<void(const std::string&)>> messages_;
};

// Runs a hook, logging an exception with the object's name instead of letting
// it end the frame.
void SafeCall(const Object* obj, const char* hook, const std::function<void()>& fn);

}  // namespace engine
