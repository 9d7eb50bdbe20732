#pragma once
#include <string>

namespace Kvh::Actions::Movement {

// A speed as the speed labels show it: the shortest text that reads back as
// the same float, locale-free ("0.2", "0.125", "1").
std::string SpeedLabel(float value);

}  // namespace Kvh::Actions::Movement
