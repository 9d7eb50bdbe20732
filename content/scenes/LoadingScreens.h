#pragma once

namespace engine {
class Transform;
}

namespace content::scenes {

// The boot's loading canvas, kept across the first level load, and the
// reminder scheduler, kept for the whole run. Once per run.
void AddBootLoadingScreen();

// The level's loading canvas over the screens under `uiRoot`, the screen art
// of each screen and the driver that loads it (old or new UI, as the
// interface group decides).
void AddLevelLoadingScreen(engine::Transform* uiRoot);

// The knock-out cheer with its emoji on the in-race screen.
void AddKillText(engine::Transform* gameCanvas);

}  // namespace content::scenes
