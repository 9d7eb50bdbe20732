/*
 * Loads shop items from JSON and keeps each one's lock status in PlayerPrefs, under a key built
 * from its type and index. Load picks the concrete class by "unlockWay", and FromJson takes index
 * and type from the asset's path. Status checks go through StatusOf, which needs no loaded item,
 * so the GetNext searches scan the preferences and load just the items they may return. Status
 * changes go through SetUnlockStatusData, which also keeps a single selected item per type.
 */
#include "game/ui/UnlockableObjectBase.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <filesystem>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Resources.h"
#include "game/core/SaveSystem.h"
#include "game/core/SavedRange.h"
#include "game/results/castle/CastleSpawnDataSO.h"
#include "game/results/castle/EndStageCastleBaseSO.h"
#include "game/core/TotalUnlockedColorSave.h"
#include "game/core/UnlockNewCharacterSave.h"
#include "game/core/UnlockNewCollectibleSave.h"
#include "game/ui/UnlockableObjectWithCash.h"
#include "game/ui/UnlockableObjectWithIAP.h"
#include "game/ui/UnlockableObjectWithRv.h"

namespace Kvh::Unlockables {
namespace {

// A damaged status is reported once per key and run, not on every scan.
std::set<std::string>& ReportedKeys() {
  // Built on first use, so it exists whichever static initialiser or caller gets here first.
  static std::set<std::string> keys;
  return keys;
}
const engine::RunReset kReportedReset{"game.UnlockableObjectBase.reported", [] { ReportedKeys().clear(); }};

std::optional<int> ParseIndex(const std::string& text) {
  int n = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
  // The whole text must be a number from 0 up: "12" gives 12, while "12a", "-1", an empty name and
  // a value too large for int give nothing.
  if (ec != std::errc() || end != text.data() + text.size() || n < 0) return std::nullopt;
  return n;
}

std::optional<UnlockableType> TypeOfFolder(const std::string& folder) {
  for (auto t : {UnlockableType::Character, UnlockableType::Collectible, UnlockableType::Color})
    if (NameOf(t) == folder) return t;
  return std::nullopt;
}

std::string FolderOf(UnlockableType type) { return std::string(UnlockableObjectBase::kFolder) + NameOf(type); }

std::string PathOf(UnlockableType type, int index) { return FolderOf(type) + "/" + std::to_string(index); }

engine::Color ReadColor(const engine::JsonReader& r, const char* field, engine::Color def) {
  // A missing field keeps the caller's default; one that is present is read as four components.
  if (!r.Has(field)) return def;
  return engine::Color(r.Get<glm::vec4>(field));
}

}  // namespace

std::string UnlockableObjectBase::SaveName(UnlockableType type, const std::string& name) {
  // For a type named Character, item 3 is stored under "CharacterSave3". Changing this format
  // would orphan the statuses players have already saved.
  return NameOf(type) + "Save" + name;
}

std::string UnlockableObjectBase::GetSaveData(UnlockableType type, const std::string& name) {
  // Item 0 of each type counts as Unlocked until something is stored, so there is an owned item
  // from the start.
  return engine::PlayerPrefs::GetCheckedString(SaveName(type, name), name == "0" ? "Unlocked" : DefaultSaveValue);
}

Unlockables::UnlockStatus UnlockableObjectBase::StatusOf(UnlockableType type, int index) {
  const std::string name = std::to_string(index);
  const std::string text = GetSaveData(type, name);
  if (auto s = ParseStatus(text)) return *s;
  // Nothing is written back: the stored text stays for whoever mends it.
  const bool selected = GetSelectedIndex(type) == index;
  // A damaged status must not take away what the player is using: with item 5 selected, a broken
  // entry for 5 reads as Unlocked and one for 6 as Locked.
  const auto fallback = selected || index == 0 ? Unlockables::UnlockStatus::Unlocked : Unlockables::UnlockStatus::Locked;
  const std::string key = SaveName(type, name);
  if (ReportedKeys().insert(key).second)
    engine::Log::Error("preference '" + key + "': status '" + text + "' is not Locked, Unlocked or Selected; read as " +
                       NameOf(fallback));
  return fallback;
}

// Read from the preferences on each call rather than from _unlockStatus, so a change made through
// another instance is seen.
Unlockables::UnlockStatus UnlockableObjectBase::UnlockStatusData() const { return StatusOf(_unlockableType, index); }

void UnlockableObjectBase::SetUnlockStatusData(Unlockables::UnlockStatus status) {
  engine::PlayerPrefs::SetString(SaveName(_unlockableType, std::to_string(index)), NameOf(status));
  if (status == Unlockables::UnlockStatus::Selected) {
    // The previous item has to be released while the stored index still points to it. Selecting 5
    // while 2 is selected writes 5 as Selected, 2 as Unlocked, then index 5; with the last two
    // swapped, 5 itself would be set back to Unlocked.
    SetSelectedToUnlocked(_unlockableType);
    SetSelectedIndex(_unlockableType, index);
  }
  _unlockStatus = status;
}

int UnlockableObjectBase::GetSelectedIndex(UnlockableType type) {
  return Save::SavedRange::Int(NameOf(type) + "Save" + "Selected", 0, Save::SavedRange::kChoice);
}

void UnlockableObjectBase::SetSelectedIndex(UnlockableType type, int i) {
  engine::PlayerPrefs::SetInt(NameOf(type) + "Save" + "Selected", i);
}

void UnlockableObjectBase::SetSelectedToUnlocked(UnlockableType type) {
  engine::PlayerPrefs::SetString(SaveName(type, std::to_string(GetSelectedIndex(type))), "Unlocked");
}

void UnlockableObjectBase::RaiseSelectedChangeEvent(UnlockableObjectBase* item, UnlockableType type) {
  if (OnSelectedUnlockableChange.HasSubscribers()) OnSelectedUnlockableChange(item, type);
}

void UnlockableObjectBase::SetUnlockResult(UnlockableObjectBase* item, const std::function<void(bool)>& callback,
                                           bool unlocked) {
  // Without a callback the achievement counters stay untouched as well.
  if (!callback) return;
  if (unlocked && item) {
    // Counted before the callback runs, so the callback already sees the raised totals.
    switch (item->_unlockableType) {
      case UnlockableType::Character: Achievement::Saves::UnlockNewCharacterSave::Add(1); break;
      case UnlockableType::Collectible: Achievement::Saves::UnlockNewCollectibleSave::Add(1); break;
      case UnlockableType::Color: Achievement::Saves::TotalUnlockedColorSave::Add(1); break;
    }
  }
  callback(unlocked);
}

void UnlockableObjectBase::UnlockAndSelect(const std::function<void(bool)>& callback) {
  // Stored before the result is reported. Unlike Grant, this does not raise
  // OnSelectedUnlockableChange.
  SetUnlockStatusData(Unlockables::UnlockStatus::Selected);
  SetUnlockResult(this, callback, true);
}

void UnlockableObjectBase::UnlockAll(const std::string& path) {
  std::vector<std::string> stems;
  for (const auto& file : engine::Resources::List(path))
    if (std::filesystem::path(file).extension() == ".json") stems.push_back(std::filesystem::path(file).stem().string());
  // Natural order puts "2" before "10", where a plain text sort would do the opposite.
  std::sort(stems.begin(), stems.end(), engine::Resources::NaturalLess);
  for (const auto& stem : stems)
    if (auto item = Load(path + "/" + stem)) item->SetUnlockStatusData(Unlockables::UnlockStatus::Unlocked);
}

std::shared_ptr<UnlockableObjectBase> UnlockableObjectBase::Load(UnlockableType type, int i) {
  // Indices outside the range give null instead of a path, so callers can probe past either end.
  if (i < 0 || i >= MaxUnlockableCount) return nullptr;
  return Load(PathOf(type, i));
}

std::shared_ptr<UnlockableObjectBase> UnlockableObjectBase::Load(const std::string& path) {
  const auto text = engine::Resources::LoadText(path + ".json");
  // A missing file is an ordinary null result, while a file that exists but cannot be read as an
  // item is a content error.
  if (!text) return nullptr;
  const std::string file = engine::Resources::ContentRoot() + "/resources/" + path + ".json";
  // Parsing without exceptions gives a discarded value on bad input, which lets the error below
  // name the file.
  nlohmann::json doc = nlohmann::json::parse(*text, nullptr, false);
  if (doc.is_discarded()) throw engine::ContentError(file + ": not valid JSON");
  const engine::JsonReader r(std::move(doc), file);
  // Read ahead of the real load, because it decides which class the item is created as.
  const std::string way = r.Get<std::string>("unlockWay");
  if (way == "Cash") return engine::Resources::Load<UnlockableObjectWithCash>(path);
  if (way == "Rv") return engine::Resources::Load<UnlockableObjectWithRv>(path);
  if (way == "IAP") return engine::Resources::Load<UnlockableObjectWithIAP>(path);
  // Nothing is returned after this line, so it relies on Fail not coming back.
  r.Child("unlockWay").Fail("expected \"Cash\", \"Rv\" or \"IAP\", got \"" + way + "\"");
}

bool UnlockableObjectBase::Grant(UnlockableType type, int i) {
  auto item = Load(type, i);
  if (!item) {
    engine::Log::Error("no shop item at '" + PathOf(type, i) + "' to grant");
    return false;
  }
  // Owned items are left alone, so granting the same item twice writes and raises nothing the
  // second time.
  if (item->UnlockStatusData() != Unlockables::UnlockStatus::Locked) return false;
  item->SetUnlockStatusData(Unlockables::UnlockStatus::Selected);
  // Raised after the status and the selected index are stored, so listeners read the new
  // selection.
  RaiseSelectedChangeEvent(item.get(), type);
  return true;
}

std::shared_ptr<UnlockableObjectBase> UnlockableObjectBase::GetNextUnlockable(UnlockableType type) {
  // The search stops at the first locked index even when it has no content file; the result is
  // then null, the same as when nothing is locked.
  for (int i = 0; i < MaxUnlockableCount; ++i)
    if (StatusOf(type, i) == Unlockables::UnlockStatus::Locked) return Load(type, i);
  return nullptr;
}

std::shared_ptr<UnlockableObjectBase> UnlockableObjectBase::GetNextUnlockableForCarosel(UnlockableType type) {
  for (int i = 0; i < MaxUnlockableCount; ++i) {
    // The status is tested before the load, so owned items cost no file access; index 22 is never
    // offered here.
    if (i == 22 || StatusOf(type, i) != Unlockables::UnlockStatus::Locked) continue;
    auto item = Load(type, i);
    // Items sold another way are passed over and the search goes on.
    if (item && dynamic_cast<UnlockableObjectWithIAP*>(item.get())) return item;
  }
  return nullptr;
}

std::shared_ptr<UnlockableObjectBase> UnlockableObjectBase::GetNextUnlockableDesc(UnlockableType type) {
  // Walked from the back: with 32 files it tries 3, 4, 18, 17, 16, 31 and so on down to 14 at
  // position 2. Positions 0 and 1, items 15 and 7, are not tried.
  static constexpr std::array<int, 32> kOrder{15, 7,  14, 13, 12, 11, 10, 9,  8,  6,  5,  2,  1,  0,  19, 20,
                                              21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 16, 17, 18, 4,  3};
  // The number of content files sets the starting position, so a shorter list begins further
  // forward in the order.
  int n = 0;
  for (const auto& file : engine::Resources::List(FolderOf(type)))
    if (std::filesystem::path(file).extension() == ".json") ++n;
  // The order covers 32 items; a longer list starts at its end, not past it.
  for (int pos = std::min<int>(n, kOrder.size()) - 1; pos >= 2; --pos)
    if (StatusOf(type, kOrder[pos]) == Unlockables::UnlockStatus::Locked) return Load(type, kOrder[pos]);
  return nullptr;
}

namespace {

// The castle indices of the worlds opened so far, in list order.
std::vector<int> UnlockedCastleIndices() {
  // Without the castle list no world counts as open, and both castle searches return null.
  auto data = engine::Resources::Load<CastleSpawnDataSO>(CastleSpawnDataSO::kLevelPath);
  if (!data) return {};
  // Whole worlds only, and the one in progress is added below: if a world held 5 castles, 7
  // completed ones would give 1 world and the first 10 entries.
  const int worlds = Kvh::Save::SaveSystem::TotalCompletedCastle() / CastleSpawnDataSO::kWorldSize;
  // The list's own size is one of the limits, so the loop cannot read past its end.
  const int n = std::min({CastleSpawnDataSO::kWorldSize * worlds + CastleSpawnDataSO::kWorldSize,
                          CastleSpawnDataSO::kMaxEntries, static_cast<int>(data->castleSpawnData.size())});
  std::vector<int> out;
  for (int i = 0; i < n; ++i) out.push_back(data->castleSpawnData[i].index);
  return out;
}

}  // namespace

std::shared_ptr<UnlockableObjectBase> UnlockableObjectBase::GetNextUnlockableForCastle(UnlockableType type) {
  for (int index : UnlockedCastleIndices()) {
    if (StatusOf(type, index) != Unlockables::UnlockStatus::Locked) continue;
    // This index ends the search instead of being skipped, so entries after it are not looked at.
    if (index == CastleSpawnDataSO::kMaxEntries) return nullptr;
    return Load(type, index);
  }
  return nullptr;
}

std::shared_ptr<UnlockableObjectBase> UnlockableObjectBase::GetNextUnlockedCollectibleForCastleTheme(UnlockableType type) {
  for (int index : UnlockedCastleIndices()) {
    // Looks for owned items, not locked ones; the Selected item does not match either.
    if (StatusOf(type, index) != Unlockables::UnlockStatus::Unlocked) continue;
    auto castle = EndStageCastleBaseSO::Load(index);
    // A finished castle no longer needs its collectible. When no castle loads for the index, the
    // item stays a candidate.
    if (castle && castle->CastleCompleated()) continue;
    if (auto item = Load(type, index)) return item;
  }
  return nullptr;
}

void UnlockableObjectBase::FromJson(const engine::JsonReader& r) {
  // The file name is the identity: "Character/7" becomes index 7 of type Character, so renaming or
  // moving the file ties the item to another saved status.
  const auto parsed = ParseIndex(name);
  if (!parsed) r.Fail("the asset name '" + name + "' must be the item's index");
  index = *parsed;
  const auto folder = std::filesystem::path(path).parent_path().filename().string();
  const auto type = TypeOfFolder(folder);
  if (!type) r.Fail("folder '" + folder + "' is not Character, Collectible or Color");
  _unlockableType = *type;
  // An absent colour, scale or transform field keeps the member's current value, while an absent
  // text field becomes empty.
  lockedColor = ReadColor(r, "lockedColor", lockedColor);
  unlockedColor = ReadColor(r, "unlockedColor", unlockedColor);
  uiImage = r.GetOr<std::string>("uiImage", "");
  uiImageStatic = r.GetOr<std::string>("uiImageStatic", "");
  themeAB_uiImage = r.GetOr<std::string>("themeAB_uiImage", "");
  uiImageClaim = r.GetOr<std::string>("uiImageClaim", "");
  uiImageScale = r.GetOr<glm::vec2>("uiImageScale", uiImageScale);
  preview = r.GetOr<std::string>("preview", "");
  localPosition = r.GetOr<glm::vec3>("localPosition", localPosition);
  localRotation = r.GetOr<glm::vec3>("localRotation", localRotation);
  localScale = r.GetOr<glm::vec3>("localScale", localScale);
  themeAB_localPosition = r.GetOr<glm::vec3>("themeAB_localPosition", themeAB_localPosition);
  themeAB_localRotation = r.GetOr<glm::vec3>("themeAB_localRotation", themeAB_localRotation);
  themeAB_localScale = r.GetOr<glm::vec3>("themeAB_localScale", themeAB_localScale);
  collectibleName = r.GetOr<std::string>("collectibleName", "");
  // Comes last because the lookup builds its key from index and _unlockableType, both set above.
  _unlockStatus = UnlockStatusData();
}

}  // namespace Kvh::Unlockables
