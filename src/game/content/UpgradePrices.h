#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// The price list of one upgrade kind: the listed purchases, then a fixed step per purchase beyond the list.
struct UpgradePrices {
    int afterArrayPriceIncrease = 0;    // coins added per purchase past the end of the list, >= 0
    std::vector<int> upgradePriceList;  // price of the 1st, 2nd, ... purchase; at least one entry

    // Price of purchase number index + 1: the list entry, or past the list the last entry plus one step per
    // purchase beyond it. Saturates at the largest int instead of overflowing. A list without entries (which
    // the loader never yields) prices every upgrade out of reach rather than giving it away.
    int GetUpgradePrice(int index) const;
};

// assets/upgrade_prices.json: one price list per upgrade kind,
//   {"timer": {"upgradePriceList": [..], "afterArrayPriceIncrease": N}, "size": {..}, "speed": {..}}
// Every kind must be present with a non-empty list of positive prices that never fall and a step of at least
// 0; anything else is a content error, reported with the file name and the reason, and yields no lists.
struct UpgradePriceLists {
    UpgradePrices timer;
    UpgradePrices size;
    UpgradePrices speed;

    static std::optional<UpgradePriceLists> LoadFile(const std::filesystem::path& file);
    static std::optional<UpgradePriceLists> Parse(std::string_view text, const std::string& sourceName);
    static std::filesystem::path DefaultPath();
};

}  // namespace game
