#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Transform;
}  // namespace engine

// The race's progress bar: one mark per runner along the track's depth; a
// mark never moves back.
class CharactersInGameLadderBar : public engine::Behaviour {
 public:
  float barStartPosition = -300.f;
  float barEndPosition = 300.f;
  std::vector<engine::Ref<engine::Image>> spritesCircle;
  std::vector<engine::Ref<engine::Image>> spritesBar;
  float endMargin = 10.f;

  std::vector<engine::Ref<engine::Transform>> characters;
  std::vector<float> charactersCirclePos;
  std::vector<bool> first;
  float startPosition = 0.f;
  float endPosition = 0.f;

  // Takes the runners (when none are set), their colours and the track's
  // start and finish depth, and shows the bar.
  void GameStart();
  // Places runner i's mark for depth z.
  void UpdateRunner(int i, float z);
  // Runners that have a circle and a bar image to show them.
  int ShownRunners() const;

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  engine::EventToken playable_;
};
