#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Sprite;
class Text;
}  // namespace engine

// One record row of a won level's panel: the value (time or blocks) with
// the picture of the rank it earned.
class UIEndRecordPanel : public engine::Behaviour {
 public:
  static constexpr int kRanks = 5;  // ranks 0 to 4

  // One picture per rank.
  std::vector<std::shared_ptr<engine::Sprite>> badgeImages;
  engine::Ref<engine::Image> badgeImage;
  engine::Ref<engine::Text> valueText;
  engine::Ref<engine::Text> recordText;
  float timeBetweenRecordAndValue = 1.f;
  float recordTextDuration = 0.5f;
  // The rank shown; -1 before the row is filled.
  int shownRank = -1;

  // A rank beyond the pictures keeps the picture and logs it.
  void SetRecordImage(int rank);
  void SetValueText(const std::string& value);
  void ShowRecordText(bool ignored);
};
