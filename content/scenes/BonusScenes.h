#pragma once

namespace content::scenes {

// What the bonus scene adds to a level scene's screens: the timer on the
// in-race screen, the duel's start button, the bonus panel of the end
// screen and the duel's standings ladder.
void AddBonusSceneScreens();

}  // namespace content::scenes
