/*
 * Builds the castle reward user interface and the objects that go with castles, by creating object
 * trees in code and wiring their pointers into game components. The builders set up only
 * structure, labels and starting visibility; panels begin hidden, and the component that owns each
 * one sits on an object outside it. Two entry points share the same canvases: a level's screens
 * pass a start canvas, while the castle map passes null and builds a second set under its own
 * root. Companion objects for a castle, a castle area and the map's capsules are added by separate
 * functions, which the scene builders call after the parent objects exist.
 */
#include "content/scenes/CastleRewardScreens.h"
#include "content/scenes/ScreenParts.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Template.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "game/gameplay/world/AtlasHolderSO.h"
#include "game/results/castle/CapsuleActiveParticleChanger.h"
#include "game/results/castle/CapsuleParticleChangeEffect.h"
#include "game/results/castle/CapsulePipeEffect.h"
#include "game/results/castle/CaroselRevardPositioner.h"
#include "game/results/castle/CarouselContent.h"
#include "game/results/castle/CarouselRewardPanel.h"
#include "game/results/castle/CastleCashText.h"
#include "game/results/castle/CastleClaimCollectibleRewardSpawner.h"
#include "game/results/castle/CastleCoinConverterArea.h"
#include "game/results/castle/CastleCollectibleDisabler.h"
#include "game/results/castle/CastleDoubleTapListener.h"
#include "game/results/castle/CastleFillRvCanvas.h"
#include "game/results/castle/CastleFillRvTrigger.h"
#include "game/results/castle/CastleRewardCanvas.h"
#include "game/results/castle/CastleRewardCapsule.h"
#include "game/results/castle/CastleRewardPanelColorChanger.h"
#include "game/results/castle/EndStageCastleActivator.h"

namespace content::scenes {
namespace {

// Number of block atlases loaded for the reward spawner, from "Colors/0" to "Colors/7". Raising it
// needs a matching asset for each new index.
constexpr int kBlockSkins = 8;
constexpr int kRewardBlocks = 5;
// Seconds the second tap may come after the first.
constexpr float kMaxTapTime = 0.3f;
// Each capsule gets this many pipes, so pipe p of a capsule stands for one castle of that
// capsule's world.
constexpr int kCastlesPerCapsule = 4;

// Returns its argument so that an object can be created, switched off and stored in one
// expression. It dereferences g without a check, so it must not be null.
engine::GameObject* Hidden(engine::GameObject* g) {
  g->SetActive(false);
  return g;
}

engine::Image* Picture(const std::string& name, engine::Transform* parent) {
  return Ui(name, parent)->AddComponent<engine::Image>();
}

// Takes any callable, which the reward canvas needs because its claim handler has to be called
// with an argument. The callback holds a raw pointer to its target, so pass that same object as
// owner; the listener is then registered under the object it acts on.
engine::Button* Press(const std::string& name, engine::Transform* parent, const std::string& label,
                      const engine::Object* owner, std::function<void()> fn) {
  auto* g = Ui(name, parent);
  g->AddComponent<engine::Image>();
  auto* button = g->AddComponent<engine::Button>();
  button->onClick.Add(owner, std::move(fn));
  Label("Label", g->transform(), label);
  return button;
}

// The canvas goes on a child object of its own, so a component placed on this root stays active
// while the panels below it are switched on and off.
engine::GameObject* Overlay(const std::string& name, engine::Transform* parent) {
  auto* g = Ui(name, parent);
  g->AddComponent<engine::Canvas>();
  return g;
}

// The world tints of the reward panel, one per world.
std::vector<engine::Color> WorldColors() {
  // Hues are spaced by 1/16 of the colour wheel, with saturation and brightness fixed. World 4,
  // for example, gets hue 4/16 = 0.25. Dividing by the count rather than by count minus one keeps
  // the last hue at 15/16, since a hue of 1 would repeat the red of world 0.
  std::vector<engine::Color> out;
  for (int w = 0; w < 16; ++w) out.push_back(engine::Color::HSVToRGB(static_cast<float>(w) / 16.f, 0.55f, 0.95f));
  return out;
}

// startCanvas is only stored here, so null is accepted, and the castle map passes it. Both panels
// report to the same CastleRewardCanvas component, which therefore holds one set of pointers for
// the block reward and another for the world reward.
void AddCastleRewardCanvas(engine::Transform* parent, engine::GameObject* startCanvas) {
  auto* root = Overlay("CastleRewardCanvas", parent);
  auto* canvas = root->AddComponent<CastleRewardCanvas>();
  canvas->startCanvas = startCanvas;
  auto* tint = root->AddComponent<CastleRewardPanelColorChanger>();
  tint->colors = WorldColors();

  auto* panel = Hidden(Ui("RewardPanel", root->transform()));
  canvas->RewardPanel = panel;
  // Images are appended in build order: index 0 is the reward panel's background and index 1 the
  // theme panel's. Both take their colour from the one changer on the root.
  tint->castleImages.emplace_back(panel->AddComponent<engine::Image>());
  canvas->rewardCollectibleIcon = Picture("CollectibleIcon", panel->transform());
  canvas->claimRewardText = Label("ClaimText", panel->transform(), "NEW BLOCK SKIN!")->gameObject();
  canvas->switchRewardText = Hidden(Label("SwitchText", panel->transform(), "BUILD ANOTHER CASTLE")->gameObject());
  canvas->rvStatusShower = Hidden(Ui("RvBadge", panel->transform()));
  Press("Claim", panel->transform(), "CLAIM", canvas, [canvas] { canvas->ClaimRewardButton(false); });
  auto* noThanks = Press("NoThanks", panel->transform(), "NO, THANKS", canvas, [canvas] { canvas->NoThanks(); });
  // Both refusal buttons start hidden and go into one list, so the canvas can reveal whichever
  // belongs to the open panel without knowing which panel that is.
  canvas->NoThanksButtons.emplace_back(Hidden(noThanks->gameObject()));

  auto* theme = Hidden(Ui("RewardThemePanel", root->transform()));
  canvas->RewardThemePanel = theme;
  tint->castleImages.emplace_back(theme->AddComponent<engine::Image>());
  Label("Title", theme->transform(), "WORLD COMPLETED");
  canvas->worldName = Label("WorldName", theme->transform(), "");
  tint->texts.emplace_back(canvas->worldName);
  canvas->rewardCharacterIcon = Picture("CharacterIcon", theme->transform());
  canvas->rewardCharacterIcon1 = Picture("CharacterIconStatic", theme->transform());
  canvas->plusImage = Ui("Plus", theme->transform());
  canvas->rewardThemeCollectibleIcon = Picture("CollectibleIcon", theme->transform());
  canvas->rvStatusShowerThemeCanvas = Hidden(Ui("RvBadge", theme->transform()));
  Press("Claim", theme->transform(), "CLAIM", canvas, [canvas] { canvas->ClaimRewardButton(false); });
  auto* themeNoThanks = Press("NoThanks", theme->transform(), "NO, THANKS", canvas, [canvas] { canvas->NoThanks(); });
  canvas->NoThanksButtons.emplace_back(Hidden(themeNoThanks->gameObject()));

  // The new character shown while the skin changes.
  auto* claimed = Picture("SkinClaim", root->transform());
  canvas->skinClaim = claimed;
  canvas->skinClaim2 = Picture("SkinClaimStatic", claimed->transform());
  // The static picture is a child of this one, so switching off the parent hides the pair. They
  // hang from the root rather than from a reward panel and can be shown while both panels are
  // closed.
  Hidden(claimed->gameObject());

  // This label is a child of the root, not of a panel, so it does not disappear when the reward
  // panels are hidden.
  auto* cash = Label("CastleCash", root->transform(), "");
  cash->gameObject()->AddComponent<CastleCashText>()->castleCash = cash;
}

// The offer component lives on the root and the hidden part is only its Panel child. Putting the
// component on the panel would switch it off together with the thing it has to open.
void AddFillRvCanvas(engine::Transform* parent) {
  auto* root = Overlay("CastleFillRvCanvas", parent);
  auto* offer = root->AddComponent<CastleFillRvCanvas>();
  auto* panel = Hidden(Ui("Panel", root->transform()));
  offer->Panel = panel;
  Label("Title", panel->transform(), "FILL THE CASTLE");
  Control("Claim", panel->transform(), "WATCH", offer, &CastleFillRvCanvas::ClaimRewardButton);
  Control("NoThanks", panel->transform(), "NO, THANKS", offer, &CastleFillRvCanvas::NoThanks);
}

// The table below fills these flags by position, and they are all bools, so reordering the fields
// would silently change the meaning of every row. Flags may combine: row 3 is {true, true, false,
// false, false}, a step that gives both a colour and a skin, and row 5 sets coin and rv.
struct StepLook {
  bool color, skin, coin, special, rv;
};
// Colour, 1500, skin, colour and skin, 250 blocks, 5000, AI skins, +25,
// 10000, last skin.
constexpr StepLook kSteps[kCarouselSteps] = {
    {true, false, false, false, false}, {false, false, true, false, false}, {false, true, false, false, false},
    {true, true, false, false, false},  {false, false, false, true, false}, {false, false, true, false, true},
    {false, false, false, true, false}, {false, false, false, true, false}, {false, false, true, false, true},
    {false, true, false, false, false},
};

CarouselContent* AddStep(int id, const StepLook& look, engine::Transform* parent) {
  auto* g = Ui("Content" + std::to_string(id), parent);
  auto* content = g->AddComponent<CarouselContent>();
  content->contentId = id;
  content->colorReward = look.color;
  content->skinReward = look.skin;
  content->coinReward = look.coin;
  content->specialReward = look.special;
  content->isRv = look.rv;
  // Index 0 is the step's own background and indices 1 to 3 are the child pictures, so the list
  // has four entries in that order.
  content->panelImages.emplace_back(g->AddComponent<engine::Image>());
  for (int i = 1; i < 4; ++i) content->panelImages.emplace_back(Picture("Panel" + std::to_string(i), g->transform()));
  content->panelSelectColor = {1.f, 0.9f, 0.4f, 1.f};
  content->ContentpanelSelectColor = {1.f, 0.75f, 0.2f, 1.f};
  content->panelDefaultColor = {0.8f, 0.8f, 0.85f, 1.f};
  content->rewardId = Label("RewardText", g->transform(), "");
  content->coinRewardIcon = Hidden(Ui("CoinIcon", g->transform()));
  content->skinRewardIcon = Hidden(Ui("SkinIcon", g->transform()));
  content->specialRewardIcon = Hidden(Ui("SpecialIcon", g->transform()));
  content->rvStatusShower = Hidden(Ui("RvBadge", g->transform()));
  content->glowEffect = Ui("Glow", g->transform());
  content->lockContent = Ui("Lock", g->transform());
  content->lockImage = Ui("LockImage", g->transform());
  content->contentBlocker = Ui("Blocker", g->transform());
  content->claimButton = Control("Claim", g->transform(), "CLAIM", content, &CarouselContent::ClaimButtonClick);
  return content;
}

// startCanvas must not be null, because the holder is created under its transform. The visible
// parts go there, while the component that drives them goes under screensRoot.
void AddCarousel(engine::Transform* screensRoot, engine::GameObject* startCanvas) {
  auto* holder = Ui("Carousel", startCanvas->transform());
  auto* panelObject = Hidden(Ui("CarouselPanel", holder->transform()));
  // Its claim runs on while the start screen hides for the castle flight.
  auto* panel = engine::GameObject::Create("CarouselRewardPanel", screensRoot)->AddComponent<CarouselRewardPanel>();
  panel->panel = panelObject;
  panel->startCanvas = startCanvas;
  panel->carouselButton = Control("CarouselButton", holder->transform(), "REWARDS", panel, &CarouselRewardPanel::PanelOpenButton)
                              ->gameObject();
  panel->closeButton = Control("Close", panelObject->transform(), "X", panel, &CarouselRewardPanel::PanelCloseButton);
  auto* cash = Hidden(Ui("CashRow", panelObject->transform()));
  panel->cashRow = cash;
  panel->scct = Label("Cash", panelObject->transform(), "");
  panel->coinTarget = Ui("CoinTarget", panelObject->transform())->transform();

  auto* track = Ui("Contents", panelObject->transform());
  for (int id = 0; id < kCarouselSteps; ++id) {
    auto* content = AddStep(id, kSteps[id], track->transform());
    panel->Contents.emplace_back(content);
    if (!kSteps[id].skin && !kSteps[id].color) continue;
    // The coins that stand in when the item is gone.
    auto* gold = AddStep(10 + id, {false, false, true, false, false}, track->transform());
    Hidden(gold->gameObject());
    content->GoldReward = gold;
  }
  auto* marker = Ui("StepMarker", panelObject->transform())->AddComponent<CaroselRevardPositioner>();
  marker->_image = engine::RectTransform::Of(Ui("Marker", marker->transform()));
  marker->_starRectimage = engine::RectTransform::Of(Ui("MarkerPlace", marker->transform()));
  auto* alternate = Ui("MarkerAlternatePlace", marker->transform());
  // The second marker place lies 120 units below its parent's origin and is 1.2 times as large;
  // the marker component keeps it as an alternative to the normal place.
  alternate->transform()->SetLocalPosition({0.f, -120.f, 0.f});
  alternate->transform()->SetLocalScale(glm::vec3(1.2f));
  marker->_tmpImage = engine::RectTransform::Of(alternate);
  auto* empty = Hidden(Ui("EmptyContent", track->transform()));
  panel->emptyContent = engine::RectTransform::Of(empty);

  auto* previews = Ui("Previews", panelObject->transform());
  // Both lists are filled in the same pass, so index i in Characters1 and in Characters2 belongs
  // to the same preview slot. Keep them equal in length.
  for (int i = 0; i < 4; ++i) {
    panel->Characters1.emplace_back(Picture("Character" + std::to_string(i), previews->transform()));
    panel->Characters2.emplace_back(Picture("CharacterStatic" + std::to_string(i), previews->transform()));
  }
  for (int i = 0; i < 2; ++i) panel->collectibleCastle.emplace_back(Picture("Castle" + std::to_string(i), previews->transform()));
  panel->updateColor.emplace_back(Picture("Color", previews->transform()));

  auto* popup = Hidden(Ui("Popup", panelObject->transform()));
  panel->popupPanel = popup;
  Control("Continue", popup->transform(), "CONTINUE", panel, &CarouselRewardPanel::PopupContinue);
  panel->popupColor = Picture("Color", popup->transform());
  // Object and image are stored separately: the object is what gets switched on, the image is
  // where the picture goes. The optional popup parts are hidden one by one as well as through the
  // popup, so opening the popup alone does not show every kind of reward at once.
  auto* character = Hidden(Ui("Character", popup->transform()));
  panel->popupCharacter = character;
  panel->popupCharacterImage = character->AddComponent<engine::Image>();
  auto* character2 = Hidden(Ui("CharacterStatic", popup->transform()));
  panel->popupCharacter2 = character2;
  panel->popupCharacter2Image = character2->AddComponent<engine::Image>();
  panel->popupGold = Hidden(Ui("Gold", popup->transform()));
  panel->special250 = Hidden(Ui("Special250", popup->transform()));
  panel->specialOp = Hidden(Ui("SpecialOp", popup->transform()));
  panel->special25 = Hidden(Ui("Special25", popup->transform()));
  panel->colorRewardText = Label("ColorRewardText", popup->transform(), "");
  Hidden(panel->colorRewardText->gameObject());
  auto* confetti = Hidden(Ui("Confetti", panelObject->transform()));
  panel->confettiObject = confetti;
  panel->confettiParticle = confetti->AddComponent<engine::ParticleSystem>();
}

// The size is in the object's local space and the centre stays at the collider's default, so
// callers place the box by moving the object itself.
engine::BoxCollider* Trigger(engine::GameObject* g, glm::vec3 size) {
  auto* box = g->AddComponent<engine::BoxCollider>();
  box->SetSize(size);
  box->SetIsTrigger(true);
  return box;
}

}  // namespace

// Unlike the castle map, this path needs a real start canvas, because the carousel is built inside
// it.
void AddCastleRewardScreens(engine::Transform* screensRoot, engine::GameObject* startCanvas) {
  AddCastleRewardCanvas(screensRoot, startCanvas);
  AddFillRvCanvas(screensRoot);
  AddCarousel(screensRoot, startCanvas);
}

// Call this once the castle's own spawner and collider holder have been assigned. Each of those
// two may be null, in which case its companion is skipped, but the fill trigger is created every
// time. The castle pointer itself must be valid.
void AddCastleCompanions(engine::GameObject* castleRoot, EndStageCastleActivator* castle) {
  if (auto* claim = castle->castleClaimCollectibleSpawner.get()) {
    auto* spawner = claim->AddComponent<CastleClaimCollectibleRewardSpawner>();
    for (int i = 0; i < kRewardBlocks; ++i) {
      auto* spot = engine::GameObject::Create("RewardSpot" + std::to_string(i), claim->transform());
      // Integer division gives 5 / 2 = 2, so the five spots stand at x = -2, -1, 0, 1 and 2,
      // centred on the spawner. An even count would put the row off centre.
      spot->transform()->SetLocalPosition({static_cast<float>(i - kRewardBlocks / 2), 1.f, -1.f});
      auto* target = engine::GameObject::Create("Target", spot->transform());
      spawner->targets.emplace_back(target->transform());
    }
    // The result of each load is appended without a check, so position i in the list always
    // corresponds to "Colors/i". Skipping a failed load would shift the later colours.
    for (int i = 0; i < kBlockSkins; ++i)
      spawner->defaultAtlas.push_back(engine::Resources::Load<AtlasHolderSO>("Colors/" + std::to_string(i)));
  }
  if (auto* catcher = castle->castleColliderHolder.get())
    catcher->AddComponent<CastleCollectibleDisabler>()->castleActivator = castle;
  // Wider than the castle's walls, so a runner walking up to them enters it.
  auto* fill = engine::GameObject::Create("FillRvTrigger", castleRoot->transform());
  fill->transform()->SetLocalPosition({0.f, 3.f, 0.f});
  Trigger(fill, {14.f, 10.f, 14.f});
  fill->AddComponent<CastleFillRvTrigger>()->castle = castle;
}

void AddCastleAreaCompanions(engine::Transform* areaRoot) {
  auto* tap = engine::GameObject::Create("CastleDoubleTapListener", areaRoot);
  tap->AddComponent<CastleDoubleTapListener>()->maxTapTime = kMaxTapTime;
  auto* converter = engine::GameObject::Create("CoinConverterArea", areaRoot);
  converter->transform()->SetLocalPosition({6.f, 1.f, -4.f});
  Trigger(converter, {4.f, 2.f, 4.f});
  converter->AddComponent<CastleCoinConverterArea>();
}

// mapRoot may be null, in which case the capsules and their canvas become top-level objects; the
// castle map calls it that way. The effect templates have to be registered before the loop below
// refers to one by path.
void AddCastleMapCapsules(engine::Transform* mapRoot) {
  // The capsules' effects, named by their data assets.
  for (const char* path : {"Castle/Capsules/CapsuleParticle", "Castle/Capsules/CharacterParticle"}) {
    // The map scene can be built more than once while templates stay registered, so existing paths
    // are left alone.
    if (engine::Template::Exists(path)) continue;
    engine::Template::Register(path, [path](engine::Transform* parent) {
      // The object is named after the last part of the path, so "Castle/Capsules/CapsuleParticle"
      // becomes "CapsuleParticle". The lambda keeps only a pointer, which remains valid after the
      // loop because it points to a string literal.
      auto* g = engine::GameObject::Create(std::string(path).substr(std::string(path).rfind('/') + 1), parent);
      g->AddComponent<engine::ParticleSystem>();
      return g;
    });
  }
  auto* ui = engine::GameObject::Create("CastleRewardUi", mapRoot);
  ui->AddComponent<engine::RectTransform>();
  ui->AddComponent<engine::Canvas>();
  AddCastleRewardCanvas(ui->transform(), nullptr);
  AddFillRvCanvas(ui->transform());
  // One material is handed to the pipes of both capsules, so changing its colour through one
  // capsule affects the other as well.
  auto lit = engine::Material::Create("CapsulePipeLit");
  lit->SetColor({0.3f, 0.9f, 1.f, 1.f});
  for (int c = 0; c < kCastleCapsules; ++c) {
    auto* g = engine::GameObject::Create("RewardCapsule" + std::to_string(c), mapRoot);
    // Beside the map's castle rows, one capsule per world.
    g->transform()->SetPosition({22.8f + 24.f, 0.f, -47.4f + 40.f * static_cast<float>(c)});
    auto* capsule = g->AddComponent<CastleRewardCapsule>();
    capsule->capsuleIndex = c;
    capsule->scaleSpeed = 0.15f;
    capsule->scaleRate = 0.02f;
    capsule->liquide = engine::GameObject::Create("Liquid", g->transform())->transform();
    capsule->cameraTarget = engine::GameObject::Create("CameraTarget", g->transform())->transform();
    capsule->HolderGlass.emplace_back(engine::GameObject::Create("Glass", g->transform()));
    capsule->HolderGlass.emplace_back(engine::GameObject::Create("Lid", g->transform()));
    capsule->ParticleHolder = engine::GameObject::Create("Particles", g->transform())->transform();
    // Walking in chooses the capsule's particle.
    Trigger(g, {4.f, 4.f, 4.f});
    auto* chooser = g->AddComponent<CapsuleActiveParticleChanger>();
    chooser->CapsuleIndex = c;
    chooser->poofEffect = engine::Template("Castle/Capsules/CapsuleParticle");
    auto* change = engine::GameObject::Create("ParticleChange", g->transform());
    auto* effect = change->AddComponent<CapsuleParticleChangeEffect>();
    effect->particleIndex = c;
    effect->lerpSpeed = 0.1f;
    auto* holder = engine::GameObject::Create("Holder", change->transform());
    holder->transform()->SetLocalPosition({0.f, 3.f, 0.f});
    effect->ParticleHolder = holder->transform();
    for (int p = 0; p < 3; ++p) effect->ParticlesHolder.emplace_back(engine::GameObject::Create("Spot" + std::to_string(p), holder->transform()));
    // The chooser gets the object that carries the change effect, not the component, and both use
    // the same capsule index c.
    chooser->particleEffect = change;
    auto* pipes = g->AddComponent<CapsulePipeEffect>();
    pipes->capsuleIndex = c;
    pipes->pipeMaterial = lit;
    // Renderer and lightning are appended together, so index p in both lists means the same pipe.
    // The lightning is a child of its pipe and starts hidden.
    for (int p = 0; p < kCastlesPerCapsule; ++p) {
      auto* pipe = engine::GameObject::Create("Pipe" + std::to_string(p), g->transform());
      pipes->pipeRenderer.emplace_back(pipe->AddComponent<engine::MeshRenderer>());
      pipes->pipeLightningEfect.emplace_back(Hidden(engine::GameObject::Create("Lightning", pipe->transform())));
    }
  }
}

}  // namespace content::scenes
