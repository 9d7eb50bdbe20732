#pragma once
#include <functional>
#include <memory>
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/DataAsset.h"
#include "engine/core/Event.h"
#include "engine/core/RunReset.h"
#include "engine/core/Color.h"
#include "game/ui/UnlockableType.h"

namespace Kvh::Unlockables {

// A shop item (character, block skin or colour), loaded from
// "Unlockables/<type>/<index>". Its status lives in the preference store
// under "<type>Save<index>"; the one selected item of a type is the index
// under "<type>SaveSelected", which every reader takes as the selection.
//
// JSON: {"unlockWay": "Cash" | "Rv" | "IAP", plus the way's own fields,
//        "lockedColor", "unlockedColor": [r, g, b, a], "uiImage", "uiImageStatic",
//        "themeAB_uiImage", "uiImageClaim", "preview", "collectibleName": text,
//        "uiImageScale": [x, y], "localPosition", "localRotation", "localScale",
//        "themeAB_localPosition", "themeAB_localRotation", "themeAB_localScale": [x, y, z]}
struct UnlockableObjectBase : engine::DataAsset {
  static constexpr int MaxUnlockableCount = 85;
  static constexpr const char* DefaultSaveValue = "Locked";
  static constexpr const char* kFolder = "Unlockables/";

  engine::Color lockedColor{0.f, 0.f, 0.f, 1.f};
  engine::Color unlockedColor{0.f, 0.f, 0.f, 1.f};
  UnlockableType _unlockableType = UnlockableType::Character;
  Unlockables::UnlockStatus _unlockStatus = Unlockables::UnlockStatus::Locked;
  std::string uiImage, uiImageStatic, themeAB_uiImage, uiImageClaim;
  glm::vec2 uiImageScale{1.f, 1.f};
  std::string preview;
  glm::vec3 localPosition{0.f}, localRotation{0.f}, localScale{1.f};
  glm::vec3 themeAB_localPosition{0.f}, themeAB_localRotation{0.f}, themeAB_localScale{1.f};
  std::string collectibleName;

  // The item's index (its asset name).
  int index = 0;

  // The status held in memory.
  Unlockables::UnlockStatus UnlockStatus() const { return _unlockStatus; }
  // The stored status, and storing one (a selection moves the type's
  // selected index here and turns the previous one to Unlocked).
  Unlockables::UnlockStatus UnlockStatusData() const;
  void SetUnlockStatusData(Unlockables::UnlockStatus status);

  // Unlock, or report an owned item (false: the caller selects it). The
  // callback gets true when this attempt unlocked the item.
  virtual void TryUnlock(std::function<void(bool)> callback) = 0;
  virtual bool IsUnlockable() const = 0;
  virtual bool IsEnoughCash() const = 0;
  virtual std::string GetBuyButtonText() const = 0;
  void SwitchUi() { std::swap(uiImage, uiImageStatic); }

  static std::string SaveName(UnlockableType type, const std::string& name);
  // The stored status text of item `name`: "Unlocked" for "0", "Locked"
  // otherwise when nothing is stored.
  static std::string GetSaveData(UnlockableType type, const std::string& name);
  // The stored status; a text that names none is logged and read as the
  // default, except for the selected item, which is owned.
  static Unlockables::UnlockStatus StatusOf(UnlockableType type, int index);
  static int GetSelectedIndex(UnlockableType type);
  static void SetSelectedIndex(UnlockableType type, int index);
  static void SetSelectedToUnlocked(UnlockableType type);
  static void RaiseSelectedChangeEvent(UnlockableObjectBase* item, UnlockableType type);
  static void SetUnlockResult(UnlockableObjectBase* item, const std::function<void(bool)>& callback, bool unlocked);
  // Every item under `path` ("Unlockables/Character") stored as Unlocked.
  static void UnlockAll(const std::string& path);

  // The item "Unlockables/<type>/<index>" as its own way's class; nullptr
  // when there is none. Bad content throws ContentError naming file and key.
  static std::shared_ptr<UnlockableObjectBase> Load(UnlockableType type, int index);
  static std::shared_ptr<UnlockableObjectBase> Load(const std::string& path);

  // A grant from outside the shop (a bought bundle, a reward): the item is
  // stored as selected and the selection change is raised. Returns false
  // when the item was owned already (nothing counted twice).
  static bool Grant(UnlockableType type, int index);

  // Items to give away; nullptr when none qualifies.
  static std::shared_ptr<UnlockableObjectBase> GetNextUnlockable(UnlockableType type);
  static std::shared_ptr<UnlockableObjectBase> GetNextUnlockableForCarosel(UnlockableType type);
  static std::shared_ptr<UnlockableObjectBase> GetNextUnlockableDesc(UnlockableType type);
  // Over the castles of the unlocked worlds (the first 4 x (completed / 4)
  // + 4 entries of the level castle list): the first Locked item, and the
  // first Unlocked one whose castle is unfinished.
  static std::shared_ptr<UnlockableObjectBase> GetNextUnlockableForCastle(UnlockableType type);
  static std::shared_ptr<UnlockableObjectBase> GetNextUnlockedCollectibleForCastleTheme(UnlockableType type);

  // The selection changed (the item, its type).
  static inline engine::Event<UnlockableObjectBase*, UnlockableType> OnSelectedUnlockableChange;
  static inline engine::Event<int> NextCollectible;
  static inline engine::Event<> NotAvailableNextCollectible;

  void FromJson(const engine::JsonReader& r) override;

 protected:
  // Stores Selected; the achievement counter and the callback follow.
  void UnlockAndSelect(const std::function<void(bool)>& callback);

 private:
  // Class-wide state ends with the engine run.
  static inline const engine::RunReset reset_{"game.UnlockableObjectBase", [] {
    OnSelectedUnlockableChange.Clear();
    NextCollectible.Clear();
    NotAvailableNextCollectible.Clear();
  }};
};

}  // namespace Kvh::Unlockables
