/*
 * Shows a pair of theme pictures and the progress within a group of three levels. Start loads the
 * pictures and draws the saved progress; a finished level redraws only dots and bars, with one
 * extra for a win. Both only ever set entries to played, so nothing here turns one back. The
 * picture handles are kept in members until OnDestroy releases them.
 */
#include "game/ui/LevelImageHandler.h"

#include <algorithm>

#include "engine/assets/Addressables.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "game/core/SaveSystem.h"
#include "game/results/WinLoseController.h"
#include "game/ui/LevelGroupNumber.h"
#include "game/ui/LevelProgressBar.h"

namespace {
using Kvh::Controllers::UI::WinLoseController;
using Kvh::Save::SaveSystem;
constexpr int kLastTheme = 8;
}  // namespace

// Themes divisible by 3 step back one to join the pair before them: 2 and 3 both give 2, while 4
// gives 4. Theme 0 stays 0.
int LevelImageHandler::LeftTheme(int theme) { return theme > 0 && theme % 3 == 0 ? theme - 1 : theme; }
int LevelImageHandler::RightTheme(int theme) {
  const int left = LeftTheme(theme);
  // The right picture follows the left, so theme 3 shows 2 and 3; after theme 8 it wraps to 0.
  return left == kLastTheme ? 0 : left + 1;
}

void LevelImageHandler::OnEnable() { WinLoseController::OnLevelFinish.Add(this, &LevelImageHandler::OnLevelFinish); }
void LevelImageHandler::OnDisable() { WinLoseController::OnLevelFinish.Remove(this, &LevelImageHandler::OnLevelFinish); }

void LevelImageHandler::Start() {
  UpdateItems();
  UpdateLevelNumbers(0);
  UpdateProgressBars(0);
}

void LevelImageHandler::OnDestroy() {
  // A slot stays invalid when its picture was not loaded, and only valid handles are released.
  if (_objOperationLeft.IsValid()) engine::Addressables::Release(_objOperationLeft);
  if (_objOperationRight.IsValid()) engine::Addressables::Release(_objOperationRight);
}

void LevelImageHandler::OnLevelFinish(bool won) {
  UpdateLevelNumbers(won ? 1 : 0);
  UpdateProgressBars(won ? 1 : 0);
}

void LevelImageHandler::UpdateItems() {
  const int theme = SaveSystem::CurrentThemeIndex();
  auto load = [this](int index, const engine::Ref<engine::Image>& target, engine::AssetHandle<engine::Sprite>& slot) {
    // Content with fewer pictures than themes shows what it has.
    if (index < 0 || index >= static_cast<int>(reference.size()) || !reference[index].RuntimeKeyIsValid()) return;
    slot = reference[index].LoadAssetAsync<engine::Sprite>();
    // The load finishes later, so the callback checks that the image still exists and that a
    // sprite arrived.
    slot.OnCompleted(
        [target](engine::AssetHandle<engine::Sprite> h) {
          if (target && h.Result()) target->sprite = h.Result();
        },
        this);
  };
  load(LeftTheme(theme), leftImage, _objOperationLeft);
  load(RightTheme(theme), rightImage, _objOperationRight);
}

void LevelImageHandler::UpdateLevelNumbers(int e) {
  // At level 7 one dot is green, and a win makes it two; at level 6 none is. The cap keeps the
  // index inside the list.
  const int n = std::min(SaveSystem::Level() % 3 + e, static_cast<int>(levelGroupNumbers.size()));
  for (int i = 0; i < n; ++i)
    if (levelGroupNumbers[i]) levelGroupNumbers[i]->SetImage(true);
}

void LevelImageHandler::UpdateProgressBars(int e) {
  const int level = SaveSystem::Level();
  // Unlike the dots, a multiple of 3 counts as a full group: level 6 fills three bars, level 7
  // one, and level 0 none.
  const int b = level >= 3 && level % 3 == 0 ? 3 : level % 3;
  const int n = std::min(b + e, static_cast<int>(levelProgressBars.size()));
  for (int i = 0; i < n; ++i)
    if (levelProgressBars[i]) levelProgressBars[i]->SetImage(true);
}
