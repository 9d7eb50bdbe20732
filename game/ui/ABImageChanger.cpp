/*
 * Chooses the sprite once, in Awake; an object without an Image is skipped.
 */
#include "game/ui/ABImageChanger.h"

#include "engine/ui/Image.h"
#include "game/monetization/framework/ABController.h"

void ABImageChanger::Awake() {
  if (auto* image = GetComponent<engine::Image>()) image->sprite = ABController::NewUIActive ? newSprite : oldSprite;
}
