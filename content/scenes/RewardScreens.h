#pragma once

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace content::scenes {

inline constexpr const char* kKeyTemplate = "Level/Key";

// The key that floats over the track.
void RegisterKeyTemplate();

// The revive screen's controls: the revive button with its countdown fill
// and the late no-thanks.
void FillReviveScreen(engine::GameObject* reviveCanvas);
// The pre-bonus offer: bonus level, duel, no thanks.
engine::GameObject* AddPreBonusScreen(engine::Transform* screensRoot);
// The chest room: nine chests, three keys, extra keys, no thanks, continue.
engine::GameObject* AddChestRoom(engine::Transform* screensRoot);
// The timed chest's countdown and claim panel over every screen; the
// countdown keeps off the end screen.
void AddTimedChest(engine::Transform* screensRoot, engine::GameObject* endCanvas);
// The gift pop-up on the start screen, hidden until the level end shows it.
void AddGiftPopup(engine::Transform* startCanvas);
// The weekly gift check and its panel on the start screen.
engine::GameObject* AddWeeklyGift(engine::Transform* startCanvas);
// The in-race key counter.
void AddKeyPanel(engine::Transform* gameCanvas);
// The level's key placer.
void AddKeyHandler();

}  // namespace content::scenes
