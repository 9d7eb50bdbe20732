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

// The no-ads screen's coin offer: 1500 coins for a video or a ticket. It
// never waits for a ticket: without one it plays the video in every mode.
class CoinBundleCoinRv : public engine::Behaviour {
 public:
  static constexpr const char* kPlacement = "Shop_Money";
  static constexpr int kCoins = 1500;

  engine::Ref<engine::Text> coinText;
  static inline engine::Event<> OnTicketClick;

  CoinBundleCoinRv();
  ~CoinBundleCoinRv() override;

  void ButtonClick();
  void GiveMoney();

 private:
  std::unique_ptr<TicketAwareControl> ticket_;
  // Class-wide state ends with the engine run.
  static inline const engine::RunReset reset_{"game.CoinBundleCoinRv", [] { OnTicketClick.Clear(); }};
};
