#pragma once

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
class EndStageCastleActivator;

namespace content::scenes {

inline constexpr int kCarouselSteps = 10;
inline constexpr int kCastleCapsules = 2;

// The castle reward canvas, the castle-map fill offer and the castle coin
// label over a level's screens; the carousel button and panel on the start
// screen.
void AddCastleRewardScreens(engine::Transform* screensRoot, engine::GameObject* startCanvas);

// What sits on every castle besides its pieces: the reward-block spawner,
// the block disabler and the castle-map fill trigger.
void AddCastleCompanions(engine::GameObject* castleRoot, EndStageCastleActivator* castle);

// What sits in a castle area: the double-tap detector and the coin
// converter area.
void AddCastleAreaCompanions(engine::Transform* areaRoot);

// The castle map's reward capsules, one per world, with their pipes.
void AddCastleMapCapsules(engine::Transform* mapRoot);

}  // namespace content::scenes
