/*
 * Builds the start screen, the in-race canvas and the skin progress screen as trees of UI objects,
 * then points the fields of the game components at the widgets those components work on. Saga map
 * stages take another path: their builder is registered as a template, and the map holds that
 * template by key. Order matters where a widget is looked up rather than passed along, as with the
 * key panel. Button clicks are bound here to methods of the components made beside them.
 */
#include "content/scenes/StartScreens.h"

#include <string>

#include "engine/assets/Addressables.h"
#include "engine/assets/AssetReference.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/localization/LocalizeStringEvent.h"
#include "engine/localization/LocalizedString.h"
#include "engine/render/Material.h"
#include "content/scenes/ScreenParts.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "content/scenes/LanguageSetup.h"
#include "content/scenes/RewardScreens.h"
#include "game/results/KeyPanel.h"
#include "game/ui/CharactersInGameLadderBar.h"
#include "game/ui/GameCanvas.h"
#include "game/ui/LevelGroupNumber.h"
#include "game/ui/LevelImageHandler.h"
#include "game/ui/LevelValueTest.h"
#include "game/ui/LevelProgressBar.h"
#include "game/ui/StartCanvas.h"
#include "game/ui/UICoinCounter.h"
#include "game/ui/SagaMapUI.h"
#include "game/ui/SagaStage.h"
#include "game/ui/SkinProgressAdManager.h"
#include "game/ui/UISkinProgress.h"
#include "game/ui/UISkinProgressButton.h"
#include "game/ui/UIStart.h"

namespace content::scenes {
namespace {

// Runners in a race: the player and five AIs.
constexpr int kLadderRunners = 6;
constexpr float kStageCellHeight = 238.27f;

// Template builder for one saga map cell. It creates the widgets and hands their pointers to
// SagaStage, but sets no level number or stage picture, as these differ from cell to cell.
engine::GameObject* BuildSagaStage(engine::Transform* parent) {
  auto* cell = Ui("SagaStage", parent);
  engine::RectTransform::Of(cell)->sizeDelta = {300.f, kStageCellHeight};
  auto* stage = cell->AddComponent<SagaStage>();
  stage->_topPathPartImage = UiImage("Path", cell->transform());
  stage->_stageImage = UiImage("Substrate", cell->transform());
  // The button sits on the substrate's own object, not on the cell root, so the substrate is the
  // image it belongs to.
  auto* select = stage->_stageImage->gameObject()->AddComponent<engine::Button>();
  stage->_selectStageButton = select;
  auto* glow = UiImage("Glow", cell->transform(), "SagaGlow");
  stage->_glowEffect = glow->gameObject();
  stage->_currentLevelMarkImage = UiImage("CurrentMark", cell->transform(), "SagaCurrentMark");
  stage->_levelNumber = UiText("Number", cell->transform());
  // The badge image is a child of the container, so switching the container off hides the image
  // with it.
  auto* badge = Ui("Badge", cell->transform());
  stage->_badgeContainer = badge;
  stage->_badgeImage = UiImage("BadgeImage", badge->transform());
  stage->_notCurrentLevelBadgeSize = {150.f, 150.f};
  return cell;
}

// Creates the scrolling map and returns its component, because the caller needs both the component
// and its game object.
SagaMapUI* AddSagaMap(engine::Transform* startCanvas) {
  auto* view = Ui("SagaMap", startCanvas);
  auto* scroll = view->AddComponent<engine::ScrollRect>();
  // This one rect is both what the scroll view moves and the container the map is given for its
  // stages. Pointing the two fields at different objects would leave the stages outside the
  // scrolled, vertically laid out content.
  auto* content = Ui("Content", view->transform());
  content->AddComponent<engine::VerticalLayoutGroup>();
  scroll->content = engine::RectTransform::Of(content);
  auto* map = view->AddComponent<SagaMapUI>();
  map->_scrollRect = scroll;
  map->_stageContainer = engine::RectTransform::Of(content);
  // Held by key, so RegisterStartScreenTemplates must have registered BuildSagaStage under the
  // same key by the time a stage is created.
  map->stageTemplate = engine::Template(kSagaStageTemplate);
  map->_levelCountDemonstration = 3;
  map->_emptyCellCount = 2;
  map->_completedLevelSubstrate = engine::Sprite::Create("SagaCompleted");
  map->_currentLevelSubstrate = engine::Sprite::Create("SagaCurrent");
  map->_lockedLevelSubstrate = engine::Sprite::Create("SagaLocked");
  map->_topPathSprite = engine::Sprite::Create("SagaPathTop");
  map->_nextTopLevelPathSprite = engine::Sprite::Create("SagaPathNext");
  map->_currentTopLevelPathSprite = engine::Sprite::Create("SagaPathCurrent");
  map->_previousTopLevelPathSprite = engine::Sprite::Create("SagaPathPrevious");
  map->_prepreviousTopLevelPathSprite = engine::Sprite::Create("SagaPathPreprevious");
  map->_bottomPathSprite = engine::Sprite::Create("SagaPathBottom");
  map->_previousLevelFontMaterial = engine::Material::Create("SagaNumberDone");
  map->_currentLevelFontMaterial = engine::Material::Create("SagaNumberCurrent");
  map->_nextLevelFontMaterial = engine::Material::Create("SagaNumberLocked");
  return map;
}

// Picture keys run from 0 to one below this count, so with 9 themes the last is ThemePictures/8.
constexpr int kThemes = 9;
// One dot and one bar are made for each level of a theme.
constexpr int kLevelsPerTheme = 3;

// The theme pictures and the played-level markers of the current theme.
void AddLevelImages(engine::Transform* parent) {
  auto* root = Ui("LevelImages", parent);
  auto* handler = root->AddComponent<LevelImageHandler>();
  for (int t = 0; t < kThemes; ++t) {
    const std::string key = "ThemePictures/" + std::to_string(t);
    // The factory captures the key by value because it can run after this loop pass has ended,
    // when a reference to the local string would dangle. The sprite is created when the factory is
    // called, not here.
    engine::Addressables::Register<engine::Sprite>(key, [key] { return engine::Sprite::Create(key); });
    // Added in theme order, so the index in this list is the theme number in the key: entry 4
    // refers to ThemePictures/4.
    handler->reference.emplace_back(key);
  }
  handler->leftImage = UiImage("CurrentTheme", root->transform());
  handler->rightImage = UiImage("NextTheme", root->transform());
  // One green and one gray sprite are created up front and shared by all dots and bars.
  const auto green = engine::Sprite::Create("LevelMarkGreen");
  const auto gray = engine::Sprite::Create("LevelMarkGray");
  for (int i = 0; i < kLevelsPerTheme; ++i) {
    // The marker component goes on the same object as its image, which starts out gray.
    auto* dot = UiImage("Dot" + std::to_string(i), root->transform(), "LevelMarkGray")->gameObject()->AddComponent<LevelGroupNumber>();
    dot->green = green;
    dot->gray = gray;
    handler->levelGroupNumbers.emplace_back(dot);
    auto* bar = UiImage("Bar" + std::to_string(i), root->transform(), "LevelMarkGray")->gameObject()->AddComponent<LevelProgressBar>();
    bar->green = green;
    bar->gray = gray;
    // Dot and bar are added in the same pass, so index i in both lists means the same level: Dot1
    // and Bar1 are both at index 1.
    handler->levelProgressBars.emplace_back(bar);
  }
}

}  // namespace

void RegisterStartScreenTemplates() { engine::Template::Register(kSagaStageTemplate, BuildSagaStage); }

// Adds UIStart and StartCanvas to the same object and gives them shared widgets: the level text
// and the saga map are known to both.
void AddStartControls(engine::GameObject* startCanvas, engine::GameObject* startButton) {
  engine::Transform* parent = startCanvas->transform();
  auto* start = startCanvas->AddComponent<UIStart>();
  start->levelText = UiText("LevelText", parent);
  // Keep this ahead of the GetComponent for LocalizeStringEvent below, which searches this same
  // text object for the component.
  LocalizeScreenText(*start->levelText, "Level");
  auto* levelValue = start->levelText->gameObject()->AddComponent<LevelValueTest>();
  // In a snow race the label names the race instead of the level.
  levelValue->_localizeStringEvent = start->levelText->gameObject()->GetComponent<engine::LocalizeStringEvent>();
  levelValue->stringReference = {engine::LocalizedString("Screens", "SnowRace")};
  start->levelText->gameObject()->SetActive(false);
  start->rewardLevelText = UiText("RewardLevelText", parent);
  start->rewardLevelText->gameObject()->SetActive(false);
  SagaMapUI* map = AddSagaMap(parent);
  // UIStart takes the map component, while StartCanvas further down takes the map's game object.
  start->sagaMap = map;
  auto* button = startButton->GetComponent<engine::Button>();
  // The caller's object may already have a button; it is reused so that the start tap does not end
  // up on a second one.
  if (!button) button = startButton->AddComponent<engine::Button>();
  button->onClick.Add(start, &UIStart::ActivateCounter);

  // Must come before the Find for KeyPanel below, whose result is used without a null check.
  AddKeyPanel(parent);
  auto* canvas = startCanvas->AddComponent<StartCanvas>();
  canvas->cashText = UiText("Cash", parent);
  canvas->coinTarget = Ui("CoinTarget", parent)->transform();
  // The same text object as in UIStart, so hiding it or changing it through one component shows in
  // the other.
  canvas->levelText = start->levelText;
  canvas->enterNameText = UiText("EnterName", parent, "ENTER YOUR NAME");
  auto* field = Ui("NameField", parent)->AddComponent<engine::InputField>();
  field->textComponent = UiText("Text", field->transform());
  // A name tag has room for this many characters.
  field->characterLimit = 16;
  canvas->inputText = field;
  canvas->keyPanel = parent->Find("KeyPanel")->gameObject()->GetComponent<KeyPanel>();
  canvas->startTypeDefault = startButton;
  canvas->sagaMap = map->gameObject();
  AddLevelImages(parent);
}

// Expects the key panel to be a direct addition made earlier by the caller. Without one, the
// canvas's keyPanel field is left as it was.
void AddGameCanvasWidgets(engine::GameObject* gameCanvas) {
  engine::Transform* parent = gameCanvas->transform();
  auto* canvas = gameCanvas->AddComponent<GameCanvas>();
  if (auto* keys = parent->Find("KeyPanel")) canvas->keyPanel = keys->gameObject();
  UiText("CoinCounter", parent, "0")->gameObject()->AddComponent<UICoinCounter>();

  auto* root = Ui("LadderBar", parent);
  auto* bar = root->AddComponent<CharactersInGameLadderBar>();
  // Bar and circle i are added together, so both lists have six entries and index i stands for one
  // runner in each.
  for (int i = 0; i < kLadderRunners; ++i) {
    bar->spritesBar.emplace_back(UiImage("Bar" + std::to_string(i), root->transform(), "LadderBar"));
    bar->spritesCircle.emplace_back(UiImage("Circle" + std::to_string(i), root->transform(), "LadderCircle"));
  }
}

// Returns the screen still inactive; whoever opens it has to activate it.
engine::GameObject* AddSkinProgressScreen(engine::Transform* screensRoot) {
  auto* screen = engine::GameObject::Create("SkinProgressCanvas", screensRoot);
  screen->AddComponent<engine::Canvas>();
  screen->AddComponent<engine::RectTransform>();
  // Switched off before the controls and logic are added, so the screen is not shown half wired.
  screen->SetActive(false);
  // The controls first: the screen's logic reads them when it opens.
  auto* actionObject = Ui("ActionButton", screen->transform());
  actionObject->AddComponent<engine::Image>();
  auto* action = actionObject->AddComponent<engine::Button>();
  auto* actionButton = actionObject->AddComponent<UISkinProgressButton>();
  actionButton->tmpText = UiText("Plus20", actionObject->transform(), "+20%");
  actionButton->claimText = UiText("Claim", actionObject->transform(), "CLAIM");
  // Both captions share one button, which starts as the +20% offer with the claim caption hidden.
  actionButton->claimText->gameObject()->SetActive(false);
  auto* noThanksObject = Ui("NoThanks", screen->transform());
  auto* noThanks = noThanksObject->AddComponent<engine::Button>();
  UiText("Label", noThanksObject->transform(), "NO, THANKS");

  auto* progress = screen->AddComponent<UISkinProgress>();
  progress->silhoutte = UiImage("Silhouette", screen->transform());
  progress->realImage = UiImage("Fill", screen->transform());
  // A vertical fill lets the picture be uncovered in part along its height, as a progress display
  // needs.
  progress->realImage->type = engine::ImageType::Filled;
  progress->realImage->fillMethod = engine::FillMethod::Vertical;
  progress->realImage2 = UiImage("FillStatic", screen->transform());
  progress->realImage2->type = engine::ImageType::Filled;
  progress->progressText = UiText("Progress", screen->transform());
  auto* stars = UiImage("Stars", screen->transform(), "SkinProgressStars");
  stars->gameObject()->SetActive(false);
  progress->starsObject = stars->gameObject();
  progress->rewardText = UiText("RewardText", screen->transform(), "NEW SKIN PROGRESS");
  progress->youWinText = UiText("YouWinText", screen->transform(), "YOU WIN A NEW SKIN!");
  progress->youWinText->gameObject()->SetActive(false);
  // Placed under the no-thanks button, so it also disappears when that button's object is hidden.
  progress->loseRewardText = UiText("LoseRewardText", noThanksObject->transform(), "LOSE IT");
  progress->loseRewardText->gameObject()->SetActive(false);
  progress->noThanksText = UiText("NoThanksText", noThanksObject->transform(), "NO, THANKS");
  // The logic lives on the object it is given here, so deactivating skinCanvas deactivates the
  // logic as well.
  progress->skinCanvas = screen;
  progress->noThanks = noThanks;
  progress->claim = action;
  progress->skinProgressButton = actionButton;
  // The three components refer to each other in a ring: progress to button, button to ad manager,
  // ad manager to progress. That is why all of them are created before the last links are set.
  auto* ads = screen->AddComponent<SkinProgressAdManager>();
  ads->skinProgress = progress;
  actionButton->skinProgressAdManager = ads;
  // The action click goes through the button component, while declining goes straight to the
  // progress logic.
  action->onClick.Add(actionButton, &UISkinProgressButton::OnButtonPressed);
  noThanks->onClick.Add(progress, &UISkinProgress::OnClick);
  return screen;
}

}  // namespace content::scenes
