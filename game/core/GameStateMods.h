#pragma once

// The game state held by the game manager.
enum class GameStateMods { Menu = 0, InGame = 1, EndGame = 2 };
