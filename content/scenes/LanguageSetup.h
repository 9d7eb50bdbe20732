#pragma once
#include <string>

namespace engine {
class GameObject;
class Text;
class Transform;
}  // namespace engine
class UIManager;

namespace content::scenes {

// Boot: the language restorer and the persistent font and text material
// preset managers with the fonts and presets of every language.
void AddLanguageManagers();

// The settings screen of a level scene, holding the language list.
void AddSettingsScreen(UIManager& ui, engine::Transform* parent);

// A screen text shown from the string table "Screens": it takes the font
// and the material preset slot of the selected language, and right-to-left
// lines are laid out in display order.
void LocalizeScreenText(engine::Text& text, const std::string& entry, int materialSlot = 0);

}  // namespace content::scenes
