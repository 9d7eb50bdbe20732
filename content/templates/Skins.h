#pragma once
#include <string>

namespace content::templates {

// Template key of character skin `index`'s model.
std::string CharacterSkinKey(int index);
// The player's hand trail, put on both hands of its skin.
inline constexpr const char* kPlayerHandTrail = "PlayerHandTrail";
// Character skins 0 to kCharacterSkinCount - 1 exist.
inline constexpr int kCharacterSkinCount = 12;

// Registers the character skin models and the hand trail.
void RegisterSkinTemplates();

}  // namespace content::templates
