#include <gtest/gtest.h>

#include <string>

#include "engine/base/ContentJson.h"
#include "engine/base/Log.h"
#include "support/TempDataDirectory.h"

namespace {

using engine::ContentJson;
using engine::LogLevel;

// Only a number a double cannot hold turns into null: not the same digits inside a string, not a large
// number that still fits, and never text that was not valid JSON to begin with.
TEST(ContentJsonTest, OnlyNumbersBeyondADoubleReadAsNull) {
    struct Case {
        const char* text;
        const char* tamed;
        bool json;  // whether the tamed text parses
    };
    const std::string fourHundredDigits(400, '7');
    const std::string longInteger = "[" + fourHundredDigits + ",1]";
    const Case cases[] = {
        {R"({"a":1e999,"b":[1,-2E+999]})", R"({"a":null,"b":[1,null]})", true},
        {R"({"a":"1e999","b\"1e999":2.5e308})", R"({"a":"1e999","b\"1e999":null})", true},
        {R"([1e308,-1.5e-999,0.0])", R"([1e308,-1.5e-999,0.0])", true},
        {longInteger.c_str(), "[null,1]", true},
        {"[01e999]", "[0null]", false},  // a leading zero ends the number: not JSON before, nor after
        {"[1e999.5]", "[null.5]", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const ContentJson::Tamed tamed = ContentJson::TameNumbers(c.text);
        EXPECT_EQ(tamed.replaced == 0 ? std::string(c.text) : tamed.text, c.tamed);
        EXPECT_EQ(nlohmann::json::accept(c.tamed), c.json);
    }
}

TEST(ContentJsonTest, ParseNamesTheFileAndTheFirstNumberOnce) {
    engine::LogCapture log;
    const nlohmann::json parsed = ContentJson::Parse(R"({"a":1e999,"b":-1e400,"c":3})", "layout_2.json");
    ASSERT_TRUE(parsed.is_object());
    EXPECT_TRUE(parsed["a"].is_null());
    EXPECT_TRUE(parsed["b"].is_null());
    EXPECT_EQ(parsed["c"], 3);
    EXPECT_TRUE(
        log.Contains(LogLevel::Warning,
                     "layout_2.json: 2 numbers beyond the range of a double (the first: 1e999) read as "
                     "null, so what holds them is refused"));
    EXPECT_TRUE(ContentJson::Parse("{\"a\":NaN}", "x.json").is_discarded());
}

TEST(ContentJsonTest, FilesLargerThanTheBoundAreRefusedWithoutBeingReadWhole) {
    testing_support::TempDataDirectory data;
    data.Write("small.json", "{}");
    data.Write("large.json", std::string(ContentJson::MaxFileBytes + 1, ' '));
    engine::LogCapture log;

    EXPECT_EQ(ContentJson::ReadFile(data.File("small.json")), "{}");
    EXPECT_FALSE(ContentJson::ReadFile(data.File("large.json")));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "cannot read " + data.File("large.json").string() +
                                                  ": it is larger than 4194304 bytes, the most it may hold"));
    // A device with no end and no size stops at the bound as it is read.
    EXPECT_FALSE(ContentJson::ReadFile("/dev/zero"));
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "cannot read /dev/zero: it is larger than 4194304 bytes, the most it may hold"));
}

}  // namespace
