/*
 * Picks the text's colour once, in Awake; a later change of NewUIActive does not recolour it.
 */
#include "game/ui/ABColorSwitcher.h"

#include "engine/ui/Text.h"
#include "game/monetization/framework/ABController.h"

void ABColorSwitcher::Awake() {
  textMeshProUGUI = GetComponent<engine::Text>();
  if (textMeshProUGUI) textMeshProUGUI->color = ABController::NewUIActive ? newColor : mainColor;
}
