/*
 * Builds the reward side of the level's UI (revive, bonus offer, chest room, timed chest, gifts
 * and key counter) and the key that is picked up on the track. Each function creates a small tree
 * of objects, adds the component that drives it, and gives that component its references and
 * button callbacks. Several screens are switched off before their component is added, so that it
 * wakes with its fields already set. Keys are built on demand: a builder is registered under a
 * name, and the key handler holds a template of the same name.
 */
#include "content/scenes/RewardScreens.h"
#include "content/scenes/ScreenParts.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/results/ChestClaimCanvas.h"
#include "game/results/ChestManager.h"
#include "game/results/ChestUnlocker.h"
#include "game/results/GiftPopupObject.h"
#include "game/results/KeyHandler.h"
#include "game/results/KeyPanel.h"
#include "game/results/PreBonusCanvas.h"
#include "game/results/ReviveCanvas.h"
#include "game/results/UIChest.h"
#include "game/results/WeeklyGiftPanel.h"
#include "game/results/WeeklyGifter.h"

namespace content::scenes {
namespace {

// Sets both the number of chests built and the room's maxChestCount, so the two cannot drift
// apart.
constexpr int kChests = 9;
// Shared by the chest room and the in-race counter, which therefore show the same number of key
// icons.
constexpr int kRoomKeys = 3;
// The room's base coins; the level scales them.
const std::vector<int> kChestCoins{50, 100, 150, 200};
// Wide enough that a runner anywhere across the track runs through it.
constexpr glm::vec3 kKeyTriggerSize{40.f, 5.f, 1.5f};

// The key's trigger, its pick-up component and its stars, all under one root that is returned
// inactive; whoever places a key has to activate it.
engine::GameObject* BuildKey(engine::Transform* parent) {
  auto* key = engine::GameObject::Create("Key", parent);
  auto* box = key->AddComponent<engine::BoxCollider>();
  box->SetSize(kKeyTriggerSize);
  box->SetIsTrigger(true);
  auto* stars = engine::GameObject::Create("Stars", key->transform());
  auto* particles = stars->AddComponent<engine::ParticleSystem>();
  // No play on awake and no loop: the stars stay still when the key appears and burst once when
  // played.
  particles->main.playOnAwake = false;
  particles->main.loop = false;
  key->AddComponent<Kvh::Entity::Ads::ChestUnlocker>();
  key->SetActive(false);
  return key;
}

}  // namespace

// Registers the builder without running it. AddKeyHandler refers to the same name constant, so the
// two stay matched.
void RegisterKeyTemplate() { engine::Template::Register(kKeyTemplate, BuildKey); }

// The canvas already exists and belongs to the caller; this adds the component and its controls to
// it.
void FillReviveScreen(engine::GameObject* reviveCanvas) {
  auto* revive = reviveCanvas->AddComponent<ReviveCanvas>();
  auto* button = Control("ReviveButton", reviveCanvas->transform(), "REVIVE", revive, &ReviveCanvas::ReviveButton);
  auto* fill = Ui("Fill", button->transform())->AddComponent<engine::Image>();
  // A filled image can be drawn in part, which lets the component show the countdown by changing
  // the fill amount.
  fill->type = engine::ImageType::Filled;
  revive->reviveButtonFill = fill;
  auto* noThanks =
      Control("NoThanks", reviveCanvas->transform(), "NO, THANKS", revive, &ReviveCanvas::NoThanksButton);
  noThanks->gameObject()->SetActive(false);
  // The object is stored rather than the button, because showing it later means activating the
  // object.
  revive->noThanksButton = noThanks->gameObject();
}

// Returns the screen inactive, so the caller must keep the pointer in order to show it.
engine::GameObject* AddPreBonusScreen(engine::Transform* screensRoot) {
  auto* screen = Ui("PreBonusCanvas", screensRoot);
  screen->AddComponent<engine::Canvas>();
  // Must come before the component is added: on an active object it would wake at once, with its
  // button fields still null.
  screen->SetActive(false);
  auto* canvas = screen->AddComponent<PreBonusCanvas>();
  canvas->bonusButton =
      Control("StartBonus", screen->transform(), "BONUS LEVEL", canvas, &PreBonusCanvas::StartBonusLevelButton);
  canvas->bossButton =
      Control("Start1v1", screen->transform(), "1 VS 1", canvas, &PreBonusCanvas::Start1v1LevelButton);
  auto* noThanks =
      Control("NoThanks", screen->transform(), "NO, THANKS", canvas, &PreBonusCanvas::NoThanksButtonClick);
  noThanks->gameObject()->SetActive(false);
  // Kept as the button component here, unlike the revive screen's field, so showing it goes
  // through its gameObject().
  canvas->preBonusNoThanksButton = noThanks;
  return screen;
}

// The room component holds the limits and the shared controls, while each chest handles its own
// press and reaches the room through its manager pointer. The screen is returned inactive.
engine::GameObject* AddChestRoom(engine::Transform* screensRoot) {
  auto* screen = Ui("ChestCanvas", screensRoot);
  screen->AddComponent<engine::Canvas>();
  // As with the bonus offer, hidden first so that the room does not wake before its limits, coins
  // and controls are set.
  screen->SetActive(false);
  auto* room = screen->AddComponent<ChestManager>();
  room->maxKeyCount = kRoomKeys;
  room->maxChestCount = kChests;
  room->coinAmounts = kChestCoins;
  room->cashText = Label("Cash", screen->transform(), "");
  room->coinTarget = Ui("CoinTarget", screen->transform())->transform();
  auto* grid = Ui("Chests", screen->transform());
  for (int i = 0; i < kChests; ++i) {
    auto* g = Ui("Chest" + std::to_string(i), grid->transform());
    auto* chest = g->AddComponent<UIChest>();
    // The chest needs this link before its first press, since the button calls the chest and not
    // the room.
    chest->manager = room;
    auto* image = Ui("Closed", g->transform());
    image->AddComponent<engine::Image>();
    // The closed picture and the button share one object, so hiding the picture also stops further
    // presses on that chest.
    chest->chestImage = image;
    auto* button = image->AddComponent<engine::Button>();
    button->onClick.Add(chest, &UIChest::OnButtonPressed);
    // The card is a sibling of the closed picture, not its child, so it can appear while the
    // picture is hidden.
    auto* card = Ui("Reward", g->transform());
    card->AddComponent<engine::Image>();
    chest->rewardText = Label("Amount", card->transform(), "");
    card->SetActive(false);
    chest->rewardCard = card;
  }
  auto* keys = Ui("Keys", screen->transform());
  for (int i = 0; i < kRoomKeys; ++i) Ui("Key" + std::to_string(i), keys->transform())->AddComponent<engine::Image>();
  // The title is fixed text and does not follow kRoomKeys; changing that constant means changing
  // the title as well.
  auto* ad = Control("ExtraKeys", screen->transform(), "+3 KEYS", room, &ChestManager::ShowExtraKeyAdd);
  ad->gameObject()->SetActive(false);
  room->adButton = ad->gameObject();
  auto* noThanks = Control("NoThanks", screen->transform(), "NO, THANKS", room, &ChestManager::NextState);
  noThanks->gameObject()->SetActive(false);
  room->noThanksHolder = noThanks->gameObject();
  // Calls the same NextState as the no-thanks button; the two differ in their title and in the
  // field that holds them, so each can be revealed on its own.
  auto* next = Control("Continue", screen->transform(), "CONTINUE", room, &ChestManager::NextState);
  next->gameObject()->SetActive(false);
  room->continueButton = next->gameObject();
  return screen;
}

// The countdown and the claim panels are separate branches under one canvas, so the timer can show
// while the blocker and its panels are hidden.
void AddTimedChest(engine::Transform* screensRoot, engine::GameObject* endCanvas) {
  auto* g = Ui("ChestClaimCanvas", screensRoot);
  g->AddComponent<engine::Canvas>();
  auto* timerShower = Ui("Timer", g->transform());
  timerShower->AddComponent<engine::Image>();
  timerShower->SetActive(false);
  auto* timer = Label("Time", timerShower->transform(), "");
  auto* blocker = Ui("Blocker", g->transform());
  blocker->AddComponent<engine::Image>();
  blocker->SetActive(false);
  // Left active inside the inactive blocker: activating the blocker brings up this panel at once,
  // while the second one stays hidden until it is switched on itself.
  auto* win = Ui("ClaimPanel", blocker->transform());
  win->AddComponent<engine::Image>();
  auto* lose = Ui("SecondPanel", blocker->transform());
  lose->AddComponent<engine::Image>();
  lose->SetActive(false);
  // Set before the component wakes: it takes the claim panel's parent.
  g->SetActive(false);
  auto* chest = g->AddComponent<ChestClaimCanvas>();
  chest->timerShower = timerShower;
  chest->timer = timer;
  chest->winPanelHolder = win;
  chest->losePanelHolder = lose;
  chest->end = endCanvas;
  // The amounts in the two titles are plain text, the second twice the first. Nothing here passes
  // them to the component, so a change to the prize has to be made in both places.
  Control("Claim", win->transform(), "CLAIM 1500", chest, &ChestClaimCanvas::ClaimButton);
  Control("ClaimX2", win->transform(), "CLAIM 3000", chest, &ChestClaimCanvas::ClaimAfterRv);
  // Activated last, so the component wakes with its panels, timer and end screen assigned.
  g->SetActive(true);
}

// The component is added while the pop-up's own object is still active, and the object is hidden
// afterwards; the references it needs are not set here.
void AddGiftPopup(engine::Transform* startCanvas) {
  auto* g = Ui("GiftPopup", startCanvas);
  g->AddComponent<engine::Image>();
  auto* gift = g->AddComponent<GiftPopupObject>();
  Label("Title", g->transform(), "A GIFT FOR YOU");
  Control("Claim", g->transform(), "CLAIM 1000", gift, &GiftPopupObject::ButtonClick);
  g->SetActive(false);
}

// The check sits on the start canvas itself rather than on the panel, so it can run while the
// panel is hidden. The panel is returned inactive.
engine::GameObject* AddWeeklyGift(engine::Transform* startCanvas) {
  startCanvas->gameObject()->AddComponent<WeeklyGifter>();
  auto* g = Ui("WeeklyGiftPanel", startCanvas);
  g->AddComponent<engine::Image>();
  g->SetActive(false);
  auto* panel = g->AddComponent<WeeklyGiftPanel>();
  panel->itemSprite = Ui("Item", g->transform())->AddComponent<engine::Image>();
  Label("Title", g->transform(), "WEEKLY GIFT");
  Control("Claim", g->transform(), "CLAIM", panel, &WeeklyGiftPanel::ClaimReward);
  return g;
}

// The panel stays active with its icons hidden, so it starts out showing no keys.
void AddKeyPanel(engine::Transform* gameCanvas) {
  auto* g = Ui("KeyPanel", gameCanvas);
  auto* panel = g->AddComponent<KeyPanel>();
  for (int i = 0; i < kRoomKeys; ++i) {
    auto* icon = Ui("Key" + std::to_string(i), g->transform());
    icon->AddComponent<engine::Image>();
    icon->SetActive(false);
    // Stored in creation order, so keys[0] is Key0 and the icons can be lit from the first one on.
    panel->keys.emplace_back(icon);
  }
}

// Created without a parent, so it is a root object of the current scene and goes away with it.
void AddKeyHandler() {
  engine::GameObject::Create("KeyHandler")->AddComponent<Kvh::Entity::Ads::KeyHandler>()->keyTemplate =
      engine::Template(kKeyTemplate);
}

}  // namespace content::scenes
