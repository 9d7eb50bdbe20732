/*
 * Shows the coin and ticket balances on the no-ads screen and animates what a purchase brought.
 * Awake subscribes to the store's events and OnDestroy unsubscribes, so hiding the screen does not
 * stop them. ProcessElement sends a bought pack to the coin or the ticket path; both read a
 * balance that already contains it. While the screen is enabled it reports itself as an
 * interstitial blocker.
 */
#include "game/ui/NoAdsCanvas.h"

#include <algorithm>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/MoneyManager.h"
#include "game/core/RewardAnimationCallEventChannel.h"
#include "game/core/SoundManager.h"
#include "game/core/UIManager.h"
#include "game/monetization/framework/InterstitialBlockerStatusChangeEventChannel.h"
#include "game/monetization/purchases/EconomyBundleIAPHolder.h"
#include "game/ui/NoAdsTicketRVButton.h"
#include "game/ui/RewardSpawner.h"
#include "game/ui/TicketWallet.h"
#include "platform/Platform.h"
#include "platform/PublisherSdk.h"

namespace {
using MorvestaFramework::Monetization::Ads::Interstitials::InterstitialBlockerStatusChangeEventChannel;

void ClickSound() {
  if (auto* s = Kvh::Core::SoundManager::instance.get()) s->PlayButtonPressSound();
}
}  // namespace

void NoAdsCanvas::Awake() {
  restore_ = platform::Publisher().OnRestoreInitialized.Add(this, [this](bool ok) { OnRestoreStarted(ok); });
  gameObject()->SetActive(false);
  element_ = Purchases::EconomyBundleIAPHolder::OnElementBought.Add(
      this, [this](const std::string& kind, int amount) { ProcessElement(kind, amount); });
}

void NoAdsCanvas::OnDestroy() {
  if (restore_) platform::Publisher().OnRestoreInitialized.Remove(restore_);
  if (element_) Purchases::EconomyBundleIAPHolder::OnElementBought.Remove(element_);
}

void NoAdsCanvas::OnEnable() {
  InterstitialBlockerStatusChangeEventChannel::Invoke(this, true);
  ShowBalances();
}

void NoAdsCanvas::OnDisable() {
  InterstitialBlockerStatusChangeEventChannel::Invoke(this, false);
  // The main-button mark lasts for one showing: LoadFromMainButton sets it on the screen and its
  // ticket buttons, and hiding clears it on both.
  _startFromMainButton = false;
  for (auto* b : GetComponentsInChildren<NoAdsTicketRVButton>(true)) b->startFromMainButton = false;
}

void NoAdsCanvas::ShowBalances() {
  if (auto* t = coinText.get()) t->SetText(std::to_string(MoneyManager::GetCash()));
  if (auto* t = text.get()) t->SetText(std::to_string(TicketWallet::Count()));
}

void NoAdsCanvas::ProcessElement(const std::string& kind, int amount) {
  if (kind == "Coin")
    CoinPack(amount);
  else
    BuyTicketPack(amount, nullptr);
}

// The amount is not needed, as the new balance is read from MoneyManager.
void NoAdsCanvas::CoinPack(int) {
  ClickSound();
  if (auto* t = coinText.get()) t->SetText(std::to_string(MoneyManager::GetCash()));
  if (auto* ui = ::UIManager::instance.get()) ui->UpdateCashText();
}

void NoAdsCanvas::BuyTicketPack(int ticketAmount, engine::Transform* target) {
  // The pack is in the balance already; the fly counts up from before it.
  struct Grant {
    int amount = 0, ticketAmount = 0, i = 1, perCoin = 1;
  };
  // Shared by the copies of the arrive callback, so the step i goes on counting after this method
  // has returned.
  auto g = std::make_shared<Grant>();
  g->ticketAmount = std::max(ticketAmount, 0);
  // With 25 tickets after a pack of 20, the count starts at 5. Ten flying images then add 2 each:
  // 7, 9 and so on up to 25.
  g->amount = std::max(TicketWallet::Count() - g->ticketAmount, 0);
  const int images = Kvh::UI::RewardSpawner::CoinCount;
  // The division rounds down, and small packs are raised to 1 per image: 3 tickets over 10 images
  // count one by one, and the min in arrive stops them at the total.
  g->perCoin = std::max(images > 0 ? g->ticketAmount / images : 0, 1);
  ClickSound();
  if (!target) target = ticketTarget.get();
  // The callbacks hold the label and not the screen, and check it on each arrival, since the
  // animation can outlast this call.
  engine::Ref<engine::Text> label = text;
  auto arrive = [g, label] {
    const int shown = std::min(g->amount + g->ticketAmount, g->amount + g->i * g->perCoin);
    if (auto* t = label.get()) t->SetText(std::to_string(shown));
    ++g->i;
  };
  auto done = [label] {
    OnTicketPurchase();
    // Writes the real balance, which also covers a rounded-down step: 25 tickets over 10 images
    // fly in as 20.
    if (auto* t = label.get()) t->SetText(std::to_string(TicketWallet::Count()));
  };
  // When the request is not taken, nothing will fly, so the purchase is finished here at once.
  if (!Kvh::EventChannels::RewardAnimationCallEventChannel::RequestReward(Kvh::UI::RewardType::Ticket, target, arrive,
                                                                          done))
    done();
}

void NoAdsCanvas::BundleTicket() {
  // Unlike BuyTicketPack, this adds the tickets itself, and does so before the event so that
  // listeners find them in the balance.
  TicketWallet::Gain(kBundleTickets);
  OnTicketPurchase();
}

bool NoAdsCanvas::IsProductOwned(const std::string& productId) { return platform::Publisher().IsProductOwned(productId); }

void NoAdsCanvas::LoadFromMainButton() {
  _startFromMainButton = true;
  for (auto* b : GetComponentsInChildren<NoAdsTicketRVButton>(true)) b->startFromMainButton = true;
}

void NoAdsCanvas::OnRestoreStarted(bool success) {
  // The purchases restore themselves (what the player keeps, never a pack
  // paid again); the screen shows the balances after it.
  if (success && gameObject()->activeInHierarchy()) ShowBalances();
}
