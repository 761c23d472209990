#pragma once

#include <cstdint>

namespace game {

// Size class of a swallowable item; items are counted per class for the makeover room.
enum class ItemSize : std::int32_t { Small = 0, Medium = 1, Large = 2, Huge = 3 };

// What a rewarded ad is shown for, and so what its reward grants.
enum class RewardType : std::int32_t { Revive = 0, Timer = 1, Size = 2, Speed = 3 };

}  // namespace game
