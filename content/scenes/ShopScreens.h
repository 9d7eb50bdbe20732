#pragma once

namespace engine {
class Transform;
}  // namespace engine
class UIManager;

namespace content::scenes {

inline constexpr const char* kPurchasableButtonTemplate = "UI/PurchasableButton";

// The start screen's shop and no-ads screens with their entries, and the
// speed upgrade button: added before the ticket screens, which open the
// no-ads screen.
void AddShopScreens(UIManager& ui, engine::Transform* screensRoot, engine::Transform* startCanvas);

}  // namespace content::scenes
