/*
 * Checks the upgrade price lists in three ways: the price formula on its own, the shipped lists
 * against the coins the first levels yield, and the errors for unusable files. The shipped check
 * ties two kinds of content together, so changing either item points or prices can make it fail.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <limits>

#include "engine/base/Log.h"
#include "game/content/GameContent.h"
#include "game/content/UpgradePrices.h"

namespace {

using game::UpgradePriceLists;
using game::UpgradePrices;

TEST(UpgradePricesTest, PricesPastTheListRiseByOneStepPerPurchase) {
    const UpgradePrices prices{25, {50, 80, 120}};
    // The first three come straight from the list; beyond it the step of 25 is added once per
    // purchase, giving 120 + 25 = 145 and then 170.
    const int expected[] = {50, 80, 120, 145, 170};
    for (int index = 0; index < 5; ++index) EXPECT_EQ(prices.GetUpgradePrice(index), expected[index]);
    // A huge index must stop at the largest int instead of overflowing, and an empty list gives
    // that same price. The extra parentheses below keep the macro from splitting its argument at
    // the comma inside the braces.
    EXPECT_EQ(prices.GetUpgradePrice(std::numeric_limits<int>::max()), std::numeric_limits<int>::max());
    EXPECT_EQ((UpgradePrices{10, {}}.GetUpgradePrice(0)), std::numeric_limits<int>::max());
}

// Coins equal points, so what the first levels' rooms are worth is what a new player can spend.
int CoinsOfLayout(int index) {
    const auto& content = game::GameContent::Get();
    int coins = 0;
    for (const auto& placement : content.layouts[static_cast<size_t>(index)]->placements)
        coins += content.items.Find(placement.kind)->settings.Point();
    return coins;
}

// An upgrade is a real choice, not a matter of course: the first home's first two levels pay for one, not for
// one of each, and every kind's first is within reach by its third.
TEST(UpgradePricesTest, TheShippedListsRiseAndTheFirstOfEachIsAffordableWithinTheFirstHome) {
    const auto lists = UpgradePriceLists::LoadFile(UpgradePriceLists::DefaultPath());
    ASSERT_TRUE(lists);
    // The totals are cumulative and assume that every item is eaten and nothing is spent in
    // between.
    const int afterFirstLevel = CoinsOfLayout(0);
    const int afterSecondLevel = afterFirstLevel + CoinsOfLayout(1);
    const int afterThirdLevel = afterSecondLevel + CoinsOfLayout(2);
    // The cheapest first upgrade must fit two levels' coins, while all three together must exceed
    // them. Buying two of the three is left open.
    EXPECT_LE(std::min({lists->timer.GetUpgradePrice(0), lists->size.GetUpgradePrice(0),
                        lists->speed.GetUpgradePrice(0)}),
              afterSecondLevel);
    EXPECT_GT(lists->timer.GetUpgradePrice(0) + lists->size.GetUpgradePrice(0) + lists->speed.GetUpgradePrice(0),
              afterSecondLevel);
    for (const UpgradePrices* prices : {&lists->timer, &lists->size, &lists->speed}) {
        // No kind is affordable after one level, and each is by the third if bought alone.
        EXPECT_GT(prices->GetUpgradePrice(0), afterFirstLevel);
        EXPECT_LE(prices->GetUpgradePrice(0), afterThirdLevel);
        // This is stricter than the loader, which refuses falling prices: here two equal
        // neighbours among the first ten fail too.
        for (int index = 1; index < 10; ++index)
            EXPECT_GT(prices->GetUpgradePrice(index), prices->GetUpgradePrice(index - 1));
    }
}

TEST(UpgradePricesTest, UnusablePriceFilesAreContentErrorsNamingTheProblem) {
    // A list's members without their braces, so each case can wrap them and spoil one list while
    // the others stay sound.
    const std::string good = R"("upgradePriceList":[10,20],"afterArrayPriceIncrease":5)";
    const struct {
        std::string text;
        const char* reason;
    } cases[] = {
        {"[1,2]", "expected an object"},
        {"{\"timer\":{" + good + "},\"size\":{" + good + "}}", "speed has no price list"},
        {R"({"timer":{"upgradePriceList":[],"afterArrayPriceIncrease":5},"size":{)" + good + "},\"speed\":{" +
             good + "}}",
         "timer: upgradePriceList has no entries"},
        {R"({"timer":{"upgradePriceList":[30,20],"afterArrayPriceIncrease":5},"size":{)" + good +
             "},\"speed\":{" + good + "}}",
         "timer: prices must not fall"},
        {R"({"timer":{)" + good +
             R"(},"size":{"upgradePriceList":[10,0],"afterArrayPriceIncrease":5},"speed":{)" + good + "}}",
         "size: every price must be a positive integer"},
        {R"({"timer":{)" + good + "},\"size\":{" + good + R"(},"speed":{"upgradePriceList":[10]}})",
         "speed: afterArrayPriceIncrease must be"},
    };
    // The list 10, 0 both falls and holds a zero, and the expected reason is the zero, so the
    // positive check must take precedence over the order check.
    for (const auto& c : cases) {
        engine::LogCapture log;
        EXPECT_FALSE(UpgradePriceLists::Parse(c.text, "upgrade_prices.json")) << c.text;
        EXPECT_TRUE(
            log.ContainsSubstring(engine::LogLevel::Error, std::string("upgrade_prices.json: ") + c.reason))
            << c.text;
    }
}

}  // namespace
