/*
 * Drives a UIManager through its screen changes in a simulated engine world and checks which
 * canvases end up active, along with the sounds, haptic pulses, design events and callbacks each
 * change causes. The fixture builds the screens as bare objects, wires them into the manager and
 * then lets each test call the manager directly. Side effects are read from the audio device's
 * play count and the platform journal as totals so far, so tests take a reading first and compare
 * the difference. Remote values, saved data and settings are put in place before the call that
 * depends on them.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/assets/Addressables.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Settings.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/localization/Localization.h"
#include "engine/render/Sprite.h"
#include "engine/testing/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/MoneyManager.h"
#include "game/core/SaveSystem.h"
#include "game/core/SoundManager.h"
#include "game/core/UIManager.h"
#include "game/gameplay/characters/PlayerCharacterDestroyer.h"
#include "game/localization/NoAdsImageAddressableLoader.h"
#include "game/results/ChestClaimCanvas.h"
#include "game/results/EndCanvas.h"
#include "game/results/ReviveCanvas.h"
#include "game/ui/DevCanvas.h"
#include "platform/Journal.h"
#include "platform/LocalPublisher.h"
#include "platform/Platform.h"

using engine::GameObject;
using engine::Ref;
using platform::Journal;

namespace {
// One level scene's screens as the switcher sees them. Only the start
// screen, its bottom bar, the promo widget and the tap-to-start text are on.
struct ScreenTest : ::testing::Test {
  // Constructed with the fixture, so it exists before SetUp creates the first object. GoogleTest
  // makes a new fixture for each test.
  engine::testing::World world;
  // These raw pointers do not notice when the engine destroys their object. Tests that expect a
  // destruction hold a Ref, which turns false afterwards.
  UIManager* ui = nullptr;
  GameObject *start, *bottom, *game, *end, *settings, *shop, *noAds, *skin, *preBonus, *chest, *promo, *revive,
      *loading, *tap, *weekly, *event, *devHolder;
  engine::Text* cash = nullptr;
  engine::Text* ticketText = nullptr;
  engine::Animator* settingsAnim = nullptr;
  EndCanvas* endCanvas = nullptr;
  engine::Image* noAdsImage = nullptr;

  void SetUp() override {
    auto* soundObj = GameObject::Create("SoundManager");
    soundObj->AddComponent<engine::AudioSource>();
    // The clip's name is the key that Sounds() counts by, so the two must stay the same.
    soundObj->AddComponent<Kvh::Core::SoundManager>()->buttonPressSoundClip = engine::AudioClip::Create("button");
    engine::Addressables::RegisterAsset<engine::Sprite>("NoAds/Banner", engine::Sprite::Create("banner"));
    // Runs ahead of the scene so that a derived fixture can store preferences the manager picks up
    // while it is created.
    BeforeCreation();
    // Build adds a component first and fills in its fields afterwards, so the whole scene is put
    // together inside one BuildScope.
    engine::BuildScope([this] { Build(); });
  }
  virtual void BeforeCreation() {}

  GameObject* Canvas(const char* name, bool on) {
    auto* g = GameObject::Create(name);
    g->SetActive(on);
    return g;
  }
  void Build() {
    start = Canvas("StartCanvas", true);
    bottom = Canvas("BottomPanel", true);
    game = Canvas("GameCanvas", false);
    // A child of the game canvas. The tests read the holder's own activeSelf, which does not
    // depend on whether the game canvas is on.
    devHolder = GameObject::Create("DevHolder", game->transform());
    devHolder->SetActive(false);
    GameObject::Create("DevCanvas", devHolder->transform())->AddComponent<DevCanvas>();
    end = Canvas("EndCanvas", false);
    endCanvas = end->AddComponent<EndCanvas>();
    endCanvas->coinImage = GameObject::Create("Coin", end->transform())->AddComponent<engine::Image>();
    settings = Canvas("SettingsCanvas", false);
    settingsAnim = GameObject::Create("SettingsPanel", settings->transform())->AddComponent<engine::Animator>();
    // The smallest controller that can show a close: the "Close" trigger moves the layer from
    // "Open" to "Closing". The states are given only names, which is what the settings test looks
    // for.
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->AddParameter("Close", engine::AnimatorControllerParameterType::Trigger);
    auto& layer = controller->baseLayer();
    for (const char* name : {"Open", "Closing"}) {
      engine::AnimatorState state;
      state.name = name;
      layer.states.push_back(state);
    }
    engine::AnimatorStateTransition close;
    close.from = "Open";
    close.to = "Closing";
    engine::AnimatorCondition onTrigger;
    onTrigger.parameter = "Close";
    close.conditions.push_back(onTrigger);
    layer.transitions.push_back(close);
    settingsAnim->SetRuntimeAnimatorController(controller);
    shop = Canvas("ShopCanvas", false);
    noAds = Canvas("NoAdsCanvas", false);
    auto* banner = GameObject::Create("Banner", noAds->transform());
    noAdsImage = banner->AddComponent<engine::Image>();
    // Uses the address registered in SetUp, so the load ends in the sprite named "banner".
    banner->AddComponent<NoAdsImageAddressableLoader>()->spriteReference = engine::AssetReference("NoAds/Banner");
    skin = Canvas("SkinProgressCanvas", false);
    preBonus = Canvas("PreBonusCanvas", false);
    chest = Canvas("ChestCanvas", false);
    promo = Canvas("Promo", true);
    revive = Canvas("ReviveCanvas", false);
    loading = Canvas("LoadingCanvas", false);
    tap = Canvas("TapToStart", true);
    weekly = Canvas("WeeklyPanel", false);
    event = Canvas("EventCanvas", false);
    cash = GameObject::Create("Cash")->AddComponent<engine::Text>();
    ticketText = GameObject::Create("TicketText")->AddComponent<engine::Text>();
    // Starts hidden, so a test that finds it shown knows the manager did it.
    ticketText->gameObject()->SetActive(false);

    // Comes last because every screen it is wired to must already exist.
    ui = GameObject::Create("UIManager")->AddComponent<UIManager>();
    ui->startCanvas = start;
    ui->bottomPanel = bottom;
    ui->gameCanvas = game;
    ui->endCanvas = end;
    ui->settingsCanvas = settings;
    ui->settingsAnimator = settingsAnim;
    ui->shopCanvas = shop;
    ui->noAdsCanvas = noAds;
    ui->skinProgressCanvas = skin;
    ui->preBonusCanvas = preBonus;
    ui->chestCanvas = chest;
    ui->promoObject = promo;
    ui->reviveCanvas = revive;
    ui->loadingCanvas = loading;
    ui->tapToStartText = tap;
    ui->weeklyPanel = weekly;
    ui->eventCanvas = event;
    ui->mainCashText = cash;
    ui->ticketInGameText = ticketText;
  }

  // Sets a remote value on the local publisher. Tests choose a variant this way, for example
  // Ab("TicketAB", 4), before calling the manager.
  static void Ab(const std::string& key, int v) { platform::local::Publisher().SetRemoteValue(key, v); }
  // Total plays of the "button" clip so far. Callers subtract an earlier reading to get the effect
  // of one action.
  static int Sounds() { return engine::AudioDevice::PlayCount("button"); }
  static int Pulses() { return Journal::Count("haptics", "haptic"); }
  // Counts journal entries in which both fields match, so an event for another screen does not
  // raise the number.
  static int ShowScreen(const std::string& name) {
    return static_cast<int>(Journal::FindAll("publisher", "design-event", {{"custom1", "ShowScreen"}, {"custom2", name}})
                                .size());
  }
  // Signals the race start and lets a frame pass, because part of the manager's reaction comes
  // after the call has returned.
  void StartRace() {
    Kvh::Core::GameManager::Playable();
    world.Step();
  }
};
}  // namespace

TEST_F(ScreenTest, CreationClaimsTheSceneAndSetsUpItsScreens) {
  EXPECT_EQ(UIManager::instance.get(), ui);
  // The end canvas is inactive, yet its static instance and coin image are already set, so they
  // can be reached before the screen first opens.
  EXPECT_EQ(EndCanvas::instance.get(), endCanvas);
  EXPECT_EQ(EndCanvas::CoinImage.get(), endCanvas->coinImage.get());
  EXPECT_TRUE(promo->activeSelf());
  EXPECT_TRUE(platform::Haptics().HapticsActive());  // "VibrationOn" defaults to 1
  // The sprite arrives some frames after creation, so the wait is bounded by 10. The ASSERT that
  // follows stops the test before a null sprite is read.
  world.StepUntil([&] { return noAdsImage->sprite != nullptr; }, 10);
  ASSERT_NE(noAdsImage->sprite, nullptr);  // loaded although its canvas is off
  EXPECT_EQ(noAdsImage->sprite->name(), "banner");

  // A second manager takes its whole game object down with it, which is why the Ref turns false,
  // and the first one stays the instance.
  Ref<GameObject> second(GameObject::Create("second"));
  second->AddComponent<UIManager>();
  world.Step();
  EXPECT_FALSE(second);
  EXPECT_EQ(UIManager::instance.get(), ui);
}

namespace {
// Stores the switch as 0 before the scene exists, since the manager applies it to the haptics
// during creation.
struct VibrationOffTest : ScreenTest {
  void BeforeCreation() override { engine::PlayerPrefs::SetInt("VibrationOn", 0); }
};
}  // namespace

TEST_F(VibrationOffTest, HapticsFollowTheSavedSwitch) { EXPECT_FALSE(platform::Haptics().HapticsActive()); }

TEST_F(ScreenTest, EachTransitionTurnsOneScreenOffAndTheNextOnWithItsSideEffects) {
  // One row per transition. The counts are exact increases, so 0 means that the transition must
  // stay silent or still, not that it goes unchecked.
  struct Case {
    const char* name;
    void (UIManager::*op)();
    GameObject* off;
    GameObject* on;
    int sounds, pulses;
    std::vector<std::string> screens;  // show-screen design events
  };
  // Built inside the test body because the rows hold the canvases that SetUp created. For example,
  // StartToShopCanvas must turn start off and shop on, play one button sound, give one pulse and
  // log one event each for "SkinShop", "BlockShop" and "ColorsShop".
  const Case cases[] = {
      {"StartToGameCanvas", &UIManager::StartToGameCanvas, start, game, 0, 0, {}},
      {"GameToEndCanvas", &UIManager::GameToEndCanvas, game, end, 0, 0, {}},
      {"GameToReviveCanvas", &UIManager::GameToReviveCanvas, game, revive, 0, 0, {}},
      {"ReviveToEndCanvas", &UIManager::ReviveToEndCanvas, revive, end, 1, 0, {}},
      {"ReviveToGameCanvas", &UIManager::ReviveToGameCanvas, revive, game, 0, 0, {}},
      {"EndToSkinUnlockCanvas", &UIManager::EndToSkinUnlockCanvas, end, skin, 0, 0, {}},
      {"EndToBonusCanvas", &UIManager::EndToBonusCanvas, end, preBonus, 0, 0,
       {"StartBonus", "Bonus1V1"}},
      {"EndToChestCanvas", &UIManager::EndToChestCanvas, end, chest, 0, 0, {}},
      {"EndCanvasToEventCanvas", &UIManager::EndCanvasToEventCanvas, end, event, 0, 0, {}},
      {"SkinUnlockCanvasToEventCanvas", &UIManager::SkinUnlockCanvasToEventCanvas, skin,
       event, 0, 0, {}},
      {"BonusToSkinCanvas", &UIManager::BonusToSkinCanvas, preBonus, skin, 1, 0, {}},
      {"ChestToLoadingCanvas", &UIManager::ChestToLoadingCanvas, chest, loading, 0, 0, {}},
      {"SkinToLoadingCanvas", &UIManager::SkinToLoadingCanvas, skin, loading, 0, 0, {}},
      {"EndToLoadingCanvas", &UIManager::EndToLoadingCanvas, end, loading, 0, 0, {}},
      {"StartToShopCanvas", &UIManager::StartToShopCanvas, start, shop, 1, 1,
       {"SkinShop", "BlockShop", "ColorsShop"}},
      {"ShopToStartCanvas", &UIManager::ShopToStartCanvas, shop, start, 1, 1, {}},
      {"StartToNoAdsCanvas", &UIManager::StartToNoAdsCanvas, start, noAds, 0, 1, {}},
      {"NoAdsToStartCanvas", &UIManager::NoAdsToStartCanvas, noAds, start, 0, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Puts both screens into the opposite of the expected result, so a row does not depend on the
    // one before it. The source has to be on, because some transitions do nothing when it is off.
    c.off->SetActive(true);
    c.on->SetActive(false);
    const int sounds = Sounds(), pulses = Pulses();
    std::vector<int> screens;
    // Each screen name gets its own baseline, kept at the same index as its name for the
    // comparison below.
    for (auto& s : c.screens) screens.push_back(ShowScreen(s));
    std::invoke(c.op, *ui);
    EXPECT_FALSE(c.off->activeSelf());
    EXPECT_TRUE(c.on->activeSelf());
    EXPECT_EQ(Sounds() - sounds, c.sounds);
    EXPECT_EQ(Pulses() - pulses, c.pulses);
    for (size_t i = 0; i < c.screens.size(); ++i) EXPECT_EQ(ShowScreen(c.screens[i]) - screens[i], 1) << c.screens[i];
    // The source is off already, so this leaves both of the row's screens off.
    c.on->SetActive(false);
  }
}

TEST_F(ScreenTest, TheShopsPromoAndItsReturnEventFollowTheScreens) {
  int shopToStart = 0;
  // The handler captures a local by reference while the event is static, so it has to be removed
  // before the test returns. The other tests that add handlers follow the same rule.
  auto token = UIManager::ShopTostart.Add([&] { ++shopToStart; });
  ui->StartToShopCanvas();
  EXPECT_FALSE(promo->activeSelf());
  ui->ShopToStartCanvas();
  // Closing the shop brings the widget back and raises the event once. The no-ads screen and the
  // weekly panel below hide and restore the widget in the same way.
  EXPECT_TRUE(promo->activeSelf());
  EXPECT_EQ(shopToStart, 1);
  ui->StartToNoAdsCanvas();
  EXPECT_FALSE(promo->activeSelf());
  ui->NoAdsToStartCanvas();
  EXPECT_TRUE(promo->activeSelf());
  ui->WeeklyGiftToggle(true);
  EXPECT_TRUE(weekly->activeSelf());
  EXPECT_FALSE(promo->activeSelf());
  ui->WeeklyGiftToggle(false);
  EXPECT_FALSE(weekly->activeSelf());
  EXPECT_TRUE(promo->activeSelf());
  UIManager::ShopTostart.Remove(token);
}

TEST_F(ScreenTest, StartingTheRaceClearsTheMenuScreensOneFrameLater) {
  // The flags tell which of the two variant-dependent screens are destroyed at race start. The
  // start, promo, settings and shop screens go in every row.
  struct Case {
    int newUi, ticketAb;
    bool bottomGone, noAdsGone;
  };
  // The bottom panel goes only with NewUi_AB 2, and the no-ads screen stays only with TicketAB 4.
  // So {2, 4} expects the panel destroyed and the no-ads screen kept.
  for (const Case& c : {Case{0, 0, false, true}, Case{2, 3, true, true}, Case{2, 4, true, false}}) {
    SCOPED_TRACE("NewUi_AB " + std::to_string(c.newUi) + ", TicketAB " + std::to_string(c.ticketAb));
    // Both variants are set before the transition, since NewUi_AB already decides whether
    // StartToGameCanvas turns the bottom panel off.
    Ab("NewUi_AB", c.newUi);
    Ab("TicketAB", c.ticketAb);
    Kvh::Save::SaveSystem::SetSnowRace(1);
    ui->StartToGameCanvas();
    EXPECT_TRUE(ui->isSnow);
    EXPECT_EQ(bottom->activeSelf(), c.newUi != 2);
    EXPECT_TRUE(game->activeSelf());
    // Taken while the objects still exist. After the destruction a Ref reads false, while the
    // fixture's raw pointers would dangle.
    Ref<GameObject> refs[] = {start, promo, bottom, settings, shop, noAds};
    Kvh::Core::GameManager::Playable();
    EXPECT_TRUE(ui->gameStart);
    for (auto& r : refs) EXPECT_TRUE(r);  // not yet
    // The screens outlive the Playable call itself, as the loop above checks. Two frames give the
    // postponed clearing time to finish.
    world.Step();
    world.Step();
    EXPECT_FALSE(refs[0]);
    EXPECT_FALSE(refs[1]);
    EXPECT_EQ(!refs[2], c.bottomGone);
    EXPECT_FALSE(refs[3]);
    EXPECT_FALSE(refs[4]);
    EXPECT_EQ(!refs[5], c.noAdsGone);

    // The gone screens are skipped by every later call.
    ui->SettingsCanvasToggle(true);
    ui->SettingsCanvasToggle(false);
    ui->StartToShopCanvas();
    ui->ShopToStartCanvas();
    ui->NoAdsToggle(true);
    ui->NoAdsToggle(false);
    ui->StartToNoAdsCanvas();
    ui->TogglePromoObject(true);
    // With NewUi_AB 2 a settings close is delayed, so these frames let any such wait run out while
    // the canvas is already gone.
    world.Step(40);
    EXPECT_FALSE(ui->settingsCanvas);

    // The screens of this scene are destroyed, so the next row needs a new one. SetUp also
    // refreshes the fixture's raw pointers. The calls stay paired with the SetUp and TearDown that
    // GoogleTest makes around the test.
    TearDown();
    world.Restart();
    SetUp();
  }
}

TEST_F(ScreenTest, LevelEndScreensOpenOnceAndTellTheChestPanel) {
  auto* chestPanel = GameObject::Create("ChestClaim")->AddComponent<ChestClaimCanvas>();
  // Turned off before the manager is called, so the status checks also show that a hidden panel
  // still gets told.
  chestPanel->gameObject()->SetActive(false);
  // Ready and not yet claimed is the combination that gives status 1. Both flags are static, so
  // they are put back at the end of the test.
  ChestClaimCanvas::readyForClaim = true;
  ChestClaimCanvas::claimed = false;
  game->SetActive(true);
  ui->GameToEndCanvas();
  EXPECT_TRUE(end->activeSelf());
  EXPECT_EQ(chestPanel->lastStatus, 1);
  EXPECT_EQ(ChestClaimCanvas::caller, "end");

  // A second level-end call finds the game canvas off and does nothing.
  end->SetActive(false);
  ui->GameToEndCanvas();
  EXPECT_FALSE(end->activeSelf());
  // Nor does the revive screen close onto the end screen unless it is open.
  const int sounds = Sounds();
  ui->ReviveToEndCanvas();
  EXPECT_FALSE(end->activeSelf());
  EXPECT_EQ(Sounds(), sounds);

  // Claimed already: the panel is told to stay hidden.
  ChestClaimCanvas::claimed = true;
  // Seeded with 0, so a 1 afterwards would mean that a claimed chest had been offered again.
  chestPanel->lastStatus = 0;
  game->SetActive(true);
  ui->GameToEndCanvas();
  EXPECT_EQ(chestPanel->lastStatus, 0);  // -1 keeps the last state
  ChestClaimCanvas::readyForClaim = ChestClaimCanvas::claimed = false;
}

TEST_F(ScreenTest, TheReviveScreenInASnowRaceAndTheStandingsRequests) {
  int snow = 0;
  // Raised when the revive screen opens, but only in a snow race: the first opening leaves the
  // count at 0 and the second brings it to 1.
  auto token = UIManager::SnowRevive.Add([&] { ++snow; });
  game->SetActive(true);
  ui->GameToReviveCanvas();
  EXPECT_EQ(snow, 0);
  Kvh::Save::SaveSystem::SetSnowRace(1);
  // Returns to the game canvas first, so that the second opening starts from the same state as the
  // first.
  ui->ReviveToGameCanvas();
  ui->GameToReviveCanvas();
  EXPECT_EQ(snow, 1);
  UIManager::SnowRevive.Remove(token);

  EXPECT_FALSE(ui->openStandings);
  // An eliminated player and the revive screen are two separate sources of the same request. The
  // flag is cleared between them so that each has to set it by itself.
  Kvh::Entity::Destroyers::PlayerCharacterDestroyer::OnPlayerEliminated();
  EXPECT_TRUE(ui->openStandings);
  ui->openStandings = false;
  ReviveCanvas::OpenStandings();
  EXPECT_TRUE(ui->openStandings);
  ui->openStandings = false;
  ui->SetEnabled(false);  // subscribed only while enabled
  ReviveCanvas::OpenStandings();
  Kvh::Entity::Destroyers::PlayerCharacterDestroyer::OnPlayerEliminated();
  EXPECT_FALSE(ui->openStandings);
}

TEST_F(ScreenTest, SettingsCloseAtOnceOrAfterTheirAnimationInRealTime) {
  // Records every callback in order, so the checks catch a missing, repeated or early one as well
  // as a wrong value.
  std::vector<bool> told;
  auto token = UIManager::OnSettingsActivate.Add([&](bool open) { told.push_back(open); });
  const int sounds = Sounds(), pulses = Pulses();
  ui->SettingsCanvasToggle(true);
  EXPECT_TRUE(settings->activeSelf());
  EXPECT_FALSE(promo->activeSelf());
  EXPECT_EQ(told, std::vector<bool>{true});
  // NewUi_AB has not been set yet, so the close finishes inside the call and no frame is stepped
  // before the checks.
  ui->SettingsCanvasToggle(false);
  EXPECT_FALSE(settings->activeSelf());
  EXPECT_TRUE(promo->activeSelf());
  EXPECT_EQ(told, (std::vector<bool>{true, false}));
  // One sound and one pulse for opening, and the same again for closing.
  EXPECT_EQ(Sounds() - sounds, 2);
  EXPECT_EQ(Pulses() - pulses, 2);

  // The new interface animates the close; the game may be paused meanwhile.
  Ab("NewUi_AB", 2);
  told.clear();
  // At time scale 0 a wait in game time would never end, so the close can finish only if it is
  // timed in real time.
  engine::Time::SetTimeScale(0.f);
  ui->SettingsCanvasToggle(true);
  // Gives the animator a frame in "Open", the only state the close transition leaves from.
  world.Step();
  ui->SettingsCanvasToggle(false);
  world.Step();
  // The layer may still be blending on this frame, in which case "Closing" is the next state and
  // not yet the current one.
  EXPECT_TRUE(settingsAnim->GetCurrentAnimatorStateInfo(0).IsName("Closing") ||
              settingsAnim->GetNextAnimatorStateInfo(0).IsName("Closing"));
  // The canvas is still up after 0.4 s and gone after another 0.1 s, so the wait is about half a
  // second. The false callback comes when the canvas goes off, not when the close is asked for.
  world.StepSeconds(0.4f);
  EXPECT_TRUE(settings->activeSelf());
  EXPECT_EQ(told, std::vector<bool>{true});
  world.StepSeconds(0.1f);
  EXPECT_FALSE(settings->activeSelf());
  EXPECT_EQ(told, (std::vector<bool>{true, false}));

  // Reopened while the close waits: it stays open.
  told.clear();
  ui->SettingsCanvasToggle(true);
  ui->SettingsCanvasToggle(false);
  // 0.2 s lies inside the wait, so the reopening has a pending close to cancel. The full second
  // that follows runs well past the moment it would have fired, and the record holds no false.
  world.StepSeconds(0.2f);
  ui->SettingsCanvasToggle(true);
  world.StepSeconds(1.f);
  EXPECT_TRUE(settings->activeSelf());
  EXPECT_EQ(told, (std::vector<bool>{true, true}));
  UIManager::OnSettingsActivate.Remove(token);
}

TEST_F(ScreenTest, ThePromoWidgetHidesForChineseForNoAdsAndIsLeftAloneInATicketRace) {
  // The two shown flags are the widget's state after asking for true and then for false, starting
  // from the initial state.
  struct Case {
    const char* what;
    const char* locale;
    bool noAds, raced;
    int ticketAb;
    bool initially, shownAfterTrue, shownAfterFalse;
  };
  // In the zh-CN row the widget starts on and a call with true turns it off. In the last row it
  // starts on and stays on through both calls, so even false has no effect.
  const Case cases[] = {
      {"plain", "en", false, false, 0, true, true, false},
      {"zh-CN never shows it", "zh-CN", false, false, 0, true, false, false},
      {"no-ads owners never see it", "en", true, false, 0, true, false, false},
      {"in a race with TicketAB 3 it follows", "en", false, true, 3, false, true, false},
      {"in a race with TicketAB 4 it is left alone", "en", false, true, 4, true, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A locale has to be known before it can be selected by its code, so both are added ahead of
    // the choice.
    engine::Localization::AddLocale({"en", "English (en)"});
    engine::Localization::AddLocale({"zh-CN", "Chinese (Simplified) (zh-CN)"});
    engine::Localization::SetSelectedLocale(c.locale);
    engine::Settings::Set("platform.publisher.noAds", c.noAds);
    Ab("TicketAB", c.ticketAb);
    if (c.raced) ui->gameStart = true;  // as at race start, before the widget is destroyed
    promo->SetActive(c.initially);
    ui->TogglePromoObject(true);
    EXPECT_EQ(promo->activeSelf(), c.shownAfterTrue);
    ui->TogglePromoObject(false);
    EXPECT_EQ(promo->activeSelf(), c.shownAfterFalse);
    // All rows share one manager, so the race flag must not leak into the next row.
    ui->gameStart = false;
  }
  ui->promoObject = nullptr;
  ui->TogglePromoObject(true);  // no widget in the scene: nothing to do
}

TEST_F(ScreenTest, ClosingTheNoAdsScreenBringsBackTheTicketAndTapTexts) {
  // The flags give the state of the ticket text and the tap text once the no-ads screen has closed
  // again.
  struct Case {
    int ticketAb;
    bool raced, ticketShown, tapShown;
  };
  // The ticket text needs both a running race and TicketAB of at least 4 in these rows: {4, before
  // the race} and {3, in the race} keep it hidden. With 5 in the race the ticket text shows and
  // the tap text stays off.
  for (const Case& c : {Case{0, false, false, true}, Case{4, false, false, true}, Case{3, true, false, true},
                        Case{4, true, true, true}, Case{5, true, true, false}}) {
    SCOPED_TRACE("TicketAB " + std::to_string(c.ticketAb) + (c.raced ? " in the race" : " before the race"));
    Ab("TicketAB", c.ticketAb);
    ui->gameStart = c.raced;
    // Hidden again, so a ticket text shown by the previous row cannot pass for this row's result.
    ticketText->gameObject()->SetActive(false);
    const int pulses = Pulses(), sounds = Sounds();
    ui->NoAdsToggle(true);
    EXPECT_TRUE(noAds->activeSelf());
    EXPECT_FALSE(tap->activeSelf());
    ui->NoAdsToggle(false);
    EXPECT_FALSE(noAds->activeSelf());
    EXPECT_EQ(ticketText->gameObject()->activeSelf(), c.ticketShown);
    EXPECT_EQ(tap->activeSelf(), c.tapShown);
    // Opening and closing each cost one pulse and one sound.
    EXPECT_EQ(Pulses() - pulses, 2);
    EXPECT_EQ(Sounds() - sounds, 2);
    // A row can leave the tap text off, as TicketAB 5 does, so it is switched back on here.
    tap->SetActive(true);
  }
  // Waiting ticket buttons are told to stop only in a ticket variant.
  int unsub = 0;
  auto token = UIManager::TicketUnsub.Add([&] { ++unsub; });
  // The event is silent at 3 and raised at 4, so 3 does not count as a ticket variant here.
  Ab("TicketAB", 3);
  ui->NoAdsTicketUnsub();
  EXPECT_EQ(unsub, 0);
  Ab("TicketAB", 4);
  ui->NoAdsTicketUnsub();
  EXPECT_EQ(unsub, 1);
  UIManager::TicketUnsub.Remove(token);
}

TEST_F(ScreenTest, TheCashTextShowsTheBalance) {
  // The label is checked after an explicit UpdateCashText, and the balance appears as plain digits
  // without a separator.
  MoneyManager::SetCash(1234);
  ui->UpdateCashText();
  EXPECT_EQ(cash->text(), "1234");
}

TEST_F(ScreenTest, InDebugModeAThreeFingerTapOrUTogglesTheDeveloperCanvasDuringTheRace) {
  // Saved before the race starts, and the manager's isDebug is checked once the race is running.
  Kvh::Save::SaveSystem::SetIsDebug(true);
  // The run's settings allow the developer screen.
  engine::Settings::Set("developer.passPhrase", "Tester-0123");
  // All three touches are queued before a single step, so they arrive in the same frame. The
  // release and two more frames leave no finger down for the next gesture.
  auto threeFingers = [&] {
    for (int f = 0; f < 3; ++f) engine::Input::Enqueue(engine::InputEvent::TouchDown(f, {100.f * f, 100.f}));
    world.Step();
    for (int f = 0; f < 3; ++f) engine::Input::Enqueue(engine::InputEvent::TouchUp(f, {100.f * f, 100.f}));
    world.Step(2);
  };
  threeFingers();  // before the race: nothing
  EXPECT_FALSE(devHolder->activeSelf());

  // The same gesture that did nothing above now works, because the race is running.
  ui->StartToGameCanvas();
  StartRace();
  EXPECT_TRUE(ui->isDebug);
  threeFingers();
  EXPECT_TRUE(devHolder->activeSelf());
  // Two fingers, then a third while they stay down.
  engine::Input::Enqueue(engine::InputEvent::TouchDown(0, {0, 0}));
  engine::Input::Enqueue(engine::InputEvent::TouchDown(1, {50, 0}));
  world.Step();
  EXPECT_TRUE(devHolder->activeSelf());
  engine::Input::Enqueue(engine::InputEvent::TouchDown(2, {90, 0}));
  world.Step(3);  // the third finger stays down: one toggle
  EXPECT_FALSE(devHolder->activeSelf());
  for (int f = 0; f < 3; ++f) engine::Input::Enqueue(engine::InputEvent::TouchUp(f, {0, 0}));
  world.Step(2);

  // The key goes down for one frame and up in the next, which turns the canvas from off to on.
  engine::Input::Enqueue(engine::InputEvent::KeyDown(engine::KeyCode::U));
  world.Step();
  engine::Input::Enqueue(engine::InputEvent::KeyUp(engine::KeyCode::U));
  world.Step();
  EXPECT_TRUE(devHolder->activeSelf());
}

TEST_F(ScreenTest, OutsideDebugModeTheDeveloperCanvasStaysShut) {
  ui->StartToGameCanvas();
  // The race runs, but debug mode was not saved, so pressing U leaves the holder off.
  StartRace();
  EXPECT_FALSE(ui->isDebug);
  engine::Input::Enqueue(engine::InputEvent::KeyDown(engine::KeyCode::U));
  world.Step(2);
  EXPECT_FALSE(devHolder->activeSelf());
}
