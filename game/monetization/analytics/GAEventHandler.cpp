/*
 * Builds one id string per event out of fixed pieces and the caller's arguments, then passes it to
 * the SDK through one of two Send overloads. Ids made with L() read the saved level while the
 * string is built, so such a call must come before the save moves on if it is to count for the
 * level just played. The other methods use just what the caller passes in. Nothing is stored here
 * between calls.
 */
#include "game/monetization/analytics/GAEventHandler.h"

#include "game/core/SaveSystem.h"
#include "platform/Platform.h"

namespace {
std::string N(int v) { return std::to_string(v); }
std::string L() { return N(Kvh::Save::SaveSystem::Level()); }
const char* B(bool v) { return v ? "True" : "False"; }

void Send(const std::string& id) { platform::GameAnalytics().NewDesignEvent(id); }
// The value travels beside the id and not in it, so different counts on one level share the same
// id.
void Send(const std::string& id, float value) { platform::GameAnalytics().NewDesignEvent(id, value); }
}  // namespace

void GAEventHandler::TimeSpentOnStage(float timeSpent, int stageIndex) {
  // Saved level 4 and stage 2 give "TimeSpentOnStage:Level4:Stage2", with the time as the value.
  Send("TimeSpentOnStage:Level" + L() + ":Stage" + N(stageIndex), timeSpent);
}
void GAEventHandler::TimeSpentOnLevel(float timeSpent, bool isSuccessful) {
  Send("TimeSpentOnLevel:Level" + L() + ":Successful" + B(isSuccessful), timeSpent);
}
void GAEventHandler::CoinsEarnedOnBonusLevel(int coinCount) {
  // No level in this id. The cast to float is exact up to 16777216; larger counts may be rounded.
  Send("CoinsEarnedOnBonus", static_cast<float>(coinCount));
}
void GAEventHandler::CastleDoubleTap(int value) { Send("CastleDoubleTap:Level" + L(), static_cast<float>(value)); }
void GAEventHandler::PlayerCollectedBlockCount(int n) {
  Send("PlayerCollectedBlockCount:Level" + L(), static_cast<float>(n));
}
void GAEventHandler::PlayerPlacedBlockCount(int n) { Send("PlayerPlacedBlockCount:Level" + L(), static_cast<float>(n)); }
void GAEventHandler::StageOnLoss(int stageIndex) {
  // The id ends at "Stage" and the index goes out as the value, unlike TimeSpentOnStage, which
  // puts it in the id.
  Send("PlayerLostOn:Level" + L() + ":Stage", static_cast<float>(stageIndex));
}
void GAEventHandler::TotalStepCountOnLevel(int stepCount) {
  Send("StepCountOnLevel:Level" + L(), static_cast<float>(stepCount));
}
void GAEventHandler::LoseType(int loseType) { Send("LoseType:Level" + L(), static_cast<float>(loseType)); }
void GAEventHandler::EndingCoeff(int coeff) { Send("EndingCoeff:Level" + L(), static_cast<float>(coeff)); }
void GAEventHandler::PlayerBlockCountOnWin(int n) { Send("PlayerBlockCountOnWin:Level" + L(), static_cast<float>(n)); }

void GAEventHandler::AchievementUnlock(const std::string& title) { Send("Achievements:" + title); }
void GAEventHandler::PurchasedItem(int type, int listIndex) {
  // Both numbers are part of the id: type 1 and index 3 give "PurchasedItem:ItemType1:ListIndex3".
  Send("PurchasedItem:ItemType" + N(type) + ":ListIndex" + N(listIndex));
}
void GAEventHandler::FireRvAb(const std::string& state) { Send("FireRvAb:" + state); }
void GAEventHandler::LanguageSelectEvent(const std::string& lang, bool isFirst) {
  // The inner parentheses are needed, as + binds tighter than ?: and would otherwise take the
  // whole text as the condition.
  Send("Language:" + lang + ":" + (isFirst ? "FirstOpen" : "Selection"));
}
void GAEventHandler::GateLevelEvent(const std::string& GateLevel, int totalGate, int takenGate) {
  // The level comes as text from the caller; "4" with 6 gates and 2 taken gives "Level 4:
  // TotalGate 6: Taken 2:", closing colon included.
  Send("Level " + GateLevel + ": TotalGate " + N(totalGate) + ": Taken " + N(takenGate) + ":");
}
void GAEventHandler::GateStageEvent(const std::string& GateLevel, const std::string& GateStage,
                                    const std::string& GateState, const std::string& GateTaken) {
  Send("Level " + GateLevel + ": Stage " + GateStage + ": State " + GateState + ": GateIsTaken " + GateTaken);
}
void GAEventHandler::CollectedCollectibleCountOnStage(int lvl, int stage, int amount) {
  Send("Level " + N(lvl) + " :Collected " + N(amount) + " Collectible: Stage " + N(stage));
}
void GAEventHandler::CollectedCollectibleGroundCountOnStage(int lvl, int stage, int collectedAmount, int stoleAmount) {
  Send("Level " + N(lvl) + " :Stage " + N(stage) + " : CollectedFromGround " + N(collectedAmount) + ":StolenCount " +
       N(stoleAmount));
}
void GAEventHandler::AttemptsBeforeCompletingLevel(int level, int value) {
  // The level component's OnLevelFinish passes the level counted from 1, so saved level 4 shows as
  // 5 here and as 4 in ids built with L().
  Send("AttemptsBeforeCompleting Level " + N(level) + ": Attemts " + N(value));
}
void GAEventHandler::CastleCompleted(const std::string& CastleName, int totalLevel) {
  Send("Castle  " + CastleName + " : Complated " + N(totalLevel) + " Level");
}
void GAEventHandler::CompletedLvlDaily(int day, int totalLevel) {
  Send("Day  " + N(day) + " : Completed " + N(totalLevel));
}
void GAEventHandler::CompletedCastleDaily(int day, int totalCastle) {
  Send("Day  " + N(day) + " : Complated " + N(totalCastle) + " Level");
}
void GAEventHandler::BalanceStartDay(int day, int balance, int level) {
  Send("Day  " + N(day) + " : Balance " + N(balance) + " : Level  " + N(level));
}
void GAEventHandler::DailySpend(int day, int amount, int level) {
  // The last number is a count of levels, not a level index: day 3, 200 coins and 2 levels give
  // "Day  3 : Spend 200 coin on :  2 level".
  Send("Day  " + N(day) + " : Spend " + N(amount) + " coin on :  " + N(level) + " level");
}
void GAEventHandler::DailyEarn(int day, int amount, int level) {
  Send("Day  " + N(day) + " : Earn " + N(amount) + " coin on :  " + N(level) + " level");
}
void GAEventHandler::TicketPackIAP(const std::string& state, int packAmount) {
  // The id has the amount before the state, the reverse of the parameter order.
  Send("TicketPackIAP:" + N(packAmount) + ":" + state);
}
void GAEventHandler::CoinPackIAP(const std::string& state, int packAmount) {
  Send("CoinPackIAP:" + N(packAmount) + ":" + state);
}

// The purchase methods from here on append the state as it is, so a new state text makes a new id.
void GAEventHandler::NoAdsClick(const std::string& s) { Send("NoAdsPurchase:" + s); }
void GAEventHandler::NoAdsPremiumClick(const std::string& s) { Send("NoAdsPremiumPurchase:" + s); }
void GAEventHandler::NoAdsMagicianBundle(const std::string& s) { Send("NoAdsMagicianBundle:" + s); }
void GAEventHandler::NoAdsBatmanBundle(const std::string& s) { Send("NoAdsBatmanBundle:" + s); }
void GAEventHandler::NoAdsSquidBundle(const std::string& s) { Send("NoAdsSquidBundle:" + s); }
void GAEventHandler::NoAdsHalloweenBundle(const std::string& s) { Send("NoAdsHalloweenBundle:" + s); }
void GAEventHandler::NoAdsLegoBundle(const std::string& s) { Send("NoAdsLegoBundle:" + s); }
void GAEventHandler::NoAdsChristmasTwentyOneBundle(const std::string& s) { Send("NoAdsChristmasTwentyOneBundle:" + s); }
void GAEventHandler::NoAdsCartoonBundle(const std::string& s) { Send("NoAdsCartoonBundle:" + s); }
// The business-woman prefix has no "NoAds" in front; dashboards expect it so.
void GAEventHandler::NoAdsBusinessWomanBundle(const std::string& s) { Send("BusinessWomanBundle:" + s); }
void GAEventHandler::NoAdsSuperheroBundle(const std::string& s) { Send("NoAdsSuperheroBundle:" + s); }
void GAEventHandler::NoAdsDiamondBundle(const std::string& s) { Send("NoAdsDiamondBundle:" + s); }
void GAEventHandler::AllBundles(const std::string& s) { Send("AllBundles:" + s); }
