#pragma once
#include <string>

namespace content {

// Registers every scene and object template of the game.
void RegisterAll();
// The folder that holds resources/ (data assets).
std::string ContentDir();

}  // namespace content
