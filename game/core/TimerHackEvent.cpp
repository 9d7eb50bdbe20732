/*
 * Forwards a value to Timer's subscribers; with none, the call does nothing.
 */
#include "game/core/TimerHackEvent.h"

void TimerHackEvent::Invoke(int i) {
  if (Timer.HasSubscribers()) Timer(i);
}
