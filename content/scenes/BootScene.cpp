/*
 * Fills the boot scene, registered at index 0, with the game manager, sounds, languages,
 * achievements, loading screen and monetization. The registered callback runs each time the scene
 * is loaded, not once per program run, so the loading screen and the ad framework are built only
 * when no earlier one is found. The builders create bare objects, attach components in order and
 * pass the links between them by pointer, as with the interstitial shower that two other
 * components use.
 */
#include "content/scenes/BootScene.h"
#include "content/scenes/AchievementSetup.h"
#include "content/scenes/LanguageSetup.h"
#include "content/scenes/LoadingScreens.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/render/RenderPipelineAsset.h"
#include "game/core/DDOS.h"
#include "game/core/GameManager.h"
#include "game/core/PlayerData.h"
#include "game/core/SoundManager.h"
#include "game/localization/FontManagerBuiltIn.h"
#include "game/localization/NotificationHandler.h"
#include "game/monetization/framework/ABController.h"
#include "game/monetization/framework/ApplicationPauseHandler.h"
#include "game/monetization/framework/BannerShower.h"
#include "game/monetization/analytics/DailyGAEvents.h"
#include "game/monetization/analytics/DesingIAPListener.h"
#include "game/monetization/analytics/MultiplierGateListener.h"
#include "game/monetization/framework/FirstLevelInterstitialBlocker.h"
#include "game/monetization/framework/InterStitialAbChanger.h"
#include "game/monetization/framework/InterstitialCounterDisableWhileNotInGame.h"
#include "game/monetization/framework/InterstitialShower.h"
#include "game/monetization/framework/MonetizationInitializer.h"
#include "game/monetization/framework/NoAdsChecker.h"
#include "game/monetization/framework/NoTouchInterstitialRequester.h"
#include "game/monetization/framework/RemoteConfigManager.h"
#include "game/monetization/framework/RewardedShower.h"
#include "game/monetization/purchases/CharacterBundleIAPDataHolder.h"
#include "game/monetization/purchases/EconomyBundleIAPHolder.h"
#include "game/monetization/purchases/IAPInitializer.h"
#include "game/monetization/purchases/WholeBundleIAPDataHolder.h"

namespace content::scenes {
namespace {

void BuildGameManager() {
  auto* go = engine::GameObject::Create("GameManager");
  go->AddComponent<Kvh::Utility::DDOS>();
  auto* gm = go->AddComponent<Kvh::Core::GameManager>();
  // Added from tier 0 to tier 2, so an asset's index in the list is its tier. All three are loaded
  // at boot, whichever is used later.
  for (int tier = 0; tier < 3; ++tier)
    gm->adaptiveUrpAssets.push_back(
        engine::Resources::Load<engine::RenderPipelineAsset>("RenderPipelines/UrpTier" + std::to_string(tier)));
  // Shares the manager's object, so the two live and die together.
  go->AddComponent<PlayerData>();
}

std::shared_ptr<engine::AudioClip> Sfx(const std::string& name) { return engine::AudioClip::Create("Sfx/" + name, 0.5f); }

// Numbers the clips from 0: SfxSet("SnowWalk", 4) gives Sfx/SnowWalk0 to Sfx/SnowWalk3, so a
// clip's index is the number in its name. A count of 0 gives an empty list.
std::vector<std::shared_ptr<engine::AudioClip>> SfxSet(const std::string& name, int count) {
  std::vector<std::shared_ptr<engine::AudioClip>> out;
  for (int i = 0; i < count; ++i) out.push_back(Sfx(name + std::to_string(i)));
  return out;
}

void BuildSoundManager() {
  auto* go = engine::GameObject::Create("SoundManager");
  auto* source = go->AddComponent<engine::AudioSource>();
  // Keeps the source from playing by itself when the object is created.
  source->playOnAwake = false;
  auto* s = go->AddComponent<Kvh::Core::SoundManager>();
  s->hitSoundClip = Sfx("Hit");
  s->gotHitSoundClip = Sfx("GotHit");
  s->collectKeySoundClip = Sfx("CollectKey");
  s->winSoundClip = Sfx("Win");
  s->failSoundClip = Sfx("Fail");
  s->coinCollectOnMenuSoundClip = Sfx("CoinCollectMenu");
  s->coinSingleCollectOnMenuSoundClip = Sfx("CoinSingleCollectMenu");
  s->skinProgressFillingSoundClip = Sfx("SkinProgressFill");
  s->skinProgressFullSoundClip = Sfx("SkinProgressFull");
  s->chestOpeningCoinSoundClip = Sfx("ChestOpeningCoin");
  s->chestOpeningBrickSoundClip = Sfx("ChestOpeningBrick");
  s->chestOpeningSoundClip = Sfx("ChestOpening");
  s->buttonPressSoundClip = Sfx("ButtonPress");
  s->skinUnlockSoundClip = Sfx("SkinUnlock");
  s->trambolineBounceSoundClip = Sfx("TrambolineBounce");
  s->sliderSlideSoundClip = Sfx("SliderSlide");
  s->stackExplosionSoundClip = Sfx("StackExplosion");
  s->killTextSoundClip = Sfx("KillText");
  s->noWaterKillTextSoundClip = Sfx("KillTextNoWater");
  s->reviveSoundClip = Sfx("Revive");
  s->gateOpenSoundClip = Sfx("GateOpen");
  s->confettiPopSoundClip = Sfx("ConfettiPop");
  s->collectGoldbarSoundClip = Sfx("CollectGoldbar");
  s->placeGoldbarSoundClip = Sfx("PlaceGoldbar");
  s->metalSliding = Sfx("MetalSliding");
  s->fidgetPopSoundClip = Sfx("FidgetPop");
  // One clip per skin sound index 0..6.
  s->brickCollectSoundClips = SfxSet("BrickCollect", 7);
  // The collect, drop and gray sets need the same length, because a skin's sound index must be
  // valid in each of them. Another skin sound means raising all three counts.
  s->brickDropSoundClips = SfxSet("BrickDrop", 7);
  s->brickGraySoundClips = SfxSet("BrickGray", 7);
  // A set of one: the clip's name still ends in its number, Sfx/WheelTick0.
  s->wheelTick = SfxSet("WheelTick", 1);
  s->snowWalkSfx = SfxSet("SnowWalk", 4);
}

void BuildFontManager() { AddLanguageManagers(); }

// The ad framework: it starts on the publisher SDK's readiness and its
// showers never unsubscribe, so they all sit on one kept object. The
// analytics day tick rides along: it must run in every scene. The
// The store's products, on the kept monetization object. After the no-ads
// checker, so it hears the SDK's answer first.
void BuildPurchases(engine::GameObject* go) {
  namespace IAP = MorvestaFramework::Monetization::In_App_Purchases::IAP;
  auto* iap = go->AddComponent<IAP::IAPInitializer>();
  // Products of different data types share this one list, each loaded as its own type. A new
  // product has to be added here, as this is all the initializer is given.
  iap->allIAPDataHolders = {
      engine::Resources::Load<IAP::IAPDataHolderBase>("IAP/NoAds"),
      engine::Resources::Load<Purchases::CharacterBundleIAPDataHolder>("IAP/MagicianBundle"),
      engine::Resources::Load<Purchases::CharacterBundleIAPDataHolder>("IAP/BatmanBundle"),
      engine::Resources::Load<Purchases::EconomyBundleIAPHolder>("IAP/CoinPack"),
      engine::Resources::Load<Purchases::WholeBundleIAPDataHolder>("IAP/WholeBundle"),
  };
}

// first-levels blocker destroys its own object once it lets go: it gets one
// of its own.
void BuildMonetization() {
  namespace Ads = MorvestaFramework::Monetization::Ads;
  // The showers, the checker and the store all go on this one object, so destroying it would take
  // them down together.
  auto* go = engine::GameObject::Create("Monetization");
  go->AddComponent<MorvestaFramework::Monetization::Common::MonetizationInitializer>();
  go->AddComponent<MorvestaFramework::Monetization::Common::NoAdsChecker>();
  go->AddComponent<Ads::ApplicationPauseHandler>();
  // Kept in a variable because the two components below that take a shower must be given this very
  // one. It therefore has to be added before them.
  auto* interstitials = go->AddComponent<Ads::Interstitials::InterstitialShower>();
  go->AddComponent<Ads::Rewarded::RewardedShower>();
  go->AddComponent<Ads::Banner::BannerShower>();
  go->AddComponent<Ads::Interstitials::NoTouchInterstitialRequester>();
  go->AddComponent<DailyGAEvents>();
  go->AddComponent<Kvh::Entity::Ads::InterstitialCounterDisableWhileNotInGame>()->_interstitialShower = interstitials;
  go->AddComponent<ABController>();
  go->AddComponent<InterStitialAbChanger>()->interstitialShower = interstitials;
  go->AddComponent<DesingIAPListener>();
  BuildPurchases(go);

  // A later copy destroys its whole object, so the manager has one of its own.
  auto* remote = engine::GameObject::Create("RemoteConfigManager");
  remote->AddComponent<ZuvidavEzuvediridazEded::Vantorel::RemoteConfigManager>();

  // Keeps itself across scene loads: it reports the gates at each level end.
  engine::GameObject::Create("MultiplierGateListener")->AddComponent<MultiplierGateListener>();

  // Kept apart from the Monetization object, so that when the blocker destroys its own object the
  // showers and the store stay alive. For the same reason it carries a DDOS of its own.
  auto* blocker = engine::GameObject::Create("FirstLevelInterstitialBlocker");
  blocker->AddComponent<Kvh::Utility::DDOS>();
  blocker->AddComponent<Kvh::Entity::Ads::FirstLevelInterstitialBlocker>();
}

}  // namespace

void RegisterBootScene() {
  // Only registers the builder; none of these objects exist until the scene is loaded.
  engine::SceneManager::RegisterScene(0, "Boot", [](engine::Scene) {
    BuildGameManager();
    BuildSoundManager();
    BuildFontManager();
    // Needs no check here, as it returns at once when a driver already exists.
    AddAchievementUnlocker();
    // Kept from an earlier boot scene: reminders are scheduled once per load.
    if (!engine::FindObjectOfType<NotificationHandler>()) AddBootLoadingScreen();
    // Kept from an earlier boot scene: a second framework would show every ad twice.
    if (!engine::FindObjectOfType<MorvestaFramework::Monetization::Common::MonetizationInitializer>())
      BuildMonetization();
  });
}

}  // namespace content::scenes
