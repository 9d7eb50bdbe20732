#include "app/CastleRewardTaps.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Settings.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "game/core/MoneyManager.h"
#include "game/core/SaveSystem.h"
#include "game/ui/UnlockableObjectBase.h"
#include "platform/AdMediationSdk.h"
#include "platform/Platform.h"
#include "game/results/castle/CarouselContent.h"
#include "game/results/castle/CarouselRewardPanel.h"
#include "game/results/castle/CastleFillRvCanvas.h"
#include "game/results/castle/CastleRewardCanvas.h"
#include "game/results/castle/EndStageCastleActivator.h"

namespace app {
namespace {

// How long an offer is looked at before the tap.
constexpr float kLookSeconds = 0.5f;
// The slide, and the castle flight of the 250-block step with its fill.
constexpr float kCarouselWaitSeconds = 90.f;

engine::Button* ButtonUnder(const engine::Ref<engine::GameObject>& panel, const char* name) {
  if (!panel || !panel->activeInHierarchy()) return nullptr;
  auto* child = panel->transform()->Find(name);
  return child ? child->gameObject()->GetComponent<engine::Button>() : nullptr;
}

struct Offer {
  engine::Ref<CastleRewardCanvas> canvas;
  float shownAt = -1.f;
};
Offer offer;

struct FillOffer {
  engine::Ref<EndStageCastleActivator> castle;
  float shownAt = -1.f;
  bool pressed = false;
};
FillOffer fill;
// How long a fill video may take before the player gives up on it.
constexpr float kFillGiveUpSeconds = 3.f;

std::string Choice(const char* key, const char* def, const char* other) {
  std::string choice = engine::Settings::GetString(key, def);
  if (choice != def && choice != other) {
    engine::Log::Warning(std::string(key) + ": unknown choice '" + choice + "', taking " + def);
    choice = def;
  }
  return choice;
}

}  // namespace

void CastleRewardTaps::DuringRace() {
  auto* canvas = engine::FindObjectOfType<CastleRewardCanvas>();
  if (!canvas || !canvas->Offering()) return;
  const float now = engine::Time::unscaledTime();
  if (offer.canvas.get() != canvas || offer.shownAt < 0.f) offer = Offer{engine::Ref<CastleRewardCanvas>(canvas), now};
  if (now - offer.shownAt < kLookSeconds) return;
  const bool claim = Choice("autoplay.castleReward", "claim", "decline") == "claim";
  const int block = canvas->collectibleObject ? canvas->collectibleObject->index : -1;
  const int character = canvas->skinObject ? canvas->skinObject->index : -1;
  for (const auto* panel : {&canvas->RewardThemePanel, &canvas->RewardPanel}) {
    if (auto* button = ButtonUnder(*panel, claim ? "Claim" : "NoThanks")) {
      button->Click();
      break;
    }
  }
  // A decline before its button shows waits for it.
  if (canvas->Offering()) return;
  offer.shownAt = -1.f;
  engine::Log::Info(std::string("Autoplay: castle reward ") + (claim ? "claimed" : "declined") + " (block skin " +
                    std::to_string(block) + ", character " + std::to_string(character) + ")");
}

void CastleRewardTaps::InMap() {
  DuringRace();
  auto* canvas = engine::FindObjectOfType<CastleFillRvCanvas>();
  if (!canvas || !canvas->Offering()) return;
  const float now = engine::Time::unscaledTime();
  if (fill.castle.get() != canvas->castle.get()) fill = FillOffer{canvas->castle, now};
  if (now - fill.shownAt < kLookSeconds) return;
  const bool video = Choice("autoplay.castleFill", "video", "decline") == "video";
  if (video && !fill.pressed) {
    fill.pressed = true;
    if (auto* claim = ButtonUnder(canvas->Panel, "Claim")) claim->Click();
    return;
  }
  if (video && now - fill.shownAt < kLookSeconds + kFillGiveUpSeconds) return;
  if (auto* no = ButtonUnder(canvas->Panel, "NoThanks")) no->Click();
  engine::Log::Info(std::string("Autoplay: castle fill offer ") + (video ? "paid nothing, declined" : "declined"));
}

void CastleRewardTaps::BeforeRace(const StepUntil& stepUntil) {
  // A reward offered on the start screen (a castle completed before the
  // canvas first ran) is answered before the race.
  if (auto* canvas = engine::FindObjectOfType<CastleRewardCanvas>(); canvas && canvas->Offering()) {
    engine::Ref<CastleRewardCanvas> held(canvas);
    stepUntil(
        [&] {
          DuringRace();
          return !held || !held->Offering();
        },
        5.f);
  }
  if (Choice("autoplay.carousel", "claim", "skip") == "skip") return;
  // A skin or colour granted on a snow race's start screen restarts the snow
  // ball's set-up and stalls that race; the track waits for the next level.
  if (Kvh::Save::SaveSystem::SnowRace() == 1) return;
  auto* found = engine::FindObjectOfType<CarouselRewardPanel>();
  if (!found || !found->carouselButton || !found->carouselButton->activeInHierarchy()) return;
  engine::Ref<CarouselRewardPanel> panel(found);
  if (panel->panel && !panel->panel->activeSelf())
    if (auto* open = panel->carouselButton->GetComponent<engine::Button>()) open->Click();
  // The steps wake with the panel and unlock the current one a moment later.
  engine::Ref<CarouselContent> step;
  stepUntil(
      [&] {
        for (auto* c : engine::FindObjectsOfType<CarouselContent>())
          if (c->Claimable() && c->claimButton && c->claimButton->IsInteractable()) step = c;
        return static_cast<bool>(step);
      },
      2.f);
  // The race after the 250-block flight does not finish yet: that step waits
  // for the setting.
  if (step && step->contentId == 4 && !engine::Settings::GetBool("autoplay.carouselFlight", false)) step = nullptr;
  if (step) {
    const int id = step->contentId;
    const int cash = MoneyManager::GetCash();
    const int before = Kvh::Save::SaveSystem::CarouselLvl();
    // A video step waits for a video to be ready, as a player would.
    if (step->isRv) stepUntil([] { return platform::Ads().IsRewardedVideoAvailable(); }, 10.f);
    if (step && step->claimButton) step->claimButton->Click();
    // A video step pays when its video closes.
    stepUntil([] { return CarouselContent::claimPending; }, 10.f);
    const bool done = stepUntil(
        [&] {
          DuringRace();
          if (panel && panel->PopupWaiting())
            if (auto* cont = ButtonUnder(panel->popupPanel, "Continue")) cont->Click();
          return !CarouselContent::claimPending && CarouselRewardPanel::OnCorouselCastle == 0;
        },
        kCarouselWaitSeconds);
    if (!done) engine::Log::Warning("Autoplay: the carousel claim never came back to the start screen");
    const bool paid = Kvh::Save::SaveSystem::CarouselLvl() > before;
    engine::Log::Info("Autoplay: carousel step " + std::to_string(id) + (paid ? " claimed, coins +" : " paid nothing, coins +") +
                      std::to_string(MoneyManager::GetCash() - cash) + ", now at step " +
                      std::to_string(Kvh::Save::SaveSystem::CarouselLvl()));
  }
  if (panel && panel->panel && panel->panel->activeInHierarchy() && panel->closeButton) panel->closeButton->Click();
}

}  // namespace app
