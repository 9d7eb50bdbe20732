#pragma once

namespace app {

// The skin progress screen as the player answers it when it offers a full
// character: the setting "autoplay.skinProgress" picks "decline" (the
// default: no-thanks) or "claim" (the claim button, paid by a video or a
// ticket; a claim that pays nothing is declined after a while). Below 100 %
// the screen leads on by itself.
class SkinProgressTaps {
 public:
  // Once per frame while the end screens lead on.
  static void AfterFrame();
};

}  // namespace app
