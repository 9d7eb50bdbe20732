#pragma once
#include <memory>

#include "engine/tween/TweenControls.h"

namespace engine {

// A handle to one tween (or to a sequence, seen as a tween). Copies share the
// tween; the handle keeps no object alive and reads inactive once the tween
// was killed or finished with auto-kill on.
class TweenHandle : public TweenControls<TweenHandle> {
 public:
  TweenHandle() = default;
  explicit TweenHandle(std::shared_ptr<detail::TweenCore> core) : TweenControls(std::move(core)) {}
};

}  // namespace engine
