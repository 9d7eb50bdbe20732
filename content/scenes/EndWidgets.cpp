/*
 * Adds the end screen's extra pieces to panels that already exist, finding them by path under the
 * UI root. Those panels have to be built first, and so does the snow offer, because the wheel's
 * chooser looks for it once, here. The win panel gets the wheel offer, and an alternative end
 * panel is built beside the normal one with its standings, coin animation and collect count. The
 * last two share the coin image template registered at the start. The bonus title is separate and
 * works on a panel its caller passes in.
 */
#include "content/scenes/EndWidgets.h"
#include "content/scenes/ScreenParts.h"

#include <cmath>
#include <string>

#include <glm/glm.hpp>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTrigger.h"
#include "game/results/BonusNameTypeChanger.h"
#include "game/results/CoinAnimation.h"
#include "game/results/EndCanvas.h"
#include "game/results/StandingObject.h"
#include "game/results/UIEnd.h"
#include "game/results/UIEndLevelCoinCanvas.h"
#include "game/results/UINoThanksHolder.h"
#include "game/results/UISpinAnimation.h"
#include "game/results/UITextColorAnimation.h"
#include "game/results/WheelAbActivator.h"
#include "game/results/WheelArrow.h"
#include "game/results/WheelMiniGame.h"
#include "game/ui/UICoinImage.h"

namespace content::scenes {
namespace {

constexpr const char* kCoinImage = "UI/CoinImage";
constexpr const char* kArrowAnimator = "Animators/WheelArrow";
constexpr float kWheelRadius = 90.f;
// Section borders every 45 degrees, none under the pointer at rest or at
// either end of the swing.
constexpr int kWheelSections = 8;
// Prizes of places 1, 2 and 3 on the alternative panel.
constexpr int kRowCash[] = {100, 60, 40};

// The position is a local one, an offset from the parent's origin with z at 0, and does not go
// through the anchors.
engine::RectTransform* Sized(engine::GameObject* g, glm::vec2 size, glm::vec2 at) {
  auto* rt = engine::RectTransform::Of(g);
  rt->sizeDelta = size;
  g->transform()->SetLocalPosition({at.x, at.y, 0.f});
  return rt;
}

void RegisterCoinImage() {
  // AddEndWidgets runs again with the UI of the next level scene, so a template that is already
  // there is kept. The builder captures nothing, so it does not depend on the scene that
  // registered it.
  if (engine::Template::Exists(kCoinImage)) return;
  engine::Template::Register(kCoinImage, [](engine::Transform* parent) {
    auto* g = Ui("CoinImage", parent);
    Sized(g, {24.f, 24.f}, {0.f, 0.f});
    g->AddComponent<engine::Image>();
    g->AddComponent<UICoinImage>();
    return g;
  });
}

// The swinging wheel with its section pins, the ticking pointer above it and
// the stop control, shown late.
engine::GameObject* BuildWheel(engine::Transform* parent) {
  auto* panel = Ui("DoubleWheel", parent);
  auto* wheel = panel->AddComponent<WheelMiniGame>();
  // The pins hang under the spinner and turn with it, while the pointer hangs under the panel and
  // stays put. Moving either to the other parent would stop them from passing each other.
  auto* spinner = Ui("Spinner", panel->transform());
  Sized(spinner, {2.f * kWheelRadius, 2.f * kWheelRadius}, {0.f, 0.f});
  wheel->spinner = spinner->AddComponent<engine::Image>();
  for (int i = 0; i < kWheelSections; ++i) {
    // Angles run counterclockwise from the top, which is why x takes the negative sine. Pin 0 at
    // 10 degrees lands near (-15.6, 88.6); being 8 wide, it spans about -19.6 to -11.6 across,
    // clear of the pointer's -4 to 4 at rest. The last pin, at 325 degrees, sits 35 degrees to the
    // other side.
    const float a = glm::radians(10.f + 45.f * static_cast<float>(i));
    auto* pin = Ui("Pin" + std::to_string(i), spinner->transform());
    Sized(pin, {8.f, 8.f}, {-kWheelRadius * std::sin(a), kWheelRadius * std::cos(a)});
    pin->AddComponent<engine::RectTrigger>();
  }
  auto* pointer = Ui("Arrow", panel->transform());
  Sized(pointer, {8.f, 24.f}, {0.f, kWheelRadius});
  pointer->AddComponent<engine::RectTrigger>();
  auto* arrow = pointer->AddComponent<WheelArrow>();
  arrow->_animator = pointer->AddComponent<engine::Animator>();
  arrow->_animator->SetRuntimeAnimatorController(engine::Resources::Load<engine::AnimatorController>(kArrowAnimator));
  auto* holder = Ui("StopHolder", panel->transform());
  auto* late = holder->AddComponent<UINoThanksHolder>();
  late->noThanksButton = Control("Stop", holder->transform(), "STOP", wheel, &WheelMiniGame::OnGaugeButtonClick);
  // The button is hidden and not its holder, so the component that brings it up late stays on an
  // object that is itself active.
  late->noThanksButton->gameObject()->SetActive(false);
  panel->SetActive(false);
  return panel;
}

// The offer under the win panel: the wheel, or the snow panel's theme offer
// where the snow screens placed one.
void AddWheelOffer(engine::Transform* win) {
  auto* offer = Ui("WheelOffer", win);
  auto* chooser = offer->AddComponent<WheelAbActivator>();
  chooser->doublePanel = BuildWheel(offer->transform());
  // The path starts at the win panel and is resolved once, so the snow screens must be in place
  // before this runs. Without them themePanel also points at the wheel, and either choice then
  // leads to the same panel.
  engine::Transform* theme = win->Find("SnowOffer/EndSnowPanel");
  chooser->themePanel = theme ? theme->gameObject() : chooser->doublePanel.get();
}

// The index counts from 0 and the place shown from 1: index 0 with cash 100 gives the object Row1,
// place "1" and the text "100". The amount is held twice, as text and as the number in row->cash,
// so a change to one needs the same change to the other.
StandingObject* Row(engine::Transform* parent, int index, int cash) {
  auto* g = Ui("Row" + std::to_string(index + 1), parent);
  auto* row = g->AddComponent<StandingObject>();
  row->playerName = Label("Name", g->transform(), "");
  row->playerStanding = Label("Place", g->transform(), std::to_string(index + 1));
  row->cashText = Label("Cash", g->transform(), std::to_string(cash));
  row->cash = cash;
  auto* marker = Ui("PlayerMarker", g->transform());
  marker->AddComponent<engine::Image>();
  marker->SetActive(false);
  row->playerObj = marker;
  return row;
}

// The first place's extra coins: counted down into coin images once
// collected.
UIEndLevelCoinCanvas* AddPerfectCoins(engine::Transform* parent) {
  auto* g = Ui("EndLevelCoins", parent);
  auto* coins = g->AddComponent<UIEndLevelCoinCanvas>();
  // Coins are referred to by template name, so RegisterCoinImage has to come first; AddEndWidgets
  // calls it before building anything.
  coins->coinImage = kCoinImage;
  coins->container = Ui("Container", g->transform());
  coins->particleCanvas = Ui("Particles", g->transform());
  coins->coinAmountText = Label("Amount", g->transform(), "");
  coins->perfectText = Label("Perfect", g->transform(), "PERFECT!");
  coins->collectButton = Control("Collect", g->transform(), "COLLECT", coins, &UIEndLevelCoinCanvas::CollectCoins);
  g->SetActive(false);
  return coins;
}

// The alternative end panel beside the normal one, with the coin animation
// that pays its prize.
void AddAlternativeEnd(engine::Transform* endCanvas) {
  auto* g = Ui("AlternativeEnd", endCanvas);
  auto* end = g->AddComponent<Kvh::UI::UIEnd>();
  auto* victory = Ui("VictoryBanner", g->transform());
  end->victoryBanner = victory->AddComponent<engine::CanvasGroup>();
  // Both banners start invisible through alpha 0 while their own objects stay active, so showing
  // one means raising its alpha, not calling SetActive.
  end->victoryBanner->alpha = 0.f;
  end->levelText = Label("LevelText", victory->transform(), "");
  end->levelText->gameObject()->AddComponent<UITextColorAnimation>();
  auto* fail = Ui("FailBanner", g->transform());
  end->failBanner = fail->AddComponent<engine::CanvasGroup>();
  end->failBanner->alpha = 0.f;
  end->failBannerText = Label("FailText", fail->transform(), "");
  end->failBannerText->gameObject()->AddComponent<UISpinAnimation>();
  end->rotatingSun = Ui("RotatingSun", g->transform())->AddComponent<engine::Image>();
  auto* standings = Ui("Standings", g->transform());
  // The list order is the finishing order: objects[0] to objects[2] hold places 1 to 3 with 100,
  // 60 and 40, and the hidden fourth row follows at objects[3] with 0. A row inserted here shifts
  // those indexes.
  for (int i = 0; i < 3; ++i) end->objects.emplace_back(Row(standings->transform(), i, kRowCash[i]));
  auto* fourth = Row(standings->transform(), 3, 0);
  fourth->gameObject()->SetActive(false);
  end->objects.emplace_back(fourth);
  end->cashText = Label("Cash", g->transform(), "");
  end->winCollectButton = Control("WinCollect", g->transform(), "", end, &Kvh::UI::UIEnd::WinClaimButton);
  // The caption starts blank and is kept as a reference to the button's child Text, so it can be
  // written later without another search. Passing true includes inactive children.
  end->winCollectText = end->winCollectButton->GetComponentInChildren<engine::Text>(true);
  end->winNoThanksButton = Control("WinNoThanks", g->transform(), "", end, &Kvh::UI::UIEnd::WinNoThanksButton);
  end->loseCollectButton = Control("LoseCollect", g->transform(), "", end, &Kvh::UI::UIEnd::LoseClaimButton);
  end->loseCollectText = end->loseCollectButton->GetComponentInChildren<engine::Text>(true);
  end->loseSkipButton = Control("LoseSkip", g->transform(), "SKIP LEVEL", end, &Kvh::UI::UIEnd::LoseSkipButton);
  end->loseNoThanksButton = Control("LoseNoThanks", g->transform(), "", end, &Kvh::UI::UIEnd::LoseNoThanksButton);
  // Win and loss controls share one panel, so the five start hidden until the outcome decides
  // which of them belong on screen.
  for (auto* b : {end->winCollectButton.get(), end->winNoThanksButton.get(), end->loseCollectButton.get(),
                  end->loseSkipButton.get(), end->loseNoThanksButton.get()})
    b->gameObject()->SetActive(false);
  auto* coins = Ui("CoinAnimation", g->transform());
  auto* animation = coins->AddComponent<CoinAnimation>();
  // The end panel and its coin animation refer to each other, so both components must exist before
  // the two links are set.
  animation->uiEnd = end;
  auto* target = Ui("CoinTarget", g->transform());
  Sized(target, {40.f, 40.f}, {0.f, 400.f});
  animation->target = target->transform();
  animation->standingsParent = standings->transform();
  animation->coinImage = kCoinImage;
  end->coinAnimation = animation;
  end->perfectCoins = AddPerfectCoins(g->transform());
  g->SetActive(false);
  // The panel sleeps until chosen: coins a killed run left flying are paid
  // with the next level's screens.
  CoinAnimation::SettlePending();
}

}  // namespace

void AddEndWidgets(engine::Transform* uiRoot) {
  RegisterCoinImage();
  // The coin template is registered even when there is no end canvas. Below, a missing title or
  // win panel costs just its own extras, and the alternative panel is still added.
  engine::Transform* end = uiRoot->Find("Screens/EndCanvas");
  if (!end) return;
  if (engine::Transform* title = end->Find("NormalPanel/WinTitle")) title->gameObject()->AddComponent<UISpinAnimation>();
  if (engine::Transform* title = end->Find("NormalPanel/LossTitle"))
    title->gameObject()->AddComponent<UITextColorAnimation>();
  if (engine::Transform* win = end->Find("NormalPanel/Win")) AddWheelOffer(win);
  AddAlternativeEnd(end);
}

void AddBonusTitles(engine::Transform* bonusPanel) {
  // A null panel is accepted and leaves nothing built.
  if (!bonusPanel) return;
  auto* g = Ui("BonusTitle", bonusPanel);
  auto* boss = Label("BossTitle", g->transform(), "BOSS LEVEL");
  boss->gameObject()->SetActive(false);
  auto* normal = Label("BonusTitle", g->transform(), "BONUS LEVEL");
  // Inactive while set up: the title is picked when it first shows.
  g->SetActive(false);
  auto* changer = g->AddComponent<BonusNameTypeChanger>();
  changer->bossTitle = boss->gameObject();
  changer->normalTitle = normal->gameObject();
  // Both title references are set by now, so the changer has them when this activation lets it
  // run.
  g->SetActive(true);
}

}  // namespace content::scenes
