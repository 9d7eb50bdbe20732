#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Sprite;
class Text;
}  // namespace engine
namespace Kvh::Unlockables {
struct UnlockableObjectBase;
}

namespace Kvh::UI::Shop {

// A shop button's price label: shown while its item is locked, with the coin
// or video badge by the way the item is had.
class CashTextHandler : public engine::Behaviour {
 public:
  // The localized word that replaces "BUY".
  std::string stringEvent = "BUY";
  engine::Ref<engine::Text> cashText;
  engine::Ref<engine::GameObject> _rvLoadImage;
  engine::Ref<engine::GameObject> coinImage;
  engine::Ref<engine::Image> backgroundImage;
  engine::Ref<engine::GameObject> topRightRvHolder;
  engine::Ref<engine::GameObject> ticketTopRight;
  static inline std::vector<std::shared_ptr<engine::Sprite>> backgroundSprites;

  void Draw(const Unlockables::UnlockableObjectBase* item);
};

}  // namespace Kvh::UI::Shop
