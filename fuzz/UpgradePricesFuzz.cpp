/*
 * Parses arbitrary bytes as upgrade price lists and checks that accepted lists give positive
 * prices that never drop as the index grows.
 */
#include <limits>

#include "FuzzSupport.h"
#include "game/content/UpgradePrices.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Quiet();
    const auto lists = game::UpgradePriceLists::Parse(fuzz::Text(data, size), "upgrade_prices.json");
    if (!lists) return 0;
    for (const game::UpgradePrices* prices : {&lists->timer, &lists->size, &lists->speed}) {
        // Prices never fall and never wrap, however many purchases.
        int previous = 0;
        // Must stay ascending, since each price is compared with the one before; the largest int
        // exposes overflow.
        for (const int index : {0, 1, 4, 99, 100000, std::numeric_limits<int>::max()}) {
            const int price = prices->GetUpgradePrice(index);
            fuzz::Require(price > 0 && price >= previous);
            previous = price;
        }
    }
    return 0;
}
