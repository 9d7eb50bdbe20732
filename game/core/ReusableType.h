/*
 * Keys the queues of ObjectPooler, whose error logs print the numeric value.
 */
#pragma once

namespace Kvh::Core {

enum class ReusableType { MainCollectible = 0, BonusCollectible = 1 };

}  // namespace Kvh::Core
