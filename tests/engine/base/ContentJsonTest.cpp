#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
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
}

// Only regular files are opened, and nothing waits: a FIFO with no writer would hold the start for ever.
TEST(ContentJsonTest, AFifoADeviceOrAFolderIsRefusedAtOnce) {
    testing_support::TempDataDirectory data;
    ASSERT_EQ(::mkfifo(data.File("layout_1.json").c_str(), 0644), 0);
    std::filesystem::create_directory(data.File("room.json"));
    const std::pair<std::string, std::string> cases[] = {
        {data.File("layout_1.json").string(), "it is a FIFO, not a regular file"},
        {"/dev/zero", "it is a device, not a regular file"},
        {data.File("room.json").string(), "Is a directory"},
    };
    engine::LogCapture log;
    const auto started = std::chrono::steady_clock::now();
    for (const auto& [file, reason] : cases) {
        EXPECT_FALSE(ContentJson::ReadFile(file));
        EXPECT_TRUE(log.Contains(LogLevel::Error, "cannot read " + file + ": " + reason)) << file;
    }
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(30));  // never a wait
}

// A file named inside the content's folder must resolve inside it: a link out of it is refused with the
// path, one that stays inside is followed, and one named outside the folder (as tests do) is not its business.
TEST(ContentJsonTest, AFileThatResolvesOutsideTheAssetsFolderIsRefusedWithItsPath) {
    testing_support::TempDataDirectory data;
    std::filesystem::create_directories(data.File("assets/chapters"));
    data.Write("secret.json", "{\"secret\":1}");
    data.Write("assets/own.json", "{}");
    const std::filesystem::path assets = data.File("assets");
    std::filesystem::create_symlink(data.File("secret.json"), assets / "out.json");
    std::filesystem::create_directory_symlink(data.path, assets / "chapters" / "up");
    std::filesystem::create_symlink(assets / "own.json", assets / "chapters" / "in.json");
    engine::LogCapture log;

    EXPECT_FALSE(ContentJson::ReadFile(assets / "out.json", assets));
    EXPECT_TRUE(log.Contains(LogLevel::Error, (assets / "out.json").string() + " is refused: it resolves to " +
                                                  data.File("secret.json").string() + ", outside the assets folder " +
                                                  assets.string()));
    EXPECT_FALSE(ContentJson::ReadFile(assets / "chapters" / "up" / "secret.json", assets));
    EXPECT_EQ(ContentJson::ReadFile(assets / "chapters" / "in.json", assets), "{}");
    EXPECT_EQ(ContentJson::ReadFile(data.File("secret.json"), assets), "{\"secret\":1}");
}

// A string that is not UTF-8 costs only the member holding it, as a number beyond a double does; a key that
// is not keeps its place, matching nothing.
TEST(ContentJsonTest, StringsThatAreNotUtf8ReadAsNull) {
    struct Case {
        std::string text;
        std::string tamed;
    };
    const std::string bad = "\xC3(";
    const Case cases[] = {
        {R"({"name":"Kitch)" + bad + R"(en","n":2})", R"({"name":null,"n":2})"},
        {R"({"a":["ok","\")" + bad + R"("]})", R"({"a":["ok",null]})"},
        {R"({"k)" + bad + R"(" : 1})", "{\"k\xEF\xBF\xBD(\" : 1}"},
        {"[\"caf\xC3\xA9\",\"\xF0\x9F\x8E\x89\"]", "[\"caf\xC3\xA9\",\"\xF0\x9F\x8E\x89\"]"},  // valid stays
        {"[\"\xED\xA0\x80\",\"\xC0\xAF\"]", "[null,null]"},  // a surrogate, an overlong slash
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const ContentJson::Tamed tamed = ContentJson::TameStrings(c.text);
        EXPECT_EQ(tamed.replaced == 0 ? c.text : tamed.text, c.tamed);
        EXPECT_TRUE(nlohmann::json::accept(c.tamed));
    }
    engine::LogCapture log;
    const nlohmann::json parsed = ContentJson::Parse(cases[0].text, "chapters.json");
    ASSERT_TRUE(parsed.is_object());
    EXPECT_TRUE(parsed["name"].is_null());
    EXPECT_EQ(parsed["n"], 2);
    EXPECT_TRUE(log.ContainsSubstring(LogLevel::Warning, "chapters.json: 1 string not UTF-8 (the first: \"Kitch...\")"));
}

}  // namespace
