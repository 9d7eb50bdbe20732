/*
 * Builds the covers shown while loading, the art of each screen together with the component that
 * loads it, and the knock-out text. Both covers come from one helper and differ in their parent
 * and their flags. For a level, each child of "Screens" gets an art image with a loader on it; the
 * loaders are gathered in a list and handed to a single manager, which also receives the cover as
 * its loading panel. The interface flag picks one of two loader and manager pairs. Art is just
 * registered and wired here; fetching it is left to those components.
 */
#include "content/scenes/LoadingScreens.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Animation.h"
#include "engine/assets/Addressables.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/localization/AddressableImageLoader.h"
#include "game/localization/AddressableLoaderManager.h"
#include "game/localization/AllAdressableLoader.h"
#include "game/localization/KillText.h"
#include "game/localization/LoadAdressableContent.h"
#include "game/localization/LoadingScreenScene.h"
#include "game/localization/NotificationDataSO.h"
#include "game/localization/NotificationHandler.h"
#include "game/monetization/framework/ABController.h"
#include "game/ui/LoadingScreenCanvas.h"

namespace content::scenes {

namespace {

// Above every screen of the level.
constexpr int kLoadingSortingOrder = 100;
// Sprites are named by index, so six gives Emojis/0 to Emojis/5.
constexpr int kEmojiCount = 6;

// For parts placed by size and local position; FullScreen is the counterpart that follows its
// parent's rect.
engine::GameObject* UiObject(const std::string& name, engine::Transform* parent) {
  auto* g = engine::GameObject::Create(name, parent);
  g->AddComponent<engine::RectTransform>();
  return g;
}

// Stretched over its parent's whole rect.
engine::GameObject* FullScreen(const std::string& name, engine::Transform* parent) {
  auto* g = engine::GameObject::Create(name, parent);
  auto* rect = g->AddComponent<engine::RectTransform>();
  // Anchors on opposite corners tie the rect to its parent, and sizeDelta is then added to the
  // parent's size: zero matches it exactly, while {20, 0} would be 20 wider.
  rect->anchorMin = {0.f, 0.f};
  rect->anchorMax = {1.f, 1.f};
  rect->sizeDelta = {0.f, 0.f};
  return g;
}

// The cover: its background picture, then the line in the player's language.
Kvh::UI::LoadingScreenCanvas* LoadingCanvas(const std::string& name, engine::Transform* parent) {
  auto* root = FullScreen(name, parent);
  root->AddComponent<engine::Canvas>()->sortingOrder = kLoadingSortingOrder;
  // Siblings draw in order, so the background has to be created before the text or it would cover
  // it.
  FullScreen("Background", root->transform())->AddComponent<engine::Image>()->color = {0.12f, 0.2f, 0.42f, 1.f};
  auto* line = UiObject("LoadingText", root->transform());
  line->GetComponent<engine::RectTransform>()->sizeDelta = {900.f, 200.f};
  line->transform()->SetLocalPosition({0.f, -600.f, 0.f});
  auto* text = line->AddComponent<engine::Text>();
  text->fontSize = 48.f;
  text->alignment = engine::TextAlignment::Center;
  line->AddComponent<LoadingScreenScene>()->loadingText = text;
  return root->AddComponent<Kvh::UI::LoadingScreenCanvas>();
}

// The key follows the screen's object name: "ChestCanvas" gives "ScreenArt/ChestCanvas". Renaming
// a screen changes its key, and two screens of the same name share one.
std::string ArtKey(const std::string& screen) { return "ScreenArt/" + screen; }

}  // namespace

void AddBootLoadingScreen() {
  auto* canvas = LoadingCanvas("BootLoadingCanvas", nullptr);
  canvas->canvasLoader = false;

  auto* reminders = engine::GameObject::Create("Notifications");
  // The scheduler is a root object of its own; without this call the next scene load would destroy
  // it.
  engine::DontDestroyOnLoad(reminders);
  auto* handler = reminders->AddComponent<NotificationHandler>();
  handler->dataSO = engine::Resources::Load<Kvh::Core::Notifications::NotificationDataSO>("NotificationDataSO");
}

void AddLevelLoadingScreen(engine::Transform* uiRoot) {
  // Read once, so the loaders made in the loop and the manager made after it belong to the same
  // interface.
  const bool newUi = ABController::NewUIActive;
  auto* screens = uiRoot->Find("Screens");
  std::vector<engine::Ref<AddressableManagement::AddressableImageLoader>> loaders;
  std::vector<engine::Ref<LoadAdressableContent>> adressables;
  // Without a "Screens" child the loop is skipped: the cover and the manager are still built, with
  // an empty list.
  for (int i = 0; screens && i < screens->childCount(); ++i) {
    engine::Transform* screen = screens->GetChild(i);
    const std::string key = ArtKey(screen->gameObject()->name());
    // The key is captured by copy because the factory can run after this iteration's string is
    // gone.
    engine::Addressables::Register<engine::Sprite>(key, [key] { return engine::Sprite::Create(key, 1080, 1920); });
    auto* art = FullScreen("Art", screen);
    // The first sibling draws first, which puts the art behind the screen's own controls.
    art->transform()->SetSiblingIndex(0);
    auto* image = art->AddComponent<engine::Image>();
    // The screens' pictures are not drawn yet: the art keeps the race in view.
    image->color.a = 0.f;
    // Background art: presses go through to the controls under it.
    image->raycastTarget = false;
    if (newUi) {
      auto* loader = art->AddComponent<AddressableManagement::AddressableImageLoader>();
      loader->spriteRef = engine::AssetReference(key);
      loader->_image = image;
      loaders.emplace_back(loader);
    } else {
      auto* loader = art->AddComponent<LoadAdressableContent>();
      loader->reference = engine::AssetReference(key);
      loader->renderer = image;
      adressables.emplace_back(loader);
    }
  }

  // Parented to uiRoot rather than to "Screens", so the cover is not itself counted as a screen
  // that needs art.
  auto* canvas = LoadingCanvas("LoadingCanvas", uiRoot);
  canvas->canvasLoader = true;
  canvas->newUi = newUi;
  auto* driver = engine::GameObject::Create("ScreenArtLoader", uiRoot);
  if (newUi) {
    auto* manager = driver->AddComponent<AddressableManagement::AddressableLoaderManager>();
    manager->_loaders = std::move(loaders);
    manager->loadingPanel = canvas;
  } else {
    auto* manager = driver->AddComponent<AllAdressableLoader>();
    manager->adressables = std::move(adressables);
    manager->loadingPanel = canvas;
  }
}

void AddKillText(engine::Transform* gameCanvas) {
  auto* root = UiObject("KillText", gameCanvas);
  root->transform()->SetLocalPosition({0.f, 420.f, 0.f});
  auto* text = root->AddComponent<engine::Text>();
  text->fontSize = 90.f;
  text->alignment = engine::TextAlignment::Center;
  auto* anim = root->AddComponent<engine::Animation>();
  // The pop has to wait for a knock-out; otherwise it would play as soon as the object starts.
  anim->playAutomatically = false;
  // The pop scales the text up and back; its end hides the emoji.
  anim->clip = "KillTextPop";
  // The event is placed at 1, at the end of the clip, and names its handler by string, so renaming
  // AnimationEnded means changing it here too.
  anim->AddClip(engine::AnimationClip{"KillTextPop", 1.f, engine::WrapMode::Once, {{1.f, "AnimationEnded", {}}}});
  // As a child of the text, the emoji takes on the scale of the pop.
  auto* emoji = UiObject("Emoji", root->transform());
  emoji->transform()->SetLocalPosition({0.f, 140.f, 0.f});
  emoji->AddComponent<engine::Image>();

  auto* kill = root->AddComponent<KillText>();
  kill->smileyAnim = emoji;
  for (int i = 0; i < kEmojiCount; ++i)
    kill->emojis.push_back(engine::Sprite::Create("Emojis/" + std::to_string(i), 128, 128));
}

}  // namespace content::scenes
