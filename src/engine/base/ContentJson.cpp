/*
 * Parses JSON content so that a number too large for a double costs only itself. nlohmann::json
 * treats such a number as a parse error, which would discard the whole document. Parse therefore
 * runs TameNumbers first, which scans the text outside strings, finds numbers with NumberEnd,
 * tests them with Overflows and puts null in place of those that fail.
 */
#include "engine/base/ContentJson.h"

#include <cmath>
#include <cstdlib>

#include "engine/base/Log.h"
#include "engine/base/Storage.h"

namespace engine {
namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

std::size_t SkipDigits(std::string_view text, std::size_t at) {
    while (at < text.size() && IsDigit(text[at])) ++at;
    return at;
}

// The end of the JSON number starting at `at`, or `at` itself when none starts there. Follows the grammar
// exactly (no leading zeros, no bare dot), so text that is not a number is never touched.
std::size_t NumberEnd(std::string_view text, std::size_t at, bool& hasExponent) {
    std::size_t end = at;
    if (end < text.size() && text[end] == '-') ++end;
    if (end >= text.size() || !IsDigit(text[end])) return at;
    // A leading 0 ends the integer part, so in 012 the number found is just 0.
    end = text[end] == '0' ? end + 1 : SkipDigits(text, end);
    if (end < text.size() && text[end] == '.') {
        if (end + 1 >= text.size() || !IsDigit(text[end + 1])) return at;
        end = SkipDigits(text, end + 1);
    }
    hasExponent = false;
    if (end < text.size() && (text[end] == 'e' || text[end] == 'E')) {
        std::size_t exponent = end + 1;
        if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-')) ++exponent;
        if (exponent >= text.size() || !IsDigit(text[exponent])) return at;
        end = SkipDigits(text, exponent);
        hasExponent = true;
    }
    return end;
}

// Only a number with an exponent, or with more digits than a double's largest value, can overflow.
bool Overflows(std::string_view number, bool hasExponent) {
    // The largest double, about 1.8e308, has 309 digits, so a plain number of fewer characters is
    // below it.
    constexpr std::size_t LongestFiniteDigits = 309;
    if (!hasExponent && number.size() < LongestFiniteDigits) return false;
    // strtod needs a terminated string, which a view into the text is not. It gives infinity on
    // overflow, while a number too small for a double comes back finite and is kept.
    const std::string copy(number);
    return !std::isfinite(std::strtod(copy.c_str(), nullptr));
}

}  // namespace

std::optional<std::string> ContentJson::ReadFile(const std::filesystem::path& file) {
    return Storage::ReadWholeFile(file, MaxFileBytes);
}

ContentJson::Tamed ContentJson::TameNumbers(std::string_view text) {
    Tamed tamed;
    std::size_t copied = 0;  // text before this is in tamed.text already
    bool inString = false;
    for (std::size_t at = 0; at < text.size();) {
        const char c = text[at];
        if (inString) {
            // An escape takes two characters here, so an escaped quote does not end the string. A
            // trailing backslash moves at past the end, which the loop's test allows.
            if (c == '\\')
                at += 2;
            else {
                inString = c != '"';
                ++at;
            }
            continue;
        }
        if (c == '"') {
            inString = true;
            ++at;
            continue;
        }
        bool hasExponent = false;
        const std::size_t end = (c == '-' || IsDigit(c)) ? NumberEnd(text, at, hasExponent) : at;
        if (end == at) {
            ++at;
            continue;
        }
        const std::string_view number = text.substr(at, end - at);
        if (Overflows(number, hasExponent)) {
            if (tamed.replaced++ == 0) tamed.first = std::string(number.substr(0, 40));
            // For [1e999,2], at is 1 and end is 6: "[" and "null" are appended, copied becomes 6,
            // and the append after the loop adds ",2]".
            tamed.text.append(text.substr(copied, at - copied));
            tamed.text.append("null");
            copied = end;
        }
        at = end;
    }
    // With nothing replaced, tamed.text stays empty, so a caller must go on with its original
    // text, as Parse does.
    if (tamed.replaced == 0) return tamed;
    tamed.text.append(text.substr(copied));
    return tamed;
}

nlohmann::json ContentJson::Parse(std::string_view text, std::string_view sourceName) {
    const Tamed tamed = TameNumbers(text);
    // The false turns exceptions off: malformed text comes back as a discarded value.
    if (tamed.replaced == 0) return nlohmann::json::parse(text, nullptr, false);
    nlohmann::json parsed = nlohmann::json::parse(tamed.text, nullptr, false);
    if (!parsed.is_discarded())
        Log::Warning(
            "{}: {} number{} beyond the range of a double (the first: {}) read as null, so what "
            "holds {} is refused",
            sourceName, tamed.replaced, tamed.replaced == 1 ? "" : "s", tamed.first,
            tamed.replaced == 1 ? "it" : "them");
    return parsed;
}

}  // namespace engine
