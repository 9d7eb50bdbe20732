/*
 * Runs the shop's item list. Awake loads the items of each type, repairs bad saved selections and
 * shows the characters. ShowCategory then fills one shared pool of buttons, which ChangeCategory
 * and a finished purchase reuse with other items. Subscriptions follow two spans: purchases and
 * the interstitial blocker while the panel is enabled, the Playable event from Awake to OnDestroy.
 */
#include "game/ui/CategoryPanelHandler.h"

#include <algorithm>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "game/core/GameManager.h"
#include "game/core/KvhVib.h"
#include "game/core/SaveSystem.h"
#include "game/core/SoundManager.h"
#include "game/monetization/analytics/AllDesignEvent.h"
#include "game/monetization/framework/ABController.h"
#include "game/monetization/framework/InterstitialBlockerStatusChangeEventChannel.h"
#include "game/ui/CashTextHandler.h"
#include "game/ui/PurchasableButton.h"
#include "game/ui/UnlockableObjectBase.h"
#include "platform/Platform.h"
#include "platform/PublisherSdk.h"

namespace Kvh::UI::Shop {
namespace {
using Unlockables::UnlockableObjectBase;
using Unlockables::UnlockableType;
using MorvestaFramework::Monetization::Ads::Interstitials::InterstitialBlockerStatusChangeEventChannel;

constexpr UnlockableType kTypes[] = {UnlockableType::Character, UnlockableType::Collectible, UnlockableType::Color};
constexpr int kFrames = 4;
constexpr int kPriceBackgrounds = 2;

// Loads files named by number: a folder "BG" with count 4 gives "BG/0" to "BG/3", in that order,
// so the list position is the file's number.
std::vector<std::shared_ptr<engine::Sprite>> SpriteSet(const std::string& folder, int count) {
  std::vector<std::shared_ptr<engine::Sprite>> out;
  for (int i = 0; i < count; ++i) out.push_back(engine::Sprite::Create(folder + "/" + std::to_string(i)));
  return out;
}

const char* ShopName(UnlockableType type) {
  switch (type) {
    case UnlockableType::Character: return "SkinShop";
    case UnlockableType::Collectible: return "BlockShop";
    case UnlockableType::Color: return "ColorsShop";
  }
  return "SkinShop";
}
}  // namespace

void CategoryPanelHandler::LoadSprites() {
  // Once per run.
  if (!PurchasableButton::backgroundSprites.empty()) return;
  // The look is fixed at this first load; a later change of NewUIActive does not exchange the
  // sprites.
  const bool newUi = ABController::NewUIActive;
  PurchasableButton::backgroundSprites = SpriteSet(newUi ? "ShopCanvasSprites/BG" : "ShopCanvasSprites/OldBG", kFrames);
  CashTextHandler::backgroundSprites =
      SpriteSet(newUi ? "ShopCanvasSprites/BuyButtons" : "ShopCanvasSprites/OldBuyButtons", kPriceBackgrounds);
}

void CategoryPanelHandler::Awake() {
  LoadSprites();
  for (auto type : kTypes) {
    auto& items = unlockables[type];
    // Indices that load no item are skipped, so an item's place in the list can be lower than its
    // own index.
    for (int i = 0; i < UnlockableObjectBase::MaxUnlockableCount; ++i)
      if (auto item = UnlockableObjectBase::Load(type, i)) items.push_back(std::move(item));
    // A saved selection that names no item (past the list, or negative)
    // falls back to the first.
    const std::string key = Unlockables::NameOf(type) + "Save" + "Selected";
    // For example, with 12 items a stored 12 or -1 is rejected, while 0 to 11 pass. An empty list
    // is left alone, since there is no first item to select.
    const int stored = engine::PlayerPrefs::GetInt(key, 0);
    if (!items.empty() && (stored < 0 || stored >= static_cast<int>(items.size()))) {
      engine::Log::Warning("preference '" + key + "': selected item " + std::to_string(stored) + " of " +
                           std::to_string(items.size()) + " does not exist; the first is selected");
      // The saved index and the item's own status are separate records, so both are set to agree.
      UnlockableObjectBase::SetSelectedIndex(type, 0);
      items.front()->SetUnlockStatusData(Unlockables::UnlockStatus::Selected);
    }
  }
  // Needs the items loaded above, as the size of their list decides how many buttons are made.
  ShowCategory(UnlockableType::Character);
  buttonsCreated = true;
  playable_ = Kvh::Core::GameManager::Playable.Add(this, [this] { DestroyShop(); });
}

void CategoryPanelHandler::OnDestroy() {
  if (playable_) Kvh::Core::GameManager::Playable.Remove(playable_);
  // OnDisable empties this token, so it is removed here only if that has not happened yet.
  if (purchase_) platform::Publisher().OnPurchaseFinished.Remove(purchase_);
  Initialised = false;
}

void CategoryPanelHandler::OnEnable() {
  // Each type keeps its own saved selection, so this is read for the category last shown.
  PurchasableButton::lastSelected = UnlockableObjectBase::GetSelectedIndex(_activeType);
  purchase_ = platform::Publisher().OnPurchaseFinished.Add(this, [this](const std::string&, bool ok, const std::string&) {
    // Failed purchases change nothing and need no redraw.
    if (ok) StartRoutine(RefreshAfterPurchase());
  });
  Initialised = true;
  // Interstitials stay blocked while the panel is enabled; OnDisable sends the matching release,
  // and the two must stay paired.
  InterstitialBlockerStatusChangeEventChannel::Invoke(this, true);
}

void CategoryPanelHandler::OnDisable() {
  if (purchase_) platform::Publisher().OnPurchaseFinished.Remove(purchase_);
  purchase_ = {};
  Initialised = false;
  InterstitialBlockerStatusChangeEventChannel::Invoke(this, false);
}

engine::Routine CategoryPanelHandler::RefreshAfterPurchase() {
  // The bought items are stored by then.
  co_await engine::NextFrame();
  co_await engine::NextFrame();
  // The last call decides what stays on screen: whichever category was open, the panel ends on the
  // characters.
  ShowCategory(UnlockableType::Collectible);
  ShowCategory(UnlockableType::Character);
}

void CategoryPanelHandler::DestroyShop() {
  // Without carePlayButton the panel outlives the Playable event.
  if (carePlayButton) engine::Destroy(gameObject());
}

void CategoryPanelHandler::ShowCategory(UnlockableType type) {
  _activeType = type;
  const auto& items = unlockables[type];
  engine::Transform* parent = contextHolder ? contextHolder.get() : transform();
  // The pool grows to the longest category shown and never shrinks. After 20 items, a category of
  // 12 fills buttons 0 to 11 and gives null to the other 8.
  while (_purchasableButtons.size() < items.size()) {
    auto* button = engine::Instantiate<PurchasableButton>(purchasableButtonPrefab, parent);
    if (!button) {
      engine::Log::Error("shop: the button template '" + purchasableButtonPrefab.path() + "' has no PurchasableButton");
      return;
    }
    // The button's place in the pool, not its item's index; ChangeCategory sorts by it.
    button->index = static_cast<int>(_purchasableButtons.size());
    _purchasableButtons.emplace_back(button);
  }
  for (size_t i = 0; i < _purchasableButtons.size(); ++i)
    if (auto* b = _purchasableButtons[i].get()) b->SetItem(i < items.size() ? items[i] : nullptr);
  if (Kvh::Save::SaveSystem::NewUiAB() == 2) StartRoutine(GrowButtons());
  const bool newUi = ABController::NewUIActive;
  for (size_t i = 0; i < categoryImages.size(); ++i) {
    auto* image = categoryImages[i].get();
    // Sprite 0 marks the open category, 1 the others. An image is matched by its position, so
    // categoryImages must follow the numeric order of UnlockableType.
    const size_t sprite = static_cast<int>(i) == static_cast<int>(type) ? 0 : 1;
    if (!image || sprite >= categoryButtonSelectionSprites.size()) continue;
    image->sprite = categoryButtonSelectionSprites[sprite];
    // The new sprite may differ in size from the one it replaces, so the image is fitted to it.
    if (newUi) image->SetNativeSize();
  }
}

engine::Routine CategoryPanelHandler::GrowButtons() {
  // A copy, because ShowCategory can add to the pool while this routine waits, which would
  // invalidate the loop's iterators.
  std::vector<engine::Ref<PurchasableButton>> buttons = _purchasableButtons;
  // All shrink before the first one grows; otherwise the later buttons would stand at full size
  // until their turn.
  for (auto& b : buttons)
    if (auto* p = b.get()) p->transform()->SetLocalScale(glm::vec3(0.f));
  // One after another, 0.05 s apart, each over 0.2 s.
  for (auto& b : buttons) {
    // Started without waiting for it to end, so the growths overlap. With ten buttons the last
    // begins after about 0.45 s and is done near 0.65 s.
    StartRoutine(GrowButton(b));
    co_await engine::Wait(0.05f);
  }
}

// The Ref is taken by value so that it lives in the routine itself, and is looked up again each
// frame because the button may be destroyed meanwhile.
engine::Routine CategoryPanelHandler::GrowButton(engine::Ref<PurchasableButton> button) {
  constexpr float kGrowSeconds = 0.2f;
  for (float t = 0.f; t < kGrowSeconds; t += engine::Time::deltaTime()) {
    if (auto* p = button.get()) p->transform()->SetLocalScale(glm::vec3(t / kGrowSeconds));
    co_await engine::NextFrame();
  }
  // The loop leaves off below full size, at whatever fraction the last frame gave, so the exact
  // scale is set here.
  if (auto* p = button.get()) p->transform()->SetLocalScale(glm::vec3(1.f));
}

void CategoryPanelHandler::ChangeCategory(const std::string& typeName) {
  // Block skins show in the castle worlds' order, the others by index.
  std::vector<PurchasableButton*> listed;
  for (int slot : castleThemeCollectibleOrder)
    if (slot >= 0 && slot < static_cast<int>(_purchasableButtons.size()))
      if (auto* b = _purchasableButtons[slot].get()) listed.push_back(b);
  // The listed buttons share out the places they already hold. If they sit at 4, 2 and 7, the
  // sorted places are 2, 4 and 7, and the first in the new order gets 2.
  std::vector<int> siblings;
  for (auto* b : listed) siblings.push_back(b->transform()->GetSiblingIndex());
  std::sort(siblings.begin(), siblings.end());
  std::vector<PurchasableButton*> order = listed;
  // "Collectible" keeps the order of castleThemeCollectibleOrder as gathered above.
  if (typeName != "Collectible")
    std::sort(order.begin(), order.end(), [](auto* a, auto* b) { return a->index < b->index; });
  for (size_t i = 0; i < order.size(); ++i) order[i]->transform()->SetSiblingIndex(siblings[i]);

  std::optional<UnlockableType> type;
  for (auto t : kTypes)
    if (Unlockables::NameOf(t) == typeName) type = t;
  if (!type) {
    // A category button with a wrong name is a content fault: the press does nothing.
    engine::Log::Error("shop: there is no unlockable type named: " + typeName);
    return;
  }
  // Pressing the open category again stops here: no click event, redraw, vibration or sound.
  if (*type == _activeType) return;
  AllDesignEvent::Click(ShopName(*type), 1);
  PurchasableButton::lastSelected = UnlockableObjectBase::GetSelectedIndex(*type);
  ShowCategory(*type);
  Kvh::Utility::KvhVib::Vibrate(VibType::Light);
  if (auto* s = Kvh::Core::SoundManager::instance.get()) s->PlayButtonPressSound();
}

// Searches by the item's index, which can differ from the button's own. Only the category now
// shown can match, and spare buttons without an item are passed over; null when none fits.
PurchasableButton* CategoryPanelHandler::ButtonFor(int index) const {
  for (const auto& b : _purchasableButtons)
    if (auto* p = b.get(); p && p->unlockable && p->unlockable->index == index) return p;
  return nullptr;
}

}  // namespace Kvh::UI::Shop
