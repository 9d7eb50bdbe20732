#pragma once

namespace engine {
class Transform;
}  // namespace engine

namespace content::scenes {

// The end screen's small pieces: the titles' text effects, the wheel offer
// on the win panel (doubling wheel or, on rolling-theme levels, the theme
// offer) and the alternative end panel with its coin count. Also registers
// the flying coin image template "UI/CoinImage".
void AddEndWidgets(engine::Transform* uiRoot);

// The bonus panel's title: the boss level's or the bonus level's.
void AddBonusTitles(engine::Transform* bonusPanel);

}  // namespace content::scenes
