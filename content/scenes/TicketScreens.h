#pragma once

namespace engine {
class Transform;
}  // namespace engine
class UIManager;

namespace content::scenes {

inline constexpr const char* kTicketSpendAnimation = "UI/TicketSpendAnimation";
inline constexpr const char* kTicketGainAnimation = "UI/TicketGainAnimation";

// The ticket animations' templates.
void RegisterTicketTemplates();

// A level's tickets: the ticket canvas with the race's ticket count, the
// counter on the start screen and the not-enough panels.
void AddTicketScreens(UIManager& ui, engine::Transform* screensRoot, engine::Transform* startCanvas);

}  // namespace content::scenes
