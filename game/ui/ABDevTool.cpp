/*
 * Passes the button's click to ABController::ToggleUIAB; without a button nothing is subscribed.
 */
#include "game/ui/ABDevTool.h"

#include "engine/ui/Button.h"
#include "game/monetization/framework/ABController.h"

void ABDevTool::Awake() {
  if (uiABSwitchButton) uiABSwitchButton->onClick.Add(this, [] { ABController::ToggleUIAB(); });
}
