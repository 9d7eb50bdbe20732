#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/RunReset.h"
#include "game/monetization/framework/IInterstitialBlocker.h"

namespace engine {
class Text;
class Transform;
}  // namespace engine

// The no-ads screen: the store's offers with the coin and ticket balances.
// The screen starts hidden and keeps listening while hidden. What a bought
// pack brings is paid by its product when the store confirms it; the screen
// only shows it arriving (the tickets fly to the counter).
class NoAdsCanvas : public engine::Behaviour,
                    public MorvestaFramework::Monetization::Ads::Interstitials::IInterstitialBlocker {
 public:
  static constexpr int kBundleTickets = 10;

  // Bought tickets have arrived (and are in the balance).
  static inline engine::Event<> OnTicketPurchase;

  engine::Ref<engine::Transform> ticketTarget;
  engine::Ref<engine::Text> text;
  engine::Ref<engine::Text> coinText;

  // A bought pack: "Coin" or any other kind (tickets), with its amount.
  void ProcessElement(const std::string& kind, int amount);
  // Shows coins that were just added.
  void CoinPack(int coinAmount);
  // Shows tickets that were just added flying to `target` (the counter when
  // none), then serves the controls that wait for a ticket.
  void BuyTicketPack(int ticketAmount, engine::Transform* target = nullptr);
  // A character bundle bought in ticket mode: ten tickets at once.
  static void BundleTicket();
  static bool IsProductOwned(const std::string& productId);

  void LoadFromMainButton();
  bool GetLoadFromMainButton() const { return _startFromMainButton; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void OnRestoreStarted(bool success);
  void ShowBalances();
  bool _startFromMainButton = false;
  engine::EventToken restore_, element_;
  // Class-wide state ends with the engine run.
  static inline const engine::RunReset reset_{"game.NoAdsCanvas", [] { OnTicketPurchase.Clear(); }};
};
