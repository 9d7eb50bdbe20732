#pragma once

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
class UIManager;

namespace content::scenes {

inline constexpr const char* kSagaStageTemplate = "UI/SagaStage";

// The saga map's stage template.
void RegisterStartScreenTemplates();

// The start screen's canvas: balance, name, key panel, level text, the start
// tap and the saga map; `startButton` is the start control the tap comes from.
void AddStartControls(engine::GameObject* startCanvas, engine::GameObject* startButton);

// The in-race screen's canvas with its key panel (added before), the
// racers' progress bar and the coin counter.
void AddGameCanvasWidgets(engine::GameObject* gameCanvas);

// The skin progress screen after a won level.
engine::GameObject* AddSkinProgressScreen(engine::Transform* screensRoot);

}  // namespace content::scenes
