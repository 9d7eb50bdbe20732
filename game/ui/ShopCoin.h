#pragma once
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/RunReset.h"

namespace engine {
class Text;
}
class TicketAwareControl;

namespace Kvh::UI::Shop {

// The shop's coin offer: shows the balance and sells 1500 coins for a video
// ("Shop_Money") or a ticket.
class ShopCoin : public engine::Behaviour {
 public:
  static constexpr const char* kPlacement = "Shop_Money";
  static constexpr int kCoins = 1500;

  engine::Ref<engine::Text> mainCashText;
  static inline engine::Event<> OnTicketClick;

  ShopCoin();
  ~ShopCoin() override;

  void ButtonClick();
  void GiveMoney();
  bool ticketSub() const;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void ShowBalance();
  std::unique_ptr<TicketAwareControl> ticket_;
  // Class-wide state ends with the engine run.
  static inline const engine::RunReset reset_{"game.ShopCoin", [] { OnTicketClick.Clear(); }};
};

}  // namespace Kvh::UI::Shop
