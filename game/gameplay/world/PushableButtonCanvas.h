#pragma once
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class LocalizeStringEvent;
class Sprite;
class Text;
}  // namespace engine

// A floor pad's label: the picture and localized text of its boost kind,
// entries kind − 1 of `sprites` and `locales`.
class PushableButtonCanvas : public engine::Behaviour {
 public:
  engine::Ref<engine::Image> img;
  engine::Ref<engine::Text> ugui;
  std::vector<std::shared_ptr<engine::Sprite>> sprites;
  std::vector<engine::Ref<engine::LocalizeStringEvent>> locales;
  engine::Ref<engine::LocalizeStringEvent> activeLocale;
  int index = 2;

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  engine::EventToken textChanged_;
};
