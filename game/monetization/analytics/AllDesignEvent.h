#pragma once
#include <string>

// The game's design events, sent through the publisher's SDK in a fixed
// layout of ten text fields: category, name, value or count, then the coin
// balance, the zero-based saved level and the coins spent so far.
class AllDesignEvent {
 public:
  static void ShowScreenEvent(const std::string& eventName, int count);
  static void Click(const std::string& eventName, int count);
  // Sends the level only: balance and spending mean nothing to a language pick.
  static void ChangeLanguage(const std::string& language);
  static void Bought(const std::string& iapName);
  static void Spend(const std::string& spendName, int amount);
  // Also adds the amount to the saved total of coins earned.
  static void Earn(const std::string& collectName, int amount);
  static void Collect(const std::string& earnName, int amount);
  // "NoTouch" gets the game state's name appended ("NoTouchInGame").
  static void InterstitialEvent(const std::string& name);
  static void FireRvAb(const std::string& name);
};
