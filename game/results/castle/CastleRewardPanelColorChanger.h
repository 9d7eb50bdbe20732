#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

// Tints the castle reward panel by the number of completed worlds.
class CastleRewardPanelColorChanger : public engine::Behaviour {
 public:
  // One colour per world.
  std::vector<engine::Color> colors;
  std::vector<engine::Ref<engine::Image>> castleImages;
  std::vector<engine::Ref<engine::Text>> texts;

  // The colour index for a completed-castle count: worlds done, 1..16, less one.
  static int ColorIndex(int completedCastles);

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void Tint(bool);
  bool subscribed_ = false;
};
