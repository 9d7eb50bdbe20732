#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {

namespace detail {
struct RoutineState {
  Ref<Behaviour> owner;
  const Behaviour* ownerKey = nullptr;
  Routine::Handle top;
  std::coroutine_handle<> current;
  WaitRequest wait;
  int suspendFrame = 0;
  bool running = false;
  bool stopped = false;
  bool done = false;
  ~RoutineState();
};
}  // namespace detail

enum class RoutinePhase { Fixed, Update, EndOfFrame };

// Every started routine, in start order; resumed in that order.
class RoutineScheduler {
 public:
  static RoutineHandle Start(Behaviour* owner, Routine r);
  static void Stop(const RoutineHandle& h);
  static void StopAll(const Behaviour* owner);
  // Resumes the routines whose wait is over at this point of the frame.
  // Routines started during the pass are first checked on the next one.
  static void Resume(RoutinePhase phase);
  static size_t Count();
  static void Clear();

 private:
  static void Run(const std::shared_ptr<detail::RoutineState>& s);
  static void Finish(detail::RoutineState& s);
};

}  // namespace engine
