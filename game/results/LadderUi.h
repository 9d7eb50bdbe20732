#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
class Transform;
}  // namespace engine
namespace Kvh::Controllers::Playables {
class ActionController;
}

// The standings ladder shown when a duel ends: four rows of runner name,
// coins, a place border and a bar, the player's row marked.
class LadderUi : public engine::Behaviour {
 public:
  static constexpr int kRows = 4;
  static constexpr float kPlayerBarScale = 1.25f;

  std::array<engine::Ref<engine::Text>, kRows> characterNameText;
  std::array<engine::Ref<engine::Text>, kRows> coinText;
  std::array<engine::Ref<engine::GameObject>, kRows> placeBorder;
  std::array<engine::Ref<engine::Transform>, kRows> characterBars;
  engine::Ref<engine::GameObject> placeHolder;

  std::vector<engine::Ref<Kvh::Controllers::Playables::ActionController>> characters;
  std::vector<std::string> characterNames;
  int playerPosition = -1;
  bool playerRemoved = false;

  // Fills the rows from the finish order and shows the ladder.
  void GameEnd();
  // The coins row `row` shows, the player standing at `playerPosition`.
  static std::string CoinTextFor(int row, int playerPosition, int levelCash, int level);
};
