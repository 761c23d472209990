/*
 * Loads the upgrade price lists from JSON and works out what a given purchase costs. LoadFile
 * reads the text and passes it to Parse, which runs ReadPrices once per upgrade kind and yields
 * lists only if all three pass. GetUpgradePrice then answers from a loaded list, or extends it by
 * a fixed step past its end.
 */
#include "game/content/UpgradePrices.h"

#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/base/AssetsFolder.h"
#include "engine/base/ContentJson.h"
#include "engine/base/Log.h"

namespace game {
namespace {

using nlohmann::json;

// A number written as 3.0 is stored as floating point and fails the integer test. The comparison
// is made in 64 bits so that a value too large for int is refused before get<int>() could cut it
// down.
bool IsPositiveInt(const json& node) {
    return node.is_number_integer() && node.get<std::int64_t>() > 0 &&
           node.get<std::int64_t>() <= std::numeric_limits<int>::max();
}

// Returns the reason the kind's list is unusable, or an empty string.
std::string ReadPrices(const json& root, const char* kind, UpgradePrices& prices) {
    const std::string name = kind;
    if (!root.contains(kind) || !root[kind].is_object()) return name + " has no price list";
    const json& node = root[kind];
    if (!node.contains("upgradePriceList") || !node["upgradePriceList"].is_array())
        return name + ": upgradePriceList must be a list of prices";
    if (node["upgradePriceList"].empty()) return name + ": upgradePriceList has no entries";
    for (const json& price : node["upgradePriceList"]) {
        if (!IsPositiveInt(price)) return name + ": every price must be a positive integer";
        const int value = price.get<int>();
        // Equal neighbours are fine: 10, 10, 20 passes, while 10, 9 is refused at the 9. Entries
        // before the bad one stay in prices, so the caller must discard it on failure.
        if (!prices.upgradePriceList.empty() && value < prices.upgradePriceList.back())
            return name + ": prices must not fall from one purchase to the next";
        prices.upgradePriceList.push_back(value);
    }
    const auto step = node.find("afterArrayPriceIncrease");
    if (step == node.end() || !step->is_number_integer() || step->get<std::int64_t>() < 0 ||
        step->get<std::int64_t>() > std::numeric_limits<int>::max())
        return name + ": afterArrayPriceIncrease must be an integer of at least 0";
    prices.afterArrayPriceIncrease = step->get<int>();
    return {};
}

}  // namespace

int UpgradePrices::GetUpgradePrice(int index) const {
    if (upgradePriceList.empty()) return std::numeric_limits<int>::max();
    const auto count = static_cast<std::int64_t>(upgradePriceList.size());
    // count is signed, so a negative index compares as less than it and gets the first price.
    if (index < count) return upgradePriceList[static_cast<size_t>(index < 0 ? 0 : index)];
    // With prices 10, 20 and a step of 5, index 2 costs 20 + (2 - 2 + 1) * 5 = 25 and index 3
    // costs 30. The 64-bit product of two int-sized factors cannot overflow.
    const std::int64_t price =
        upgradePriceList.back() + (static_cast<std::int64_t>(index) - count + 1) * afterArrayPriceIncrease;
    return price > std::numeric_limits<int>::max() ? std::numeric_limits<int>::max()
                                                   : static_cast<int>(price);
}

std::filesystem::path UpgradePriceLists::DefaultPath() {
    return engine::AssetsFolder::File("upgrade_prices.json");
}

std::optional<UpgradePriceLists> UpgradePriceLists::LoadFile(const std::filesystem::path& file) {
    const auto text = engine::ContentJson::ReadFile(file);
    if (!text) return std::nullopt;
    return Parse(*text, file.string());
}

std::optional<UpgradePriceLists> UpgradePriceLists::Parse(std::string_view text,
                                                          const std::string& sourceName) {
    const json root = engine::ContentJson::Parse(text, sourceName);
    if (root.is_discarded() || !root.is_object()) {
        engine::Log::Error("{}: expected an object with timer, size and speed price lists", sourceName);
        return std::nullopt;
    }
    UpgradePriceLists lists;
    bool usable = true;
    // The pairs point into lists, so ReadPrices fills it directly. A bad kind does not end the
    // loop, so one load reports a problem for each faulty kind.
    for (auto [kind, prices] : {std::pair{"timer", &lists.timer}, std::pair{"size", &lists.size},
                                std::pair{"speed", &lists.speed}}) {
        const std::string problem = ReadPrices(root, kind, *prices);
        if (!problem.empty()) {
            engine::Log::Error("{}: {}", sourceName, problem);
            usable = false;
        }
    }
    if (!usable) return std::nullopt;
    return lists;
}

}  // namespace game
