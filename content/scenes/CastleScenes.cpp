/*
 * Registers the castle map scene and the templates it and the levels draw on: theme surroundings,
 * trophies, the castle area and the map's runner. Registration only stores builder functions under
 * a path or scene index; objects appear when a template is instantiated or the scene is loaded, so
 * it has to happen before either. The map scene then creates its interface, ground, bridges,
 * trophy spots and runner spawner, and links them through pointers and shared world indices. A few
 * small functions add castle-related buttons, offers and helpers to other scenes.
 */
#include "content/scenes/CastleScenes.h"
#include "content/scenes/SettingsScreens.h"
#include "content/scenes/CastleRewardScreens.h"

#include <string>

#include "content/scenes/LevelScenes.h"
#include "content/scenes/ScreenParts.h"
#include "content/templates/CameraRig.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Joystick.h"
#include "game/core/ActionSchduler.h"
#include "game/gameplay/characters/ActionController.h"
#include "game/gameplay/characters/AnimationController.h"
#include "game/gameplay/characters/ColorSelector.h"
#include "game/gameplay/world/ColorHolder.h"
#include "game/results/castle/CastleComplateChacker.h"
#include "game/results/castle/CastleMapBackButton.h"
#include "game/results/castle/CastleMapButton.h"
#include "game/results/castle/CastleMapCharacterSpawner.h"
#include "game/results/castle/CastleMapColorHolderActirvator.h"
#include "game/results/castle/CastlePortal.h"
#include "game/results/castle/CastleSpawner.h"
#include "game/results/castle/CastleThemeObjectRemover.h"
#include "game/results/castle/CastleThemeSpawner.h"
#include "game/results/castle/CasttleThemeSkinReward.h"
#include "game/results/castle/LoadThrophy.h"
#include "game/results/castle/MapCastleActivator.h"
#include "game/results/castle/PlayerCastleMovement.h"
#include "game/results/castle/PortalColor.h"
#include "game/results/castle/ThemeBridgeDisabler.h"

namespace content::scenes {
namespace {

// Drives the trophy templates, the trophy spots and the number of bridges, which is one less than
// the number of worlds. The capsules use kCastleCapsules instead, so the two constants have to be
// changed together.
constexpr int kWorldCount = 2;
constexpr const char* kRunnerAnimator = "Animators/Runner";

// The size is applied as the object's scale, so anything parented to a block is stretched with it;
// callers here hang blocks from unscaled parents. No collider is added, which leaves it to the
// caller to make a block solid.
engine::GameObject* Block(const std::string& name, engine::Transform* parent, glm::vec3 position, glm::vec3 size,
                          const std::string& material, engine::Color color) {
  auto* g = engine::GameObject::Create(name, parent);
  g->transform()->SetLocalPosition(position);
  g->transform()->SetLocalScale(size);
  g->AddComponent<engine::MeshFilter>()->SetMesh(engine::Mesh::Create("Cube"));
  auto m = engine::Material::Create(material);
  m->SetColor(color);
  g->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(m);
  return g;
}

// The surroundings of one castle theme: a ground plate in the theme's colour
// and a sign that goes once the publisher's SDK is ready.
struct ThemeLook {
  CastleTheme theme;
  engine::Color ground;
};
// Only themes listed here get a surroundings template. A new theme needs a row, or the path for it
// will have nothing registered.
constexpr ThemeLook kThemeLooks[] = {
    {CastleTheme::Highway, {0.45f, 0.45f, 0.5f, 1.f}}, {CastleTheme::Fortress, {0.2f, 0.5f, 0.2f, 1.f}},
    {CastleTheme::Canyon, {0.75f, 0.45f, 0.25f, 1.f}}, {CastleTheme::Volcano, {0.35f, 0.1f, 0.05f, 1.f}},
    {CastleTheme::Simple, {0.8f, 0.8f, 0.8f, 1.f}},     {CastleTheme::Island, {0.9f, 0.85f, 0.55f, 1.f}},
    {CastleTheme::Foggy, {0.6f, 0.65f, 0.7f, 1.f}},     {CastleTheme::WarShip, {0.3f, 0.35f, 0.45f, 1.f}},
    {CastleTheme::Snow, {0.95f, 0.97f, 1.f, 1.f}},      {CastleTheme::Theme10, {0.6f, 0.4f, 0.3f, 1.f}},
    {CastleTheme::Theme11, {0.25f, 0.45f, 0.25f, 1.f}}, {CastleTheme::Theme12, {0.4f, 0.15f, 0.1f, 1.f}},
    {CastleTheme::Theme13, {0.5f, 0.5f, 0.55f, 1.f}},   {CastleTheme::Theme14, {0.7f, 0.5f, 0.3f, 1.f}},
    {CastleTheme::Theme15, {0.3f, 0.5f, 0.3f, 1.f}},
};

void RegisterThemeEnvironments() {
  for (const ThemeLook& look : kThemeLooks) {
    const std::string path = CastleThemeSpawner::EnvironmentPath(look.theme);
    const engine::Color ground = look.ground;
    // The path and colour are captured by value because the builder runs long after this loop has
    // ended.
    engine::Template::Register(path, [path, ground](engine::Transform* parent) {
      auto* root = engine::GameObject::Create(path.substr(path.rfind('/') + 1), parent);
      // With a unit cube centred on its origin, the plate's top is at -0.55 + 0.5 = -0.05, just
      // under the map's walking surface at 0. It reaches from z = 5 to z = 45, and the sign stands
      // right behind that edge at 46.
      Block("Ground", root->transform(), {0.f, -0.55f, 25.f}, {70.f, 1.f, 40.f}, "CastleThemeGround", ground);
      auto* sign = Block("Sign", root->transform(), {0.f, 4.f, 46.f}, {8.f, 4.f, 0.3f}, "CastleThemeSign",
                         {1.f, 1.f, 1.f, 1.f});
      sign->AddComponent<CastleThemeObjectRemover>()->destroy = true;
      return root;
    });
  }
}

// One trophy per world of the castle map.
void RegisterTrophies() {
  for (int i = 0; i < kWorldCount; ++i) {
    const std::string path = "Castle/Throphies/Throphy_" + std::to_string(i);
    // The index is captured by value, so each template keeps its own number. The path, including
    // its spelling, is the key by which a trophy is found and must match wherever it is looked up.
    engine::Template::Register(path, [i](engine::Transform* parent) {
      auto* root = engine::GameObject::Create("Throphy_" + std::to_string(i), parent);
      root->transform()->SetLocalPosition({0.f, 1.f, 0.f});
      Block("Cup", root->transform(), {0.f, 0.f, 0.f}, {1.f, 2.f, 1.f}, "Throphy", {1.f, 0.8f, 0.1f, 1.f});
      return root;
    });
  }
}

// The area that the end stage and the castle map place: the portal into the
// castles, the castle spawner (its castles stand ahead of the portal), the
// theme spawner.
engine::GameObject* BuildCastleArea(engine::Transform* parent) {
  auto* root = engine::GameObject::Create("AllCastlePortalSmall_Theme", parent);

  auto* portal = engine::GameObject::Create("Portal", root->transform());
  auto* box = portal->AddComponent<engine::BoxCollider>();
  box->SetSize({4.f, 4.f, 1.f});
  // A centre at height 2 with a height of 4 makes the trigger span 0 to 4, the same opening as the
  // visible ring. As a trigger it lets the runner pass through, and the kinematic body keeps
  // physics from moving the portal.
  box->SetCenter({0.f, 2.f, 0.f});
  box->SetIsTrigger(true);
  portal->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
  portal->AddComponent<CastlePortal>();
  auto* ring = Block("Ring", portal->transform(), {0.f, 2.f, 0.f}, {4.f, 4.f, 0.2f}, "Portal", {1.f, 1.f, 1.f, 1.f});
  auto* colour = portal->AddComponent<PortalColor>();
  // The renderer is fetched from the ring, which Block has already given one; the portal object
  // itself has only the collider and the logic.
  colour->portalRenderer = ring->GetComponent<engine::MeshRenderer>();
  colour->startMaterial = engine::Material::Create("PortalStart");
  colour->startMaterial->SetColor({0.6f, 0.3f, 1.f, 1.f});

  auto* castles = engine::GameObject::Create("CastleSpawner", root->transform());
  castles->AddComponent<CastleSpawner>();
  auto* themes = engine::GameObject::Create("CastleThemeSpawner", root->transform());
  themes->AddComponent<CastleThemeSpawner>()->spawnPos = {0.f, 0.f, 0.f};
  AddCastleAreaCompanions(root->transform());
  return root;
}

// The castle map's runner: a joystick walker with the runners' model.
engine::GameObject* BuildCastleMapRunner(engine::Transform* parent) {
  auto* root = engine::GameObject::Create("CastleMapPlayer", parent);
  root->tag = "Player";
  root->AddComponent<Kvh::Core::ActionSchduler>();
  root->AddComponent<Kvh::Controllers::Playables::ActionController>();
  auto* controller = root->AddComponent<engine::CharacterController>();
  controller->SetRadius(0.5f);
  controller->SetHeight(2.f);
  // Half the height of 2 is used as the centre, so the capsule's bottom is at the object's origin
  // and the runner is placed by its feet.
  controller->SetCenter({0.f, 1.f, 0.f});
  auto* animation = root->AddComponent<Kvh::Controllers::Playables::AnimationController>();
  root->AddComponent<Kvh::DataHolders::ColorSelector>();
  auto* movement = root->AddComponent<PlayerCastleMovement>();
  movement->maxSpeed = 0.2f;
  // As lerp factors, 1 takes over the new position outright, while 0.3 covers 30 percent of the
  // remaining turn per step, so the runner moves directly but turns smoothly.
  movement->transformInterpolater.vectorLerpCoefficient = 1.f;
  movement->transformInterpolater.quaternionLerpCoefficient = 0.3f;
  movement->animationController = animation;
  auto* model = engine::GameObject::Create("Model", engine::GameObject::Create("Skin", root->transform())->transform());
  auto* animator = model->AddComponent<engine::Animator>();
  // A missing animator asset leaves the animator without a controller, and the runner is still
  // built.
  if (auto c = engine::Resources::Load<engine::AnimatorController>(kRunnerAnimator))
    animator->SetRuntimeAnimatorController(std::move(c));
  return root;
}

// Returns the back button through the reference parameter. The canvas name matters to the scene
// builder, which finds the canvas by "CastleMapCanvas".
void AddMapUi(engine::Transform* parent, CastleMapBackButton*& back) {
  auto* canvas = engine::GameObject::Create("CastleMapCanvas", parent);
  canvas->AddComponent<engine::Canvas>();
  auto* scaler = canvas->AddComponent<engine::CanvasScaler>();
  scaler->uiScaleMode = engine::ScaleMode::ScaleWithScreenSize;
  scaler->referenceResolution = {1280.f, 720.f};
  canvas->AddComponent<engine::RectTransform>();

  auto* stick = Ui("Joystick", canvas->transform());
  auto* area = engine::RectTransform::Of(stick);
  // Anchors from corner to corner with a zero size delta stretch the joystick's area over the
  // whole canvas, whatever the screen size. The handle is a child of the background pad and so
  // moves along with it.
  area->anchorMin = {0.f, 0.f};
  area->anchorMax = {1.f, 1.f};
  area->sizeDelta = {0.f, 0.f};
  auto* joystick = stick->AddComponent<engine::Joystick>();
  auto* pad = Ui("Background", stick->transform());
  engine::RectTransform::Of(pad)->sizeDelta = {260.f, 260.f};
  pad->AddComponent<engine::Image>()->color = {1.f, 1.f, 1.f, 0.3f};
  auto* knob = Ui("Handle", pad->transform());
  engine::RectTransform::Of(knob)->sizeDelta = {104.f, 104.f};
  knob->AddComponent<engine::Image>()->color = {1.f, 1.f, 1.f, 0.8f};
  joystick->background = engine::RectTransform::Of(pad);
  joystick->handle = engine::RectTransform::Of(knob);

  auto* loading = Ui("LoadingCanvas", canvas->transform());
  loading->AddComponent<engine::Image>()->color = {0.f, 0.f, 0.f, 1.f};
  loading->SetActive(false);
  auto* backObject = Ui("BackButton", canvas->transform());
  back = backObject->AddComponent<CastleMapBackButton>();
  back->loadingCanvas = loading;
  backObject->AddComponent<engine::Image>();
  backObject->AddComponent<engine::Button>()->onClick.Add(back, &CastleMapBackButton::CastleMapBackHomeButton);
  Label("Label", backObject->transform(), "BACK");
}

// Scene 11: the player walks among every castle of the map. The castle area
// comes once the SDK is ready; each later world sits behind a bridge that
// opens with the worlds completed.
void BuildCastleMapScene(engine::Scene) {
  CastleMapBackButton* back = nullptr;
  auto* ui = engine::GameObject::Create("UI");
  AddMapUi(ui->transform(), back);
  AddAdCanvas(ui->transform());
  // Has to come after AddMapUi, since the lookup by name depends on that canvas already existing.
  AddCastleMapUiSwitch(engine::GameObject::Find("CastleMapCanvas"));

  auto* ground = engine::GameObject::Create("Ground");
  ground->transform()->SetPosition({22.8f, -0.5f, -37.4f});
  // Only a collider is added, so this floor is invisible. Its top lies at y = 0 and it covers x
  // from -77.2 to 122.8 and z from -137.4 to 62.6, which takes in the spawn point, bridge,
  // trophies and capsules.
  ground->AddComponent<engine::BoxCollider>()->SetSize({200.f, 1.f, 200.f});

  auto* colours = engine::GameObject::Create("ColorHolder");
  colours->AddComponent<Kvh::DataHolders::ColorHolder>();
  // The colour holder starts switched off, and its activator sits on a separate object so that it
  // stays active in the meantime. The character spawner below receives the same object.
  colours->SetActive(false);
  engine::GameObject::Create("ColorHolderActivator")->AddComponent<CastleMapColorHolderActirvator>()->ColorHolder =
      colours;

  engine::GameObject::Create("MapCastleActivator")->AddComponent<MapCastleActivator>();

  // World w's castles stand in row w of the map list; bridge w + 1 leads on.
  for (int w = 1; w < kWorldCount; ++w) {
    auto* gate = engine::GameObject::Create("ThemeBridge_" + std::to_string(w + 1));
    gate->transform()->SetPosition({22.8f, 0.f, -67.4f + 20.f + 20.f * (w - 1) + 10.f});
    auto* bridge = Block("Bridge", gate->transform(), {0.f, -0.4f, 0.f}, {6.f, 0.2f, 8.f}, "Bridge", {0.6f, 0.4f, 0.2f, 1.f});
    bridge->SetActive(false);
    // The pane starts solid and the bridge hidden, so the way is closed by default until the
    // opener, which holds both, changes them.
    auto* glass = Block("Glass", gate->transform(), {0.f, 2.f, 0.f}, {12.f, 4.f, 0.3f}, "Glass", {0.7f, 0.9f, 1.f, 0.4f});
    glass->AddComponent<engine::BoxCollider>();
    auto* opener = gate->AddComponent<ThemeBridgeDisabler>();
    opener->index = w + 1;
    opener->bridge = bridge;
    opener->glass = {glass};
  }
  for (int w = 0; w < kWorldCount; ++w) {
    auto* spot = engine::GameObject::Create("ThrophySpot_" + std::to_string(w));
    // The spots lie at x = -17.2, with z = -47.4 for world 0 and -7.4 for world 1. The index
    // passed on is the same number that names the trophy template.
    spot->transform()->SetPosition({22.8f - 40.f, 0.f, -67.4f + 20.f + 40.f * w});
    spot->AddComponent<LoadThrophy>()->throphyIndex = w;
  }

  auto* spawner = engine::GameObject::Create("CastleMapCharacterSpawner");
  // The runner starts at z = -77.4, which is 40 units before the first bridge at -37.4, so it
  // begins on world 0's side of the glass.
  spawner->transform()->SetPosition({22.8f, 0.f, -77.4f});
  auto* runner = spawner->AddComponent<CastleMapCharacterSpawner>();
  runner->runnerTemplate = engine::Template(kCastleMapRunner);
  runner->ColorHolder = colours;
  runner->CharacterThemeRef = spawner->transform();

  AddCastleMapCapsules(nullptr);
  // The camera rig template must be registered by the time this scene is built, as must the runner
  // template that the spawner refers to by name.
  engine::Instantiate(engine::Template::Find(templates::kCameraRig));
}

}  // namespace

void AddCastleMapButton(engine::Transform* startCanvas) {
  auto* g = Ui("CastleMapButton", startCanvas);
  auto* map = g->AddComponent<CastleMapButton>();
  g->AddComponent<engine::Image>();
  g->AddComponent<engine::Button>()->onClick.Add(map, &CastleMapButton::LoadMap);
  Label("Label", g->transform(), "CASTLES");
}

// The offer component is on the holder and only the panel is switched off, so the offer can still
// open it. The panel is hidden last, once its picture and buttons are in place.
void AddThemeSkinOffer(engine::Transform* gameCanvas) {
  auto* holder = Ui("ThemeSkinOffer", gameCanvas);
  auto* offer = holder->AddComponent<CasttleThemeSkinReward>();
  auto* panel = Ui("Panel", holder->transform());
  panel->AddComponent<engine::Image>()->color = {0.f, 0.f, 0.f, 0.7f};
  offer->Panel = panel;
  offer->skinImage = Ui("SkinImage", panel->transform())->AddComponent<engine::Image>();
  Control("ClaimButton", panel->transform(), "CLAIM", offer, &CasttleThemeSkinReward::ClaimButton);
  Control("NoThanksButton", panel->transform(), "NO THANKS", offer, &CasttleThemeSkinReward::NoThanks);
  panel->SetActive(false);
}

// Creates a top-level object in the scene being built, one for each call, so call it once per
// scene.
void AddCastleRecount() {
  engine::GameObject::Create("CastleComplateChacker")->AddComponent<CastleComplateChacker>();
}

// Nothing is built here. The area and the runner are registered under the same constants that
// their users look up, so both sides stay in step when a path changes.
void RegisterCastleScenes() {
  RegisterThemeEnvironments();
  RegisterTrophies();
  engine::Template::Register(kCastleAreaTemplate, BuildCastleArea);
  engine::Template::Register(kCastleMapRunner, BuildCastleMapRunner);
  engine::SceneManager::RegisterScene(kCastleMapSceneIndex, "CastleMap", BuildCastleMapScene);
}

}  // namespace content::scenes
