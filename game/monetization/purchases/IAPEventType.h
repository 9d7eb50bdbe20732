/*
 * Tells purchase listeners whether a product was clicked, bought or failed.
 */
#pragma once

namespace MorvestaFramework::Monetization::In_App_Purchases::IAP {

enum class IAPEventType { Click = 0, Success = 1, Fail = 2 };

}  // namespace MorvestaFramework::Monetization::In_App_Purchases::IAP
