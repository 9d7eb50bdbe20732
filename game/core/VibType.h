#pragma once

// The haptic pulses the game asks for.
enum class VibType { Light = 0, Medium = 1, Heavy = 2, Selection = 3, Vibrate = 4, UI = 5 };
