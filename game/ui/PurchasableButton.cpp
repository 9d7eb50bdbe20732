/*
 * Draws one shop item and handles its clicks. OnClick asks the item to unlock, OnUnlock stores the
 * selection and raises the shared OnItemClicked, and every enabled button of that type then gives
 * up its old selection and redraws. Draw also runs on enable and on each money change, because a
 * new balance can change what is unlockable. Selection is compared by Index(), so a button's index
 * has to agree with its item's index.
 */
#include "game/ui/PurchasableButton.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/render/Sprite.h"
#include "game/core/KvhVib.h"
#include "game/core/MoneyManager.h"
#include "game/core/SaveSystem.h"
#include "game/core/SoundManager.h"
#include "game/monetization/framework/ABController.h"
#include "game/results/castle/CastleSpawnDataSO.h"
#include "game/ui/CashTextHandler.h"
#include "game/ui/UnlockableObjectBase.h"
#include "game/ui/UnlockableObjectWithCash.h"

namespace Kvh::UI::Shop {
namespace {
using Unlockables::UnlockableObjectBase;
using Unlockables::UnlockableType;
using Unlockables::UnlockStatus;

// Stores the item as the selected one. For the item the selection already
// names only its own key is rewritten: storing it through the selection
// step would turn that key to Unlocked while the index still names it.
void StoreSelected(UnlockableObjectBase& item) {
  if (UnlockableObjectBase::GetSelectedIndex(item._unlockableType) != item.index) {
    item.SetUnlockStatusData(UnlockStatus::Selected);
    return;
  }
  engine::PlayerPrefs::SetString(UnlockableObjectBase::SaveName(item._unlockableType, std::to_string(item.index)),
                                 Kvh::Unlockables::NameOf(UnlockStatus::Selected));
  item._unlockStatus = UnlockStatus::Selected;
}

// The picture tint of characters: the selected colour.
engine::Color SelectedColor(engine::Color fallback) {
  auto color = UnlockableObjectBase::Load(UnlockableType::Color, UnlockableObjectBase::GetSelectedIndex(UnlockableType::Color));
  return color ? color->unlockedColor : fallback;
}
}  // namespace

int PurchasableButton::CastleWindow() {
  // The window grows in steps of four: 0 to 3 completed castles give 4, and 4 to 7 give 8, up to
  // kMaxEntries. A negative count is taken as 0.
  const int c = std::max(Kvh::Save::SaveSystem::TotalCompletedCastle(), 0);
  return std::min(4 * (c / 4) + 4, CastleSpawnDataSO::kMaxEntries);
}

bool PurchasableButton::InCastleWindow(int collectibleIndex) {
  const auto themes = engine::Resources::Load<CastleSpawnDataSO>(CastleSpawnDataSO::kLevelPath);
  // Without castle worlds every block skin is on sale.
  if (!themes) return true;
  // The theme list can be shorter than the window, so the smaller size bounds the loop.
  const int w = std::min<int>(CastleWindow(), themes->castleSpawnData.size());
  for (int i = 0; i < w; ++i)
    if (themes->castleSpawnData[i].index == collectibleIndex) return true;
  return false;
}

// A negative index means that the button's place among its siblings is used.
int PurchasableButton::Index() const { return index >= 0 ? index : transform()->GetSiblingIndex(); }

bool PurchasableButton::Shown() const {
  if (!unlockable) return false;
  // Only collectibles depend on the castle window; items of other types are shown whenever they
  // are set.
  return unlockable->_unlockableType != UnlockableType::Collectible || InCastleWindow(unlockable->index);
}

void PurchasableButton::SetItem(std::shared_ptr<Unlockables::UnlockableObjectBase> item) {
  unlockable = std::move(item);
  const bool shown = Shown();
  // Switching the object on draws through OnEnable, so Draw is called directly only when the
  // button was already showing.
  if (gameObject()->activeSelf() != shown) gameObject()->SetActive(shown);  // enabling draws
  else if (shown) Draw();
}

void PurchasableButton::OnEnable() {
  clicked_ = OnItemClicked.Add(this, [this](UnlockableType t, int i, bool u) { ItemClicked(t, i, u); });
  MoneyManager::OnMoneyChange.Add(this, &PurchasableButton::Draw);
  Draw();
}

void PurchasableButton::OnDisable() {
  if (clicked_) OnItemClicked.Remove(clicked_);
  clicked_ = {};
  MoneyManager::OnMoneyChange.Remove(this, &PurchasableButton::Draw);
}

void PurchasableButton::OnClick() {
  if (!unlockable) return;
  // A second click on the same button does nothing, unless its item is still locked: then the
  // player can try again.
  if (Index() == lastSelected && unlockable->UnlockStatusData() != UnlockStatus::Locked) return;
  lastSelected = Index();
  // The item keeps the callback while its video plays: it answers only a
  // button that is still there.
  engine::Ref<PurchasableButton> self(this);
  unlockable->TryUnlock([self](bool unlocked) {
    if (auto* b = self.get()) b->OnUnlock(unlocked);
  });
  Kvh::Utility::KvhVib::Vibrate(VibType::Light);
}

void PurchasableButton::OnUnlock(bool unlocked) {
  if (auto* s = Kvh::Core::SoundManager::instance.get()) {
    if (unlocked)
      s->PlaySkinUnlockSound();
    else
      s->PlayButtonPressSound();
  }
  if (!unlockable) return;
  // The stored status decides, not the callback's argument, so an item that was owned before is
  // selected too.
  if (unlockable->UnlockStatusData() != UnlockStatus::Locked) StoreSelected(*unlockable);
  // Raised after the selection is stored, because the listening buttons redraw from the stored
  // index.
  OnItemClicked(unlockable->_unlockableType, Index(), unlocked);
}

void PurchasableButton::ItemClicked(UnlockableType type, int clicked, bool) {
  if (!unlockable || type != unlockable->_unlockableType) return;
  // The clicked button keeps its status; any other of the same type still marked Selected falls
  // back to Unlocked.
  if (Index() != clicked && unlockable->UnlockStatusData() == UnlockStatus::Selected)
    unlockable->SetUnlockStatusData(UnlockStatus::Unlocked);
  Draw();
}

void PurchasableButton::Draw() {
  auto* item = unlockable.get();
  if (!item) return;
  const UnlockableType type = item->_unlockableType;
  const bool newUi = ABController::NewUIActive;
  const bool coinItem = dynamic_cast<const Unlockables::UnlockableObjectWithCash*>(item) != nullptr;
  const bool locked = item->UnlockStatusData() == UnlockStatus::Locked;
  int frame = kLockedFrame;
  engine::Color tint = item->lockedColor;
  // Drawing the selected item is more than display: it announces the selection and rewrites the
  // stored status, on every redraw.
  if (UnlockableObjectBase::GetSelectedIndex(type) == Index()) {
    UnlockableObjectBase::RaiseSelectedChangeEvent(item, type);
    StoreSelected(*item);
    frame = kSelectedFrame;
    tint = item->unlockedColor;
  } else if (item->UnlockStatus() == UnlockStatus::Unlocked || item->IsUnlockable()) {
    tint = item->unlockedColor;
    // An item that can be unlocked but is still stored as locked gets the available frame, an
    // unlocked one the owned frame. In the old UI coin items get the owned frame in both cases.
    frame = locked ? kAvailableFrame : kOwnedFrame;
    if (!newUi && coinItem) frame = kOwnedFrame;
  }
  // With fewer sprites than frames, the background keeps its present picture.
  if (auto* bg = backgroundImage.get(); bg && frame < static_cast<int>(backgroundSprites.size()))
    bg->sprite = backgroundSprites[frame];

  const bool lockedCoin = coinItem && locked;
  if (auto* image = unlockableImage.get()) {
    image->sprite = item->uiImage.empty() ? nullptr : engine::Sprite::Create(item->uiImage);
    image->transform()->SetLocalScale({item->uiImageScale.x, item->uiImageScale.y, 0.f});
    // This replaces the tint chosen above for characters. The locked-coin step has to follow it,
    // since it puts the locked colour back, except for collectibles in the new UI, which take the
    // selected colour.
    if (type == UnlockableType::Character) tint = SelectedColor(tint);
    if (lockedCoin) {
      tint = item->lockedColor;
      if (newUi && type == UnlockableType::Collectible) tint = SelectedColor(tint);
    }
    image->color = tint;
  }
  if (auto* image2 = unlockableImage2.get()) {
    // Only characters use the second picture. A locked coin character shows it in the new UI and
    // hides it in the old one.
    const bool second = type == UnlockableType::Character && !(lockedCoin && !newUi);
    if (second) image2->sprite = item->uiImageStatic.empty() ? nullptr : engine::Sprite::Create(item->uiImageStatic);
    image2->gameObject()->SetActive(second);
  }
  if (auto* price = _cashTextHandler.get()) price->Draw(item);
}

}  // namespace Kvh::UI::Shop
