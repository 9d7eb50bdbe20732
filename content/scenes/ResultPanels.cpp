/*
 * Fills the win, loss and reward-win panels with their buttons, texts and record rows, and stores
 * references to them in the handler that runs each panel. Buttons are bound straight to handler
 * methods, so a press goes to the handler without passing through here. The largest part is the
 * walking meter, a small physics setup far from the arena: a pivot swings a ball through five
 * trigger boxes, and each box carries the multiplier and stack height for its stretch of the walk.
 * Parts that must not show at once are created inactive and left for the handlers to reveal.
 */
#include "content/scenes/ResultPanels.h"
#include "content/scenes/ScreenParts.h"

#include <cmath>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/LevelTimeList.h"
#include "game/results/LossObjectHandler.h"
#include "game/results/MiniGame.h"
#include "game/results/MiniGameBound.h"
#include "game/results/MiniGameBoundsTriggerReceiver.h"
#include "game/results/RewardWinObjectHandler.h"
#include "game/results/SkinMover.h"
#include "game/results/UIEndRecordPanel.h"
#include "game/results/WinObjectHandler.h"

namespace content::scenes {
namespace {

// The meter hangs far below every arena, so nothing of the level touches it.
constexpr glm::vec3 kMeterPivot{0.f, -400.f, 0.f};
// The skin hangs this far below the pivot of its walk.
constexpr float kMeterRadius = 3.f;
// One stretch of the walk, copied into a MiniGameBound by BuildMiniGame. Angles are measured from
// straight down, with positive ones towards +x.
struct Section {
  float degrees;  // centre of the section along the walk
  int value;      // coin multiplier
  int blocks;     // stack height while inside
};
// Five sections across the ±23° walk: the middle pays most.
constexpr Section kSections[] = {{-18.f, 2, 1}, {-9.f, 3, 2}, {0.f, 5, 3}, {9.f, 3, 2}, {18.f, 2, 1}};
// Centres lie 9° apart and each section covers about 8°, which leaves a gap of about 1° between
// neighbours. The outermost sections end near 22°, just inside the ends of the walk.
constexpr float kSectionDegrees = 8.f;

// A row for one record, hidden from the start; its value text is empty and its badge has no sprite
// yet. The returned component is the panel's handle for filling and showing it.
UIEndRecordPanel* Record(const std::string& name, engine::Transform* parent, const std::string& title) {
  auto* g = Ui(name, parent);
  auto* row = g->AddComponent<UIEndRecordPanel>();
  row->recordText = Label("Record", g->transform(), title);
  row->valueText = Label("Value", g->transform(), "");
  row->badgeImage = Ui("Badge", g->transform())->AddComponent<engine::Image>();
  g->SetActive(false);
  return row;
}

// The walking meter: a pivot that swings the skin over five trigger
// sections; the skin carries the trigger receiver.
MiniGame* BuildMiniGame(engine::Transform* parent) {
  auto* root = engine::GameObject::Create("MiniGame", parent);
  auto* game = root->AddComponent<MiniGame>();
  auto* meter = engine::GameObject::Create("Meter", root->transform());
  // A world position, so the place of the UI parent does not shift the meter. The pivot below must
  // use the same point, or the ball would miss the sections.
  meter->transform()->SetPosition(kMeterPivot);
  // Chord of an 8° arc at radius 3: 2 * 3 * sin(4°) is about 0.42. The step between centres is
  // about 0.47, so the gap is about 0.05, narrower than the ball's 0.1 diameter; the ball can
  // touch two sections while crossing.
  const float width = 2.f * kMeterRadius * std::sin(glm::radians(kSectionDegrees * 0.5f));
  for (size_t i = 0; i < std::size(kSections); ++i) {
    const Section& s = kSections[i];
    auto* g = engine::GameObject::Create("Section" + std::to_string(i), meter->transform());
    const float a = glm::radians(s.degrees);
    // Places the centre on the circle below the pivot. At 0° this is (0, -3, 0), where the ball
    // rests; at -18° it is about (-0.93, -2.85, 0).
    g->transform()->SetLocalPosition({kMeterRadius * std::sin(a), -kMeterRadius * std::cos(a), 0.f});
    // Turning the box by the same angle lays its long side along the walk; unturned, the outer
    // boxes would stick out of the arc.
    g->transform()->SetLocalEulerAngles({0.f, 0.f, s.degrees});
    auto* box = g->AddComponent<engine::BoxCollider>();
    box->SetSize({width, 0.6f, 0.6f});
    box->SetIsTrigger(true);
    auto* bound = g->AddComponent<MiniGameBound>();
    bound->boundValue = s.value;
    bound->index = static_cast<int>(i);
    bound->additionalCollectableCount = s.blocks;
  }
  // The pivot is a sibling of the sections, not their parent, so swinging it moves the ball and
  // leaves the sections in place.
  auto* pivot = engine::GameObject::Create("Pivot", root->transform());
  pivot->transform()->SetPosition(kMeterPivot);
  auto* skin = engine::GameObject::Create("Skin", pivot->transform());
  skin->transform()->SetLocalPosition({0.f, -kMeterRadius, 0.f});
  auto* sphere = skin->AddComponent<engine::SphereCollider>();
  sphere->SetRadius(0.05f);
  sphere->SetIsTrigger(true);
  // The sections have no body of their own, so the ball brings the one that trigger contacts need.
  // Kinematic and without gravity, it follows the pivot instead of falling away.
  auto* body = skin->AddComponent<engine::Rigidbody>();
  body->SetIsKinematic(true);
  body->SetUseGravity(false);
  game->boundsTriggerReceiver = skin->AddComponent<MiniGameBoundsTriggerReceiver>();
  auto* mover = root->AddComponent<SkinMover>();
  mover->skinParent = pivot->transform();
  mover->skin = skin->transform();
  game->skinMover = mover;
  // Switched off last, once everything is wired; the meter stays idle until it is activated.
  root->SetActive(false);
  return game;
}

}  // namespace

// Both kinds of claim are built here: the meter with its own button, and the plain one, which
// starts hidden.
void FillWinPanel(WinObjectHandler* panel) {
  engine::Transform* parent = panel->transform();
  panel->miniGame = BuildMiniGame(parent);
  panel->miniGameObjButton = Control("MiniGameClaim", parent, "CLAIM", panel, &WinObjectHandler::OnGaugeButtonClick);
  panel->winCollectButton = Control("CollectX2", parent, "", panel, &WinObjectHandler::WinClaimButton);
  // Passing true includes inactive objects in the search, so the label is found even if the panel
  // is hidden while it is being filled.
  panel->winCollectText = panel->winCollectButton->GetComponentInChildren<engine::Text>(true);
  panel->winCollectButton->gameObject()->SetActive(false);
  panel->winText = Label("WinText", parent, "");
  panel->collectedText = Label("Collected", parent, "");
  // The needle gauge, for a panel without the meter.
  auto* gauge = Ui("Gauge", parent);
  // The handler keeps the needle's transform to turn it, while oldMiniGame holds the whole gauge;
  // hiding the gauge hides the needle too.
  panel->spinner = Ui("Needle", gauge->transform())->transform();
  gauge->SetActive(false);
  panel->oldMiniGame = gauge;
  panel->timePanel = Record("TimeRecord", parent, "TIME");
  panel->brickPanel = Record("BlockRecord", parent, "BLOCKS");
  // The time cups of every level, for the win panels' records.
  engine::GameObject::Create("LevelTimes", parent)->AddComponent<LevelTimeList>();
}

// Both buttons start hidden, so a loss panel offers neither until its handler activates them.
void FillLossPanel(LossObjectHandler* panel) {
  engine::Transform* parent = panel->transform();
  panel->loseCollectButton = Control("LoseCollect", parent, "", panel, &LossObjectHandler::LoseClaimButton);
  panel->loseCollectText = panel->loseCollectButton->GetComponentInChildren<engine::Text>(true);
  panel->loseSkipButton = Control("LoseSkip", parent, "SKIP LEVEL", panel, &LossObjectHandler::LoseSkipButton);
  panel->loseCollectButton->gameObject()->SetActive(false);
  panel->loseSkipButton->gameObject()->SetActive(false);
}

// Unlike on the other two panels, the buttons here are left active; just the record rows start
// hidden.
void FillRewardWinPanel(RewardWinObjectHandler* panel) {
  engine::Transform* parent = panel->transform();
  panel->collectButton = Control("CollectX3", parent, "", panel, &RewardWinObjectHandler::WinClaimButton);
  panel->winCollectText = panel->collectButton->GetComponentInChildren<engine::Text>(true);
  panel->playAgainButton = Control("PlayAgain", parent, "PLAY AGAIN", panel, &RewardWinObjectHandler::WinPlayAgainButton);
  panel->timePanel = Record("TimeRecord", parent, "TIME");
  panel->brickPanel = Record("BlockRecord", parent, "BLOCKS");
}

}  // namespace content::scenes
