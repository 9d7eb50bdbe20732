/*
 * Turns each game event into one row of text fields and hands it to the publisher's SDK. Most
 * methods take a Context snapshot first and then call Send, which places the number by Slot and
 * adds the saved balance, level and spending. ChangeLanguage fills its row by hand, since it
 * leaves two of those out. No state is kept here between calls.
 */
#include "game/monetization/analytics/AllDesignEvent.h"

#include "game/core/GameManager.h"
#include "game/core/GameStateMods.h"
#include "game/core/MoneyManager.h"
#include "game/core/SaveSystem.h"
#include "platform/Platform.h"

namespace {
using Kvh::Save::SaveSystem;

// Context values are read first, as the caller left them.
struct Context {
  std::string cash = std::to_string(MoneyManager::GetCash());
  std::string level = std::to_string(SaveSystem::Level());
  std::string spent = std::to_string(SaveSystem::TotalCoinSpent());
};

enum class Slot { Count, Amount };

// category, name, the number in custom3 (amount) or custom4 (count), context.
void Send(const char* category, const std::string& name, Slot slot, const std::string& number, const Context& c) {
  platform::DesignEventFields f{};
  f[0] = category;
  f[1] = name;
  // Only one of the two number fields is written: Spend with 50 puts "50" in f[2] and leaves f[3]
  // as initialised, Click with 3 puts "3" in f[3].
  f[slot == Slot::Amount ? 2 : 3] = number;
  f[5] = c.cash;
  f[6] = c.level;
  f[7] = c.spent;
  platform::Publisher().TrackDesignEvent(f);
}

const char* StateName(GameStateMods s) {
  switch (s) {
    case GameStateMods::Menu: return "Menu";
    case GameStateMods::InGame: return "InGame";
    case GameStateMods::EndGame: return "EndGame";
  }
  // Reached only by a value outside the three cases; the empty text then leaves the caller's name
  // as it was.
  return "";
}
}  // namespace

void AllDesignEvent::ShowScreenEvent(const std::string& eventName, int count) {
  Context c;
  Send("ShowScreen", eventName, Slot::Count, std::to_string(count), c);
}

void AllDesignEvent::Click(const std::string& eventName, int count) {
  Context c;
  Send("Click", eventName, Slot::Count, std::to_string(count), c);
}

void AllDesignEvent::ChangeLanguage(const std::string& language) {
  platform::DesignEventFields f{};
  f[0] = "Change";
  f[1] = language;
  f[3] = "1";
  f[6] = std::to_string(SaveSystem::Level());
  platform::Publisher().TrackDesignEvent(f);
}

void AllDesignEvent::Bought(const std::string& iapName) {
  Context c;
  Send("Bought", iapName, Slot::Count, "1", c);
}

void AllDesignEvent::Spend(const std::string& spendName, int amount) {
  Context c;
  Send("Spend", spendName, Slot::Amount, std::to_string(amount), c);
}

void AllDesignEvent::Earn(const std::string& collectName, int amount) {
  Context c;
  // The earned total is not among the Context values, so the event carries just this amount.
  SaveSystem::SetTotalCoinEarn(amount);  // the setter adds
  Send("Earn", collectName, Slot::Amount, std::to_string(amount), c);
}

void AllDesignEvent::Collect(const std::string& earnName, int amount) {
  Context c;
  Send("Collect", earnName, Slot::Amount, std::to_string(amount), c);
}

void AllDesignEvent::InterstitialEvent(const std::string& name) {
  Context c;
  // A copy, because the parameter is const; without a GameManager "NoTouch" goes out bare.
  std::string sent = name;
  if (name == "NoTouch")
    if (auto* gm = Kvh::Core::GameManager::Instance.get()) sent += StateName(gm->gameState);
  Send("Interstitial", sent, Slot::Amount, "1", c);
}

void AllDesignEvent::FireRvAb(const std::string& name) {
  Context c;
  Send("FireRvAb", name, Slot::Amount, "1", c);
}
