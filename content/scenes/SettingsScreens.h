#pragma once

namespace engine {
class GameObject;
}
class UIManager;

namespace content::scenes {

// The settings screen's switches (sound, vibration, consent, privacy,
// restore, render tier, the hidden pass-phrase field, the name field) on
// the switcher's settings canvas, and the hidden developer screen under its
// game canvas.
void AddSettingsControls(UIManager& ui);

// The castle map's two interface looks, switched by the interface group,
// on the map's canvas (null: nothing is added).
void AddCastleMapUiSwitch(engine::GameObject* mapCanvas);

}  // namespace content::scenes
