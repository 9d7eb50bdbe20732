#pragma once

namespace Kvh::UI {

// What a reward fly animation shows.
enum class RewardType { Coin = 0, Ticket = 1, None = 2 };

}  // namespace Kvh::UI
