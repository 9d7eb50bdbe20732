/*
 * Swaps the dot's sprite, looking up its Image when unset; played_ updates even without one.
 */
#include "game/ui/LevelGroupNumber.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

void LevelGroupNumber::SetImage(bool played) {
  if (!image) image = GetComponent<engine::Image>();
  played_ = played;
  if (image) image->sprite = played ? green : gray;
}
