#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

// The rolling-theme choice: one card per theme, unlocked one per five saved
// levels, by a video, or all at once when the choices cost a video. Picking
// a theme starts a snow race in it.
class SnowThemePannel : public engine::Behaviour {
 public:
  static constexpr const char* kVideo = "play_rolling_level";

  // Per theme, same length.
  std::vector<engine::Ref<engine::GameObject>> lockObjects;
  std::vector<engine::Ref<engine::Text>> texts;
  std::vector<engine::Ref<engine::Image>> spriteRenderers;
  std::vector<std::string> cta;
  std::vector<engine::Ref<engine::GameObject>> RvStatusShower;
  std::vector<engine::Ref<engine::Image>> lockImage1;
  std::vector<engine::Ref<engine::Image>> lockImage2;
  std::vector<engine::Ref<engine::Text>> tmpLock;
  engine::Color lockColor{0.4f, 0.4f, 0.4f, 1.f};
  int lastIndex = -1;
  int lastLvlIndex = 0;

  // The preference that keeps a theme unlocked by a video.
  static std::string UnlockKey(int theme) { return "RollingTheme" + std::to_string(theme); }

  void SetSnowTheme(int index);
  void UnlockRv(int index);
  // Theme `index` can be picked now.
  bool IsUnlocked(int index) const;
  int ThemeCount() const { return static_cast<int>(cta.size()); }

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  void Refresh();
  void Lock(int index, bool locked);
  void ShowPictures();
  void StartRace(int index);
  std::vector<bool> unlocked_;
  bool chosen_ = false;
  // Video answers that land after the panel is gone pay nothing here.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
