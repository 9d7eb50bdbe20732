/*
 * Builds a level's ticket interface and registers the two flying ticket images as templates, which
 * the ticket canvas holds by key. The in-race count is one object shared by the ticket canvas and
 * the pop-up panel, with its text also stored in the UIManager. The start screen gets a separate
 * counter of its own.
 */
#include "content/scenes/TicketScreens.h"

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/UIManager.h"
#include "game/ui/TicketCanvas.h"
#include "game/ui/TicketCash.h"
#include "game/ui/TicketPopUpPanel.h"

namespace content::scenes {
namespace {

// How long a ticket image flies before it goes.
constexpr float kTicketAnimationSeconds = 1.f;

engine::GameObject* TicketImage(const char* name, engine::Transform* parent) {
  auto* g = engine::GameObject::Create(name, parent);
  g->AddComponent<engine::RectTransform>();
  g->AddComponent<engine::Image>();
  // The delayed destroy only schedules removal, so the returned object is still usable but must
  // not be kept beyond its one second. Nothing else here has to remove it.
  engine::Destroy(g, kTicketAnimationSeconds);
  return g;
}

engine::GameObject* Panel(const char* name, engine::Transform* parent) {
  auto* g = engine::GameObject::Create(name, parent);
  g->AddComponent<engine::RectTransform>();
  g->AddComponent<engine::Image>();
  // Starts hidden; the pop-up logic receives the pointer.
  g->SetActive(false);
  return g;
}

}  // namespace

void RegisterTicketTemplates() {
  engine::Template::Register(kTicketSpendAnimation,
                             [](engine::Transform* p) { return TicketImage("TicketSpend", p); });
  engine::Template::Register(kTicketGainAnimation, [](engine::Transform* p) { return TicketImage("TicketGain", p); });
}

void AddTicketScreens(UIManager& ui, engine::Transform* screensRoot, engine::Transform* startCanvas) {
  auto* canvasObject = engine::GameObject::Create("TicketCanvas", screensRoot);
  canvasObject->AddComponent<engine::Canvas>();
  canvasObject->AddComponent<engine::RectTransform>();
  auto* canvas = canvasObject->AddComponent<TicketCanvas>();
  canvas->TicketAnimation = engine::Template(kTicketSpendAnimation);
  canvas->TicketAnimationGain = engine::Template(kTicketGainAnimation);

  // The race's ticket count, shown once the race starts in ticket mode.
  auto* inGame = engine::GameObject::Create("TicketInGameText", canvasObject->transform());
  inGame->AddComponent<engine::RectTransform>();
  auto* inGameText = inGame->AddComponent<engine::Text>();
  inGame->AddComponent<TicketCash>()->_text = inGameText;
  inGame->SetActive(false);
  canvas->ticketAmountText = inGame;
  ui.ticketInGameText = inGameText;

  // The start screen's counter.
  auto* counter = engine::GameObject::Create("TicketCash", startCanvas);
  counter->AddComponent<engine::RectTransform>();
  // The right side of an assignment is evaluated first, so the text is added before the TicketCash
  // that uses it.
  counter->AddComponent<TicketCash>()->_text = counter->AddComponent<engine::Text>();

  auto* popUp = canvasObject->AddComponent<TicketPopUpPanel>();
  popUp->TicketPopuPanel = Panel("TicketPopUpPanel", canvasObject->transform());
  popUp->Ticket2Buttons = Panel("Ticket2Buttons", canvasObject->transform());
  // Read once, at build time, so the UIManager's canvas must be set before this call to reach the
  // pop-up. When it is null the pop-up's field stays untouched.
  if (ui.noAdsCanvas) popUp->NoAdsCanvas = ui.noAdsCanvas;
  popUp->ticketInGameText = inGame;
}

}  // namespace content::scenes
