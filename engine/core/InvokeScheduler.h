#pragma once
#include <functional>
#include <string>

namespace engine {

class Behaviour;

// Named delayed and repeating calls in game time. They run while their
// object is inactive and stop when it is destroyed. Calls are made in the
// order they were scheduled; one scheduled during the pass waits for the next.
class InvokeScheduler {
 public:
  static void Add(Behaviour* owner, const std::string& name, float delay, float interval, std::function<void()> fn);
  static void Cancel(const Behaviour* owner, const std::string* name);
  static bool IsInvoking(const Behaviour* owner, const std::string* name);
  static void Run();
  static void Clear();
};

}  // namespace engine
