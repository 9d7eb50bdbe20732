/*
 * Holds what the achievement tiers have in common: reading and checking their JSON, choosing the
 * reward and keeping per-type and per-tier counts in PlayerPrefs. FromJson fills the shared fields
 * and then hands over to the subclass through ReadExtra. The stored keys are built from the type's
 * number or name, so both are part of the save format.
 */
#include "game/results/achievements/AchievementBaseSO.h"

#include <array>

#include "engine/core/PlayerPrefs.h"
#include "game/core/SaveSystem.h"
#include "game/results/ChestManager.h"

namespace Achievement {
namespace {
// Indexed by the enum value, so the order must match AchievementType exactly. The names also form
// the fail-count keys; renaming one abandons the counts stored under it.
constexpr std::array<const char*, 23> kTypeNames = {
    "FinishTime",
    "KnockEnemy",
    "KnockOutEnemy",
    "ExtraBlock",
    "Revive",
    "FinishAs",
    "Character",
    "Collectible",
    "Color",
    "StartWithExtra",
    "OpenUpChest",
    "MultiplyCoin",
    "SkipLvl",
    "Empty",
    "PassMultipliersInOneLevel",
    "PassMultipliersTotal",
    "FinishWithExtraTotal",
    "FinishWithExtraAndUnderTime",
    "TotalPlayTime",
    "PassBridgeInOneLevel",
    "PassBridgeTotal",
    "PlayTheme",
    "CollectCoinBonusLevel",
};
}  // namespace

// The removers hold references to their events, so each event must outlive the assets subscribed
// to it.
AchievementBaseSO::~AchievementBaseSO() {
  for (auto& remove : unsubscribers_) remove();
}

const char* AchievementBaseSO::TypeName(AchievementType t) { return kTypeNames.at(static_cast<size_t>(t)); }

// The match is exact and case-sensitive; on failure out keeps its old value.
bool AchievementBaseSO::ParseType(std::string_view name, AchievementType& out) {
  for (size_t i = 0; i < kTypeNames.size(); ++i)
    if (name == kTypeNames[i]) {
      out = static_cast<AchievementType>(i);
      return true;
    }
  return false;
}

int AchievementBaseSO::ABCoinAmount() const {
  const int iap = Kvh::Save::SaveSystem::IAP_AB();
  if (iap == 5) return rewardCoinAmountAb1;
  if (iap == 6) return rewardCoinAmountAb2;
  return rewardCoinAmount;
}

// A Key tier pays coins instead in groups 5 and 6, or once more than two keys are held. With three
// keys it yields ABCoinAmount, so its coin amounts matter too.
AchievementBaseSO::AchievementReward AchievementBaseSO::Reward() const {
  const int iap = Kvh::Save::SaveSystem::IAP_AB();
  const bool coins = rewardType == RewardType::Coin || iap == 5 || iap == 6 ||
                     engine::PlayerPrefs::GetInt(ChestManager::kKeyCountKey, 0) > 2;
  if (coins) return {RewardType::Coin, ABCoinAmount()};
  return {RewardType::Key, 1};
}

// The key ends in the enum's number, for example "AchievementType4" for Revive, so reordering the
// enum would attach stored progress to other types.
bool AchievementBaseSO::AchievementCheckCompletelyDone() const {
  return engine::PlayerPrefs::GetInt("AchievementType" + std::to_string(static_cast<int>(achievementType)), 0) >=
         maxTier;
}

// Counted separately for each tier: tier 2 of Revive uses "Achievement_Revive_Fail_2".
// SetFailCount must build the same key.
int AchievementBaseSO::FailCount() const {
  return engine::PlayerPrefs::GetInt(
      std::string("Achievement_") + TypeName(achievementType) + "_Fail_" + std::to_string(tier), 0);
}

void AchievementBaseSO::SetFailCount(int v) const {
  engine::PlayerPrefs::SetInt(
      std::string("Achievement_") + TypeName(achievementType) + "_Fail_" + std::to_string(tier), v);
}

void AchievementBaseSO::FromJson(const engine::JsonReader& r) {
  title = r.GetOr<std::string>("title", "");
  description = r.GetOr<std::string>("description", "");
  tier = r.Get<int>("tier");
  maxTier = r.Get<int>("maxTier");
  if (tier < 1 || maxTier < tier) r.Child("tier").Fail("tier must be between 1 and maxTier");
  requiredCount = r.Get<int>("requiredCount");
  inGameAchievements = r.GetOr("inGameAchievements", false);
  gameEndAchievements = r.GetOr("gameEndAchievements", false);
  progresUi = r.GetOr("progresUi", false);
  playServivecesKey = r.Get<std::string>("playServivecesKey");
  if (playServivecesKey.empty()) r.Child("playServivecesKey").Fail("an achievement key may not be empty");
  if (playServivecesKey.find('-') != std::string::npos)
    r.Child("playServivecesKey").Fail("an achievement key may not contain '-': it separates the stored keys");
  LocalizationKey = r.GetOr<std::string>("LocalizationKey", "");
  gameCenterKey = r.GetOr<std::string>("gameCenterKey", "");
  const auto reward = r.GetOr<std::string>("rewardType", "Coin");
  if (reward == "Coin")
    rewardType = RewardType::Coin;
  else if (reward == "Key")
    rewardType = RewardType::Key;
  else
    r.Child("rewardType").Fail("unknown reward type '" + reward + "' (Coin or Key)");
  rewardCoinAmount = r.GetOr("rewardCoinAmount", 0);
  // Both group amounts default to the base amount, which therefore has to be read first.
  rewardCoinAmountAb1 = r.GetOr("rewardCoinAmountAb1", rewardCoinAmount);
  rewardCoinAmountAb2 = r.GetOr("rewardCoinAmountAb2", rewardCoinAmount);
  const auto type = r.Get<std::string>("achievementType");
  if (!ParseType(type, achievementType)) r.Child("achievementType").Fail("unknown achievement type '" + type + "'");
  // Runs last, so a subclass can rely on the shared fields being filled when it reads its own.
  ReadExtra(r);
}

}  // namespace Achievement
