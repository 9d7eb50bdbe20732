#include "content/scenes/LevelScenes.h"
#include "content/scenes/EndWidgets.h"
#include "content/scenes/BonusScenes.h"
#include "content/scenes/CastleScenes.h"
#include "content/scenes/CastleRewardScreens.h"
#include "content/scenes/LanguageSetup.h"
#include "content/scenes/SettingsScreens.h"
#include "content/scenes/LoadingScreens.h"
#include "content/scenes/ResultPanels.h"
#include "content/scenes/RewardScreens.h"
#include "content/scenes/ShopScreens.h"
#include "content/scenes/SnowScenes.h"
#include "content/scenes/TicketScreens.h"
#include "content/scenes/StartScreens.h"

#include <string>

#include "content/Layers.h"
#include "content/arenas/ArenaTemplates.h"
#include "content/templates/Blocks.h"
#include "content/templates/CameraRig.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Template.h"
#include "engine/nav/AstarPath.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Material.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Button.h"
#include "game/gameplay/characters/AiSliderSpeed.h"
#include "game/gameplay/characters/PlayerSliderSpeed.h"
#include "game/gameplay/characters/TutorialSwipe.h"
#include "game/gameplay/world/ArenaSpawner.h"
#include "game/gameplay/world/ColorHolder.h"
#include "game/gameplay/world/MainCollectibleSpawner.h"
#include "game/gameplay/world/BonusCollectibleSpawner.h"
#include "game/gameplay/world/WaterSelector.h"
#include "game/core/UIManager.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/monetization/analytics/AttemptsBeforeCompletingLevel.h"
#include "game/monetization/analytics/PlayerGAHandler.h"
#include "game/monetization/framework/AdCanvasHandler.h"
#include "game/monetization/framework/BonusInterstitialBlocker.h"
#include "game/monetization/framework/RewardedStatusShower.h"
#include "game/monetization/framework/StartButtonAD.h"
#include "game/results/EndCanvas.h"
#include "game/results/LossObjectHandler.h"
#include "game/results/NormalLevelEnd.h"
#include "game/results/RewardWinObjectHandler.h"
#include "game/monetization/purchases/CharacterBundleIAPDataHolder.h"
#include "game/monetization/purchases/IAPBundles.h"
#include "game/monetization/purchases/IAPButton.h"
#include "game/monetization/purchases/IapChangesLimitedOfferButton.h"
#include "game/monetization/purchases/WholeBundleIAPDataHolder.h"
#include "game/results/ReviveCanvas.h"
#include "game/results/WinLoseController.h"
#include "game/results/WinObjectHandler.h"
#include "game/ui/RewardSpawner.h"
#include "game/ui/ScreenHandOn.h"

namespace content::scenes {

void AddPathGraph() {
  auto* astar = engine::GameObject::Create("AStar")->AddComponent<engine::AstarPath>();
  astar->walkableMask = engine::LayerMask::Bit(kGroundLayer);
  astar->obstacleMask = engine::LayerMask::Bit(kObstacleLayer) | engine::LayerMask::Bit(kAStarBlockerLayer);
}

namespace {

constexpr const char* kTutorialSwipeAnimator = "Animators/TutorialSwipe";

// The speed sliders the runners read their free-movement speed from, in
// distance per frame at 60 fps. The AI value is written by the level; the
// player's is a tuning value, a little above the first levels' AI.
constexpr float kPlayerSpeed = 0.16f;
constexpr float kSpeedRangeMax = 0.3f;

void AddSpeedSliders() {
  auto* ai = engine::GameObject::Create("AiSpeedSlider");
  auto* aiSlider = ai->AddComponent<engine::Slider>();
  aiSlider->SetMaxValue(kSpeedRangeMax);
  ai->AddComponent<Kvh::Actions::Movement::AiSliderSpeed>()->slider = aiSlider;

  auto* player = engine::GameObject::Create("PlayerSpeedSlider");
  auto* playerSlider = player->AddComponent<engine::Slider>();
  playerSlider->SetMaxValue(kSpeedRangeMax);
  playerSlider->SetValue(kPlayerSpeed);
  player->AddComponent<Kvh::Actions::Movement::PlayerSliderSpeed>()->slider = playerSlider;
}

constexpr float kJoystickPadSize = 220.f;
constexpr float kJoystickPadDrop = 200.f;

// The on-screen stick the player steers with, on a screen-wide canvas,
// with the swipe hint that shows it at race start.
void AddJoystick(engine::Transform* parent) {
  auto* canvas = engine::GameObject::Create("JoystickCanvas", parent);
  canvas->AddComponent<engine::Canvas>();
  // The stick keeps its share of the screen's height at any window size.
  auto* scaler = canvas->AddComponent<engine::CanvasScaler>();
  scaler->uiScaleMode = engine::ScaleMode::ScaleWithScreenSize;
  scaler->referenceResolution = {1280.f, 720.f};
  scaler->matchWidthOrHeight = 1.f;
  canvas->AddComponent<engine::RectTransform>();
  auto* stick = engine::GameObject::Create("Joystick", canvas->transform());
  auto* area = stick->AddComponent<engine::RectTransform>();
  area->anchorMin = {0.f, 0.f};
  area->anchorMax = {1.f, 1.f};
  area->sizeDelta = {0.f, 0.f};
  auto* joystick = stick->AddComponent<engine::Joystick>();
  // The pad below the middle takes the press; the knob follows the drag.
  // Placed from the centre: anchored positions do not follow a parent that
  // is resized later, and the canvas takes the screen's size only once placed.
  auto* pad = engine::GameObject::Create("Background", stick->transform());
  auto* padRect = engine::RectTransform::Of(pad);
  padRect->sizeDelta = {kJoystickPadSize, kJoystickPadSize};
  padRect->SetAnchoredPosition({0.f, -kJoystickPadDrop});
  pad->AddComponent<engine::Image>()->color = {1.f, 1.f, 1.f, 0.3f};
  auto* knob = engine::GameObject::Create("Handle", pad->transform());
  auto* knobRect = engine::RectTransform::Of(knob);
  knobRect->sizeDelta = {kJoystickPadSize * 0.4f, kJoystickPadSize * 0.4f};
  knob->AddComponent<engine::Image>()->color = {1.f, 1.f, 1.f, 0.8f};
  joystick->background = padRect;
  joystick->handle = knobRect;

  auto* hint = engine::GameObject::Create("TutorialSwipe", canvas->transform());
  hint->AddComponent<engine::RectTransform>();
  auto* anim = hint->AddComponent<engine::Animator>();
  anim->SetRuntimeAnimatorController(engine::Resources::Load<engine::AnimatorController>(kTutorialSwipeAnimator));
  hint->AddComponent<Kvh::Actions::Movement::TutorialSwipe>()->anim = anim;
}

engine::GameObject* ScreenCanvas(const std::string& name, engine::Transform* parent, bool shown) {
  auto* g = engine::GameObject::Create(name, parent);
  g->AddComponent<engine::Canvas>();
  g->AddComponent<engine::RectTransform>();
  g->SetActive(shown);
  return g;
}

// The start button's video badge and the text that makes room for it.
void AddStartButton(engine::Transform* startCanvas) {
  auto* button = engine::GameObject::Create("StartButton", startCanvas);
  button->AddComponent<engine::RectTransform>();
  auto* label = engine::GameObject::Create("StartText", button->transform());
  label->AddComponent<engine::RectTransform>();
  auto* text = label->AddComponent<engine::Text>();
  text->SetText("TAP TO START");
  LocalizeScreenText(*text, "TapToStart", 1);
  auto* badgeObject = engine::GameObject::Create("VideoBadge", button->transform());
  badgeObject->AddComponent<engine::RectTransform>();
  auto* badge = badgeObject->AddComponent<MorvestaFramework::Monetization::Ads::Rewarded::RewardedStatusShower>();
  badge->uIImage = badgeObject->AddComponent<engine::Image>();
  badge->loading = engine::Sprite::Create("RvLoading");
  badge->loaded = engine::Sprite::Create("RvLoaded");
  auto* ad = button->AddComponent<StartButtonAD>();
  ad->_rewardedStatusShower = badge;
  ad->startText = text;
  ad->_needAddTextOffset = true;
}

// The limited offer's button with its countdown, and its pop-up with one buy
// card per product and a close control.
void AddLimitedOffer(engine::Transform* startCanvas) {
  namespace IAP = MorvestaFramework::Monetization::In_App_Purchases::IAP;
  const std::vector<std::shared_ptr<IAP::IAPDataHolderBase>> products = {
      engine::Resources::Load<Purchases::CharacterBundleIAPDataHolder>("IAP/MagicianBundle"),
      engine::Resources::Load<Purchases::CharacterBundleIAPDataHolder>("IAP/BatmanBundle"),
      engine::Resources::Load<Purchases::WholeBundleIAPDataHolder>("IAP/WholeBundle"),
  };
  auto* popUp = engine::GameObject::Create("LimitedOfferPopUp", startCanvas);
  popUp->AddComponent<engine::RectTransform>();
  auto* bundles = popUp->AddComponent<IAPBundles>();
  auto* panel = engine::GameObject::Create("Panel", popUp->transform());
  panel->AddComponent<engine::RectTransform>();
  panel->SetActive(false);
  bundles->panel = panel;
  for (size_t i = 0; i < products.size(); ++i) {
    auto* card = engine::GameObject::Create("Card" + std::to_string(i), panel->transform());
    card->AddComponent<engine::RectTransform>();
    card->AddComponent<engine::Image>()->sprite = engine::Sprite::Create("LimitedOfferCard" + std::to_string(i));
    card->AddComponent<engine::Button>();
    card->AddComponent<IAP::IAPButton>()->dataHolderBase = products[i];
    bundles->AllBundles.emplace_back(card);
  }

  // The offer keeps counting down while its button is hidden.
  auto* holder = engine::GameObject::Create("LimitedOffer", startCanvas);
  holder->AddComponent<engine::RectTransform>();
  auto* offer = holder->AddComponent<IapChangesLimitedOfferButton>();
  auto* buttonObject = engine::GameObject::Create("LimitedOfferButton", holder->transform());
  buttonObject->AddComponent<engine::RectTransform>();
  offer->buttonImage = buttonObject->AddComponent<engine::Image>();
  buttonObject->AddComponent<engine::Button>()->onClick.Add(offer, &IapChangesLimitedOfferButton::ButtonClick);
  offer->button = buttonObject;
  offer->IAPDataHolderBase = products;
  for (size_t i = 0; i < products.size(); ++i)
    offer->bundleSprites.push_back(engine::Sprite::Create("LimitedOfferBundle" + std::to_string(i)));
  offer->skinUnlockOrder_nonPayer = {0, 1, 2};
  offer->skinUnlockOrder_Payer = {1, 0, 2};
  offer->IapBundlesPanel = bundles;
  auto* timer = engine::GameObject::Create("Timer", buttonObject->transform());
  timer->AddComponent<engine::RectTransform>();
  offer->tmpTimer = timer->AddComponent<engine::Text>();

  auto* close = engine::GameObject::Create("Close", panel->transform());
  close->AddComponent<engine::RectTransform>();
  close->AddComponent<engine::Image>();
  auto* closeButton = close->AddComponent<engine::Button>();
  closeButton->onClick.Add(offer, &IapChangesLimitedOfferButton::ClosePanel);
  closeButton->onClick.Add(bundles, &IAPBundles::DeactivePanel);
}

// Images in one reward fly.
constexpr int kRewardImages = 10;

engine::Text* UiText(const char* name, engine::Transform* parent) {
  auto* g = engine::GameObject::Create(name, parent);
  g->AddComponent<engine::RectTransform>();
  return g->AddComponent<engine::Text>();
}

// A result panel's balance, the coins' target and its no-thanks control.
void AddResultPanel(EndingObjectHandler* handler) {
  engine::Transform* parent = handler->transform();
  handler->cashText = UiText("Cash", parent);
  auto* target = engine::GameObject::Create("CoinTarget", parent);
  handler->coinTarget = engine::RectTransform::Of(target)->transform();
  auto* noThanks = engine::GameObject::Create("NoThanks", parent);
  noThanks->AddComponent<engine::RectTransform>();
  noThanks->AddComponent<engine::Image>();
  auto* button = noThanks->AddComponent<engine::Button>();
  button->onClick.Add(handler, &EndingObjectHandler::NoThanks);
  handler->noThanksButton = button;
  UiText("Label", noThanks->transform())->SetText("NO, THANKS");
  noThanks->SetActive(false);
}

// The level's screens and their switcher: the start screen shown, the
// in-race screen, the revive screen and the end screen with its win and
// loss panels.
void AddScreens(engine::Transform* parent) {
  auto* root = engine::GameObject::Create("Screens", parent);
  auto* ui = root->AddComponent<::UIManager>();
  auto* start = ScreenCanvas("StartCanvas", root->transform(), true);
  AddStartButton(start->transform());
  AddStartControls(start, start->transform()->Find("StartButton")->gameObject());
  AddCastleMapButton(start->transform());
  AddLimitedOffer(start->transform());
  AddGiftPopup(start->transform());
  ui->weeklyPanel = AddWeeklyGift(start->transform());
  ui->startCanvas = start;
  ui->gameCanvas = ScreenCanvas("GameCanvas", root->transform(), false);
  AddKeyPanel(ui->gameCanvas->transform());
  AddGameCanvasWidgets(ui->gameCanvas.get());
  AddThemeSkinOffer(ui->gameCanvas->transform());
  auto* revive = ScreenCanvas("ReviveCanvas", root->transform(), false);
  FillReviveScreen(revive);
  ui->reviveCanvas = revive;

  auto* end = ScreenCanvas("EndCanvas", root->transform(), false);
  auto* canvas = end->AddComponent<EndCanvas>();
  canvas->mainCashText = UiText("MainCash", end->transform());
  auto* coin = engine::GameObject::Create("CoinImage", end->transform());
  canvas->coinImage = coin->AddComponent<engine::Image>();
  auto* panel = engine::GameObject::Create("NormalPanel", end->transform());
  panel->SetActive(false);
  canvas->normalPanel = panel;
  auto* win = engine::GameObject::Create("Win", panel->transform());
  auto* winPanel = win->AddComponent<WinObjectHandler>();
  AddResultPanel(winPanel);
  FillWinPanel(winPanel);
  auto* loss = engine::GameObject::Create("Loss", panel->transform());
  auto* lossPanel = loss->AddComponent<LossObjectHandler>();
  AddResultPanel(lossPanel);
  FillLossPanel(lossPanel);
  // A replayed level's win: the win panel hands its opening over.
  auto* rewardWin = engine::GameObject::Create("RewardWin", panel->transform());
  auto* rewardPanel = rewardWin->AddComponent<RewardWinObjectHandler>();
  AddResultPanel(rewardPanel);
  FillRewardWinPanel(rewardPanel);
  rewardWin->SetActive(false);
  // The win or loss look: title and the sun behind it.
  auto* look = panel->AddComponent<NormalLevelEnd>();
  auto* winTitle = UiText("WinTitle", panel->transform());
  winTitle->SetText("LEVEL COMPLETED");
  look->winObjects.emplace_back(winTitle->gameObject());
  auto* lossTitle = UiText("LossTitle", panel->transform());
  lossTitle->SetText("LEVEL FAILED");
  look->lossObjects.emplace_back(lossTitle->gameObject());
  auto* sun = engine::GameObject::Create("RotatingSun", panel->transform());
  sun->AddComponent<engine::RectTransform>();
  look->rotatingSun = sun->AddComponent<engine::Image>();
  look->winColor = {1.f, 0.85f, 0.3f, 1.f};
  look->failColor = {0.55f, 0.6f, 0.7f, 1.f};
  ui->endCanvas = end;
  AddSettingsScreen(*ui, root->transform());
  AddSettingsControls(*ui);
  AddShopScreens(*ui, root->transform(), start->transform());
  AddTicketScreens(*ui, root->transform(), start->transform());
  AddTimedChest(root->transform(), end);
  AddCastleRewardScreens(root->transform(), start);

  // The screens after a won level: the bonus offer, the chest room and the
  // skin progress.
  ui->preBonusCanvas = AddPreBonusScreen(root->transform());
  ui->chestCanvas = AddChestRoom(root->transform());
  ui->skinProgressCanvas = AddSkinProgressScreen(root->transform());

  // The reward fly over every screen of the level.
  auto* rewards = ScreenCanvas("RewardCanvas", root->transform(), true);
  rewards->AddComponent<Kvh::UI::RewardSpawner>()->coinCount = kRewardImages;
}

// The level's UI: the screens with their switcher and the joystick canvas
// side by side under one root, where the player's movement and the revive
// look for the joystick (among the children of the switcher's parent).
void AddUi() {
  auto* ui = engine::GameObject::Create("UI");
  AddScreens(ui->transform());
  AddSnowScreens(ui->transform());
  AddEndWidgets(ui->transform());
  AddKillText(ui->transform()->Find("Screens/GameCanvas"));
  AddJoystick(ui->transform());
  AddAdCanvas(ui->transform());
  AddLevelLoadingScreen(ui->transform());
}

// What every level scene holds: the speed sliders, the UI, the path graph
// (first of the world, so it is the active one when the arena loads its
// graph), the level-end decision's scene watcher, the player's level timers and attempts,
// the runners' colour sets, the arena spawner with its three lists, the block
// spawner at the origin, the sea and the camera.
void BuildLevelScene(engine::Scene scene) {
  AddSpeedSliders();
  AddUi();
  AddPathGraph();
  AddKeyHandler();
  AddCastleRecount();
  engine::GameObject::Create("WinLoseController")->AddComponent<Kvh::Controllers::UI::WinLoseController>();
  auto* ga = engine::GameObject::Create("PlayerGAHandler");
  ga->AddComponent<PlayerGAHandler>();
  ga->AddComponent<AttemptsBeforeCompletingLevel>();
  engine::GameObject::Create("ColorHolder")->AddComponent<Kvh::DataHolders::ColorHolder>();

  auto* spawner = engine::GameObject::Create("ArenaSpawner")
                      ->AddComponent<Kvh::Entity::Environment::Spawners::ArenaSpawner>();
  spawner->_3StageArenasABNewOrder = arenas::NormalArenas();
  spawner->inGameEventArenaOrder = arenas::EventArenas();
  spawner->snowStages = arenas::SnowArenas();

  // The bonus scene spawns the player's blocks only.
  auto* blocks = engine::GameObject::Create("CollectibleSpawner");
  if (scene.name() == "BonusScene")
    blocks->AddComponent<Kvh::Entity::Collectibles::BonusCollectibleSpawner>()->collectibleTemplate =
        engine::Template(templates::kMainCollectible);
  else
    blocks->AddComponent<Kvh::Entity::Collectibles::MainCollectibleSpawner>()->collectibleTemplate =
        engine::Template(templates::kMainCollectible);

  auto* water = engine::GameObject::Create("WaterSelector")->AddComponent<WaterSelector>();
  water->volcano = engine::Material::Create("Volcano");
  water->volcano->SetColor({0.85f, 0.3f, 0.08f, 1.f});

  engine::Instantiate(engine::Template::Find(templates::kCameraRig));
}

}  // namespace

// The countdown overlay that announces a mid-level interstitial: shown and
// hidden as the parent of its fill image, green to red as the time runs out.
void AddAdCanvas(engine::Transform* parent) {
  auto* canvas = engine::GameObject::Create("AdCanvas", parent);
  canvas->AddComponent<engine::Canvas>();
  canvas->AddComponent<engine::RectTransform>();
  auto* overlay = engine::GameObject::Create("Countdown", canvas->transform());
  overlay->AddComponent<engine::RectTransform>();
  overlay->SetActive(false);
  auto* fill = engine::GameObject::Create("Fill", overlay->transform());
  fill->AddComponent<engine::RectTransform>();
  auto* image = fill->AddComponent<engine::Image>();
  image->type = engine::ImageType::Filled;
  auto* timer = engine::GameObject::Create("Timer", overlay->transform());
  timer->AddComponent<engine::RectTransform>();
  auto* handler = canvas->AddComponent<MorvestaFramework::Monetization::Ads::Interstitials::AdCanvasHandler>();
  handler->_gradient = engine::Gradient::TwoColors({0.2f, 0.8f, 0.3f, 1.f}, {0.9f, 0.2f, 0.2f, 1.f});
  handler->timer = timer->AddComponent<engine::Text>();
  handler->fillImage = image;
}

void RegisterLevelScenes() {
  for (int theme = 1; theme <= 9; ++theme)
    engine::SceneManager::RegisterScene(theme, "Theme" + std::to_string(theme), BuildLevelScene);
  engine::SceneManager::RegisterScene(10, "BossArena", BuildLevelScene);
  // 11, "CastleMap": RegisterCastleScenes.
  engine::SceneManager::RegisterScene(12, "MapArena", BuildLevelScene);
  // No interstitial during the bonus level.
  engine::SceneManager::RegisterScene(kBonusSceneIndex, "BonusScene", [](engine::Scene scene) {
    BuildLevelScene(scene);
    AddBonusSceneScreens();
    engine::GameObject::Create("BonusInterstitialBlocker")->AddComponent<DefaultNamespace::BonusInterstitialBlocker>();
  });
  engine::SceneManager::RegisterScene(kIdleArcadeStageIndex, "IdleArcadeStage", BuildLevelScene);
}

}  // namespace content::scenes
