#pragma once
#include <functional>

#include "engine/core/Event.h"
#include "engine/core/RunReset.h"

// A channel for "not enough tickets" carrying what to do next.
class OnNotEnoughtTicketEventChannel {
 public:
  using Callback = std::function<void()>;
  static inline engine::Event<Callback> OnNotEnoughtTicket;

  static engine::EventToken Subscribe(std::function<void(Callback)> handler) {
    return OnNotEnoughtTicket.Add(std::move(handler));
  }
  static void Unsubscribe(engine::EventToken token) { OnNotEnoughtTicket.Remove(token); }
  static void InvokeEvent(Callback callback) { OnNotEnoughtTicket(std::move(callback)); }

 private:
  // Class-wide state ends with the engine run.
  static inline const engine::RunReset reset_{"game.OnNotEnoughtTicketEventChannel",
                                              [] { OnNotEnoughtTicket.Clear(); }};
};
