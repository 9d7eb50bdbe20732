#pragma once
#include <vector>

#include "engine/assets/AssetHandle.h"
#include "engine/assets/AssetReference.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

class LevelGroupNumber;
class LevelProgressBar;

// The pictures of the current and the next theme and the markers of the
// levels played in the current theme, on the start and result screens.
class LevelImageHandler : public engine::Behaviour {
 public:
  engine::Ref<engine::Image> leftImage, rightImage;
  std::vector<engine::Ref<LevelGroupNumber>> levelGroupNumbers;
  std::vector<engine::Ref<LevelProgressBar>> levelProgressBars;
  // One picture per theme index.
  std::vector<engine::AssetReference> reference;

  // The theme pictures shown for theme t (3 and 6 show the theme before).
  static int LeftTheme(int theme);
  static int RightTheme(int theme);

  void UpdateItems();
  // e is 1 after a win, 0 otherwise.
  void UpdateLevelNumbers(int e);
  void UpdateProgressBars(int e);

 protected:
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void OnLevelFinish(bool won);
  engine::AssetHandle<engine::Sprite> _objOperationLeft, _objOperationRight;
};
