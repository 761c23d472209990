#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "game/content/ItemCatalog.h"
#include "game/content/LevelLayout.h"

namespace {

using engine::LogLevel;
using nlohmann::json;

constexpr const char* GoodKind =
    R"({"id":"cup","size":"Small","point":1,"mass":1,"centerOfMass":0.2,)"
    R"("parts":[{"shape":"box","center":[0,0.2,0],"size":[0.4,0.4,0.4],"color":"#FFAA00"}]})";
constexpr const char* BadKind =
    R"({"id":"bad","name":"Bad","size":"Small","point":1,"mass":1,"centerOfMass":0.1,)"
    R"("parts":[{"shape":"box","center":[0,0,0],"size":[1,1,1],"color":"#FFFFFF","rotation":[0,0,0]}]})";
constexpr const char* BadPlacement = R"({"kind":"cup","position":[1,2],"rotation":30})";

// One member of an entry replaced by raw JSON text (which may be no JSON at all, such as NaN).
struct BadMember {
    std::string name;
    std::string pointer;  // the member, as a JSON pointer into the entry
    std::string value;
};

void PrintTo(const BadMember& bad, std::ostream* out) {
    *out << bad.pointer << " = " << bad.value;
}

std::string WithMember(const char* entry, const BadMember& bad) {
    json parsed = json::parse(entry);
    parsed[json::json_pointer(bad.pointer)] = "@@";
    std::string text = parsed.dump();
    return text.replace(text.find("\"@@\""), 4, bad.value);
}

// Each member at a value of the wrong type, NaN (which JSON cannot hold, so the file is not JSON), a number
// beyond a double's range (JSON text, but no parsed document can hold it) and a huge number.
std::vector<BadMember> Cases(const std::vector<std::string>& pointers) {
    std::vector<BadMember> cases;
    const std::pair<const char*, const char*> values[] = {{"wrong_type", "{\"a\":1}"},
                                                          {"nan", "NaN"},
                                                          {"infinity", "1e999"},
                                                          {"huge", "1e30"},
                                                          {"huge_integer", "4294967297"}};
    for (const std::string& pointer : pointers)
        for (const auto& [what, value] : values) {
            std::string name = pointer.substr(1) + "_" + what;
            for (char& c : name)
                if (c == '/') c = '_';
            cases.push_back({name, pointer, value});
        }
    return cases;
}

std::string CaseName(const ::testing::TestParamInfo<BadMember>& info) {
    return info.param.name;
}

class BadItemKindTest : public ::testing::TestWithParam<BadMember> {
protected:
    engine::LogCapture log;
};

// The bad kind is reported and skipped and the good one still loads, even beside a number too large for a
// double; a file that is not JSON at all is refused as a whole. Nothing throws.
TEST_P(BadItemKindTest, IsReportedAndSkipped) {
    const std::string text =
        std::string(R"({"items":[)") + WithMember(BadKind, GetParam()) + "," + GoodKind + "]}";
    const auto catalog = game::ItemCatalog::Parse(text, "items.json");
    if (GetParam().value == "NaN") {
        EXPECT_FALSE(catalog.has_value());
        EXPECT_TRUE(
            log.ContainsSubstring(LogLevel::Error, "items.json: expected an object with an items list"));
        return;
    }
    ASSERT_TRUE(catalog.has_value());
    EXPECT_NE(catalog->Find("cup"), nullptr);
    EXPECT_EQ(catalog->Kinds().size(), 1u) << "the bad kind was accepted";
    EXPECT_TRUE(log.ContainsSubstring(LogLevel::Error, "kind skipped"));
}

INSTANTIATE_TEST_SUITE_P(EveryMember, BadItemKindTest,
                         ::testing::ValuesIn(Cases({"/id", "/name", "/size", "/point", "/mass",
                                                    "/centerOfMass", "/parts", "/parts/0", "/parts/0/shape",
                                                    "/parts/0/center/1", "/parts/0/size/0", "/parts/0/color",
                                                    "/parts/0/rotation/2"})),
                         CaseName);

class BadPlacementTest : public ::testing::TestWithParam<BadMember> {
protected:
    engine::LogCapture log;
};

TEST_P(BadPlacementTest, IsReportedAndSkipped) {
    const auto catalog =
        game::ItemCatalog::Parse(std::string(R"({"items":[)") + GoodKind + "]}", "items.json");
    ASSERT_TRUE(catalog.has_value());
    const std::string text =
        std::string(R"({"items":[)") + WithMember(BadPlacement, GetParam()) + "," + BadPlacement + "]}";
    const auto layout = game::LevelLayout::Parse(text, "layout_9.json", *catalog);
    if (GetParam().value == "NaN") {
        EXPECT_FALSE(layout.has_value());
        EXPECT_TRUE(
            log.ContainsSubstring(LogLevel::Error, "layout_9.json: expected an object with an items list"));
        return;
    }
    ASSERT_TRUE(layout.has_value());
    EXPECT_EQ(layout->placements.size(), 1u) << "the bad entry was placed";
    EXPECT_TRUE(log.ContainsSubstring(LogLevel::Error, "layout_9.json: "));
    EXPECT_TRUE(log.ContainsSubstring(LogLevel::Error, "entry skipped"));
}

INSTANTIATE_TEST_SUITE_P(
    EveryMember, BadPlacementTest,
    ::testing::ValuesIn(Cases({"/kind", "/position", "/position/0", "/position/1", "/rotation"})), CaseName);

// A non-string name once escaped as an uncaught exception from the loader.
TEST(BadItemKindTest, NonStringNameIsSkippedWithAnErrorLine) {
    engine::LogCapture log;
    const std::string text =
        std::string(R"({"items":[)") + WithMember(BadKind, {"", "/name", "7"}) + "," + GoodKind + "]}";
    const auto catalog = game::ItemCatalog::Parse(text, "items.json");
    ASSERT_TRUE(catalog.has_value());
    EXPECT_EQ(catalog->Find("bad"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "items.json: bad: name must be a string; kind skipped"));
}

}  // namespace
