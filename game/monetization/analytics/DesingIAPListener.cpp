/*
 * Forwards two kinds of purchase events to AllDesignEvent::Bought. Start keeps the object across
 * scene loads and subscribes to both, OnDestroy takes both subscriptions back, and the handlers
 * only filter and build the name.
 */
#include "game/monetization/analytics/DesingIAPListener.h"

#include "engine/core/GameObject.h"
#include "game/monetization/analytics/AllDesignEvent.h"
#include "game/monetization/purchases/EconomyBundleIAPHolder.h"
#include "game/monetization/purchases/IAPDataHolderBase.h"
#include "game/monetization/purchases/IAPEventChannel.h"

namespace IAP = MorvestaFramework::Monetization::In_App_Purchases::IAP;

void DesingIAPListener::Start() {
  engine::DontDestroyOnLoad(gameObject());
  IAP::IAPEventChannel::OnIAPEventHappened.Add(this, &DesingIAPListener::OnIAPEvent);
  Purchases::EconomyBundleIAPHolder::OnElementBought.Add(this, &DesingIAPListener::OnElementBought);
}

void DesingIAPListener::OnDestroy() {
  IAP::IAPEventChannel::OnIAPEventHappened.Remove(this, &DesingIAPListener::OnIAPEvent);
  Purchases::EconomyBundleIAPHolder::OnElementBought.Remove(this, &DesingIAPListener::OnElementBought);
}

void DesingIAPListener::OnIAPEvent(IAP::IAPEventData data) {
  // Other event types are dropped, and so is a success without a holder, because the name is read
  // through that pointer below.
  if (data.EventType != IAP::IAPEventType::Success || !data.IAPDataHolderBase) return;
  AllDesignEvent::Bought(data.IAPDataHolderBase->name);
}

void DesingIAPListener::OnElementBought(const std::string& element, int amount) {
  AllDesignEvent::Bought(element + std::to_string(amount));
}
