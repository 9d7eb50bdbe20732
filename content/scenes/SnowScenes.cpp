/*
 * Turns a data asset of theme names and colours into registered materials, textures and sprites,
 * and builds the panels in which a theme is chosen or offered. AddSnowScreens does the registering
 * and the UI, while DressSnowArena and AddSnowBallTheme attach the components that give floors,
 * bridges and the ball their theme look. A theme is identified by its position in the data asset:
 * that index is part of its asset keys and is also its place in the lists of the loader and the
 * theme panels. Reordering the data therefore changes which theme an index means.
 */
#include "content/scenes/SnowScenes.h"

#include <memory>

#include <glm/vec4.hpp>

#include "content/scenes/ScreenParts.h"
#include "engine/assets/Addressables.h"
#include "engine/assets/AssetReference.h"
#include "engine/core/DataAsset.h"
#include "engine/core/GameObject.h"
#include "engine/core/JsonReader.h"
#include "engine/core/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "game/gameplay/world/PassableBridge.h"
#include "game/gameplay/world/SnowThemeAb.h"
#include "game/gameplay/world/SnowThemeBridgeChanger.h"
#include "game/gameplay/world/SnowThemeRemover.h"
#include "game/localization/RollingAssetLoader.h"
#include "game/results/EndSnowPanel.h"
#include "game/results/NormalLevelEnd.h"
#include "game/results/SnowSkipButton.h"
#include "game/results/SnowTestAbPanelActivator.h"
#include "game/results/SnowThemePannel.h"
#include "game/results/StartSnowPanel.h"

namespace content::scenes {
namespace {

// The eleven rolling themes: a name and the colours of the three stage kinds,
// the snowball and the bridge.
struct RollingThemesData : engine::DataAsset {
  struct Theme {
    std::string name;
    glm::vec4 stageA, stageB, stageC, snowball, bridge;
  };
  std::vector<Theme> themes;

  // Themes are stored in file order, and that order becomes the theme index used in the rest of
  // this code.
  void FromJson(const engine::JsonReader& r) override {
    for (const auto& t : r.Array("themes"))
      themes.push_back({t.Get<std::string>("name"), t.Get<glm::vec4>("stageA"), t.Get<glm::vec4>("stageB"),
                        t.Get<glm::vec4>("stageC"), t.Get<glm::vec4>("snowball"), t.Get<glm::vec4>("bridge")});
    // The count has to match the loader's constant, so adding a theme means changing the data and
    // kThemeCount together. A list one entry short is reported through Fail with the expected and
    // the found number.
    if (static_cast<int>(themes.size()) != RollingAssetLoader::kThemeCount)
      r.Child("themes").Fail("expected " + std::to_string(RollingAssetLoader::kThemeCount) + " rolling themes, found " +
                             std::to_string(themes.size()));
  }
};

std::shared_ptr<RollingThemesData> Themes() { return engine::Resources::Load<RollingThemesData>(kRollingThemes); }

engine::Color ColorOf(const glm::vec4& v) { return {v.x, v.y, v.z, v.w}; }

// The one place where asset keys are put together: theme 3 with part "StageA" gives
// "Rolling/3/StageA".
std::string Key(int theme, const char* part) { return "Rolling/" + std::to_string(theme) + "/" + part; }

// Stage materials carry the render texture their snow trail camera draws into.
void RegisterMaterial(const std::string& key, const glm::vec4& color, bool splat) {
  // The values are captured by copy, because Addressables keeps the function and may run it after
  // the arguments are gone.
  engine::Addressables::Register<engine::Material>(key, [key, color, splat] {
    auto m = engine::Material::Create(key);
    m->SetColor(ColorOf(color));
    // The texture's name is derived from the material's key, for example
    // "Rolling/3/StageA/SplatMap". Each stage kind of each theme thus has a texture of its own,
    // and trails drawn for one do not land in another.
    if (splat) m->SetTexture(SnowThemeAb::kSplatMap, engine::RenderTexture::Create(key + "/SplatMap", 512, 512));
    return m;
  });
}

// Registers every theme's assets and fills the loader's references.
void FillLoader(RollingAssetLoader& loader) {
  // This shared pointer is held for the whole loop, because t refers into its vector.
  auto data = Themes();
  for (int i = 0; i < static_cast<int>(data->themes.size()); ++i) {
    const auto& t = data->themes[static_cast<size_t>(i)];
    RegisterMaterial(Key(i, "StageA"), t.stageA, true);
    RegisterMaterial(Key(i, "StageB"), t.stageB, true);
    RegisterMaterial(Key(i, "StageC"), t.stageC, true);
    // The ball gets no splat map. AddSnowBallTheme likewise gives it no trail camera.
    RegisterMaterial(Key(i, "Snowball"), t.snowball, false);
    const std::string bridge = Key(i, "Bridge");
    engine::Addressables::Register<engine::Texture2D>(bridge, [bridge] { return engine::Texture2D::Create(bridge, 256, 256); });
    const std::string ui = Key(i, "Ui");
    engine::Addressables::Register<engine::Sprite>(ui, [ui] { return engine::Sprite::Create(ui, 320, 320); });
    // These references must use exactly the keys registered above. Each of the six lists gains one
    // entry per pass, so theme i ends up at the same position in all of them.
    loader.stagesMaterialsA.emplace_back(Key(i, "StageA"));
    loader.stagesMaterialsB.emplace_back(Key(i, "StageB"));
    loader.stagesMaterialsC.emplace_back(Key(i, "StageC"));
    loader.snowballMaterials.emplace_back(Key(i, "Snowball"));
    loader.textures.emplace_back(bridge);
    loader.rollingUi.emplace_back(ui);
  }
}

// One card per theme: picture, caption and play button, under a lock with
// its video button.
engine::GameObject* AddThemePanel(engine::Transform* parent, const std::string& name) {
  auto* g = Ui(name, parent);
  g->AddComponent<engine::Image>();
  auto* panel = g->AddComponent<SnowThemePannel>();
  panel->cta = RollingThemeNames();
  // Each pass appends one entry to every per-card list, so card i is entry i in each. Skipping a
  // list for some theme would shift the later cards against their pictures and locks.
  for (int i = 0; i < panel->ThemeCount(); ++i) {
    auto* card = Ui("Theme" + std::to_string(i), g->transform());
    panel->spriteRenderers.emplace_back(card->AddComponent<engine::Image>());
    // i is captured by value, so each card keeps its own theme number. The card's button picks the
    // theme, while the lock's button asks to unlock that same number.
    card->AddComponent<engine::Button>()->onClick.Add(panel, [panel, i] { panel->SetSnowTheme(i); });
    panel->texts.emplace_back(Label("Caption", card->transform(), ""));
    auto* lock = Ui("Lock", card->transform());
    lock->AddComponent<engine::Image>();
    lock->AddComponent<engine::Button>()->onClick.Add(panel, [panel, i] { panel->UnlockRv(i); });
    panel->lockObjects.emplace_back(lock);
    auto* icon1 = Ui("LockIcon", lock->transform());
    panel->lockImage1.emplace_back(icon1->AddComponent<engine::Image>());
    auto* icon2 = Ui("LockFrame", lock->transform());
    panel->lockImage2.emplace_back(icon2->AddComponent<engine::Image>());
    panel->tmpLock.emplace_back(Label("LockText", lock->transform(), "UNLOCK"));
    // The badge is a child of the card and not of the lock, so hiding the lock does not hide it.
    // It is switched through its own list.
    auto* rv = Ui("VideoBadge", card->transform());
    rv->AddComponent<engine::Image>();
    panel->RvStatusShower.emplace_back(rv);
  }
  panel->lockColor = {0.45f, 0.45f, 0.5f, 1.f};
  return g;
}

}  // namespace

std::vector<std::string> RollingThemeNames() {
  std::vector<std::string> names;
  for (const auto& t : Themes()->themes) names.push_back(t.name);
  return names;
}

void AddSnowScreens(engine::Transform* uiRoot) {
  // The loader of the first level scene of a rolling variant stays for the run.
  auto* loaderObject = engine::GameObject::Create("RollingAssetLoader");
  // Done before the search for Screens, so the theme assets are registered even if that object is
  // missing and no UI is built.
  FillLoader(*loaderObject->AddComponent<RollingAssetLoader>());

  engine::Transform* screens = uiRoot->Find("Screens");
  if (!screens) return;
  // The pre-bonus screen offers the theme choice on every fifth level.
  if (engine::Transform* preBonus = screens->Find("PreBonusCanvas")) {
    auto* offer = Ui("SnowOffer", preBonus);
    auto* activator = offer->AddComponent<SnowTestAbPanelActivator>();
    auto* themes = AddThemePanel(offer->transform(), "SnowThemePanel");
    Control("PlaySnow", themes->transform(), "SNOW RACE", activator, &SnowTestAbPanelActivator::LoadSnow);
    // Only the panel is switched off. The activator sits on the offer object, which stays active,
    // and holds the panel so that it can be shown later.
    themes->SetActive(false);
    activator->themePanel = themes;
  }
  // The start screen's button to the same choice.
  if (engine::Transform* start = screens->Find("StartCanvas")) {
    auto* holder = Ui("StartSnow", start);
    auto* startSnow = holder->AddComponent<StartSnowPanel>();
    startSnow->button = Control("SnowThemes", holder->transform(), "THEMES", startSnow, &StartSnowPanel::OpenPanel)->gameObject();
    auto* themes = AddThemePanel(holder->transform(), "SnowThemePanel");
    // The close button lies inside the panel but calls the StartSnowPanel on the holder, which
    // stays active while the panel is hidden.
    Control("Close", themes->transform(), "X", startSnow, &StartSnowPanel::ClosePanel);
    themes->SetActive(false);
    startSnow->panel = themes;
  }
  engine::Transform* endPanel = screens->Find("EndCanvas/NormalPanel");
  // Without the normal end panel both the win offer and the play-again button are left out. The
  // pre-bonus and start screen parts have been built by then and stay.
  if (!endPanel) return;
  // The win panel's offer of the theme five levels bring.
  if (engine::Transform* win = endPanel->Find("Win")) {
    auto* offer = Ui("SnowOffer", win);
    // The same activator type as on the pre-bonus screen, given a different panel: a single
    // picture with a message in place of the cards for all themes.
    auto* activator = offer->AddComponent<SnowTestAbPanelActivator>();
    auto* g = Ui("EndSnowPanel", offer->transform());
    auto* next = g->AddComponent<EndSnowPanel>();
    next->messages = RollingThemeNames();
    next->spriteRenderer = Ui("Picture", g->transform())->AddComponent<engine::Image>();
    next->tmp = Label("Message", g->transform(), "");
    Control("Claim", g->transform(), "PLAY", next, &EndSnowPanel::ButtonClick);
    // Hidden once its parts are in place. The offer around it stays active and goes into
    // winObjects if the end panel has a NormalLevelEnd.
    g->SetActive(false);
    activator->themePanel = g;
    // Only after a won level.
    if (auto* look = endPanel->gameObject()->GetComponent<NormalLevelEnd>()) look->winObjects.emplace_back(offer);
  }
  // Play again, live only after a snow race.
  auto* again = Ui("PlayAgainSnow", endPanel);
  again->AddComponent<engine::Image>();
  auto* button = again->AddComponent<engine::Button>();
  auto* snowSkip = again->AddComponent<SnowSkipButton>();
  // The listener goes to SnowSkipButton, which also gets the label and the video badge below. The
  // label starts empty, so its wording has to be set later.
  button->onClick.Add(snowSkip, &SnowSkipButton::LoadSnow);
  snowSkip->tmp = Label("Label", again->transform(), "");
  auto* badge = Ui("VideoBadge", again->transform());
  badge->AddComponent<engine::Image>();
  snowSkip->rvShower = badge;
}

void DressSnowArena(engine::GameObject* arena) {
  engine::Transform* stages = arena->transform()->Find("Stages");
  // Testing stages in the condition ends the loop at once if the arena has no Stages child. The
  // bridges and the scenery are still handled after it.
  for (int i = 0; stages && i < stages->childCount(); ++i) {
    engine::Transform* floor = stages->GetChild(i)->Find("Ground/Floor");
    auto* renderer = floor ? floor->gameObject()->GetComponent<engine::MeshRenderer>() : nullptr;
    // A stage without this floor or without a renderer on it is passed over, but it still uses up
    // its index. If stage 0 is skipped, stage 1 remains type B.
    if (!renderer) continue;
    auto* dress = floor->gameObject()->AddComponent<SnowThemeAb>();
    dress->meshRenderer = renderer;
    // The kind follows from the position under Stages: the first is A, the second B and all later
    // ones C. Four stages give A, B, C, C, matching the three stage materials that each theme has.
    dress->type = i == 0 ? MaterialType::A : i == 1 ? MaterialType::B : MaterialType::C;
    // Looks down on the stage and draws the runners' snow trails.
    auto* eye = engine::GameObject::Create("SnowTrailCamera", floor);
    // The position is relative to the floor, so the camera stays 20 local units above it wherever
    // the stage is placed.
    eye->transform()->SetLocalPosition({0.f, 20.f, 0.f});
    auto* camera = eye->AddComponent<engine::Camera>();
    camera->orthographic = true;
    // The camera starts disabled and is handed to SnowThemeAb, the component that holds it
    // together with the floor's renderer.
    camera->SetEnabled(false);
    dress->camera = camera;
  }
  for (auto* bridge : arena->GetComponentsInChildren<Kvh::Entity::Passables::PassableBridge>(true)) {
    engine::Transform* walkway = bridge->transform()->Find("Walkway");
    auto* renderer = walkway ? walkway->gameObject()->GetComponent<engine::MeshRenderer>() : nullptr;
    // Bridges without a Walkway child, or with no renderer on it, keep their look and are skipped.
    if (!renderer) continue;
    walkway->gameObject()->AddComponent<SnowThemeBridgeChanger>()->meshRenderer = renderer;
  }
  // The theme's backdrop, shown only when the race has a theme.
  engine::GameObject::Create("ThemeScenery", arena->transform())->AddComponent<SnowThemeRemover>();
}

void AddSnowBallTheme(engine::GameObject* ballModel) {
  auto* dress = ballModel->AddComponent<SnowThemeAb>();
  // The renderer is looked up on ballModel itself and not on its children, so the caller has to
  // pass the object that carries the mesh.
  dress->meshRenderer = ballModel->GetComponent<engine::MeshRenderer>();
  // Type Ball sets this component apart from those on the stage floors. Its camera field is not
  // assigned here.
  dress->type = MaterialType::Ball;
}

}  // namespace content::scenes
