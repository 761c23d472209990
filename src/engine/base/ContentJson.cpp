/*
 * Reads content files and parses them as JSON so that one unusable value does not cost the whole
 * document. ReadFile first asks Escapes whether the path leaves its root through a symbolic link,
 * then leaves the size-bounded read to Storage. Parse sends the text through TameStrings and then
 * TameNumbers, which build a new text only when something has to be replaced, and gives the result
 * to nlohmann-json with exceptions off. No state is kept between calls.
 */
#include "engine/base/ContentJson.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdlib>

#include "engine/base/AssetsFolder.h"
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
    // A leading zero stands alone: in "01" the number ends after the 0.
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
    // The largest double, about 1.8e308, has 309 digits before the dot, so a number in fewer
    // characters and without an exponent stays finite and needs no conversion.
    constexpr std::size_t LongestFiniteDigits = 309;
    if (!hasExponent && number.size() < LongestFiniteDigits) return false;
    // strtod needs a terminating zero, which a view into the document does not promise. 1e999
    // gives infinity; 1e-999 gives a finite value and is left alone.
    const std::string copy(number);
    return !std::isfinite(std::strtod(copy.c_str(), nullptr));
}

// The length of the UTF-8 sequence starting at `at`, or 0 when none that is valid starts there (overlong
// forms, surrogates and code points beyond U+10FFFF are not).
std::size_t Utf8Length(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t offset) {
        // Past the end this reads 0, which is no continuation byte, so a sequence cut off by the
        // end of the text counts as invalid.
        return at + offset < text.size() ? static_cast<unsigned char>(text[at + offset]) : 0u;
    };
    const unsigned lead = byte(0);
    const auto continues = [&](std::size_t offset, unsigned low = 0x80, unsigned high = 0xBF) {
        return byte(offset) >= low && byte(offset) <= high;
    };
    if (lead < 0x80) return 1;
    if (lead >= 0xC2 && lead <= 0xDF) return continues(1) ? 2 : 0;
    if (lead >= 0xE0 && lead <= 0xEF) {
        // After E0 a second byte below A0 would be overlong; after ED one above 9F would be a
        // surrogate, as ED A0 80 is U+D800.
        const unsigned low = lead == 0xE0 ? 0xA0 : 0x80, high = lead == 0xED ? 0x9F : 0xBF;
        return continues(1, low, high) && continues(2) ? 3 : 0;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        // After F0 a second byte below 90 would be overlong; after F4 one above 8F would pass
        // U+10FFFF.
        const unsigned low = lead == 0xF0 ? 0x90 : 0x80, high = lead == 0xF4 ? 0x8F : 0xBF;
        return continues(1, low, high) && continues(2) && continues(3) ? 4 : 0;
    }
    return 0;
}

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// Whether a path lies inside a folder (or is the folder), both absolute and in the same form.
bool Inside(std::filesystem::path path, std::filesystem::path folder) {
    // A folder written with a trailing slash ends in an empty name; dropping it leaves the same
    // folder in the form the comparison expects.
    if (!folder.has_filename()) folder = folder.parent_path();
    const std::filesystem::path relative = path.lexically_relative(folder);
    // Whole components are compared: /assets2 against /assets gives ../assets2 and is outside,
    // while the folder itself gives "." and is inside.
    return !relative.empty() && *relative.begin() != "..";
}

// Follows symbolic links in the part of the path that exists, so a missing file still resolves. An
// error gives an empty path, which Escapes does not accept as inside.
std::filesystem::path Resolved(const std::filesystem::path& path) {
    std::error_code error;
    std::filesystem::path resolved = std::filesystem::weakly_canonical(path, error);
    return error ? std::filesystem::path() : resolved;
}

}  // namespace

std::optional<std::string> ContentJson::Escapes(const std::filesystem::path& path,
                                                const std::filesystem::path& root) {
    std::error_code error;
    // This first test goes by the names alone, with ".." folded and links not followed; only a
    // path that passes it is then held against the resolved root.
    const std::filesystem::path named = std::filesystem::absolute(path, error).lexically_normal();
    const std::filesystem::path folder = std::filesystem::absolute(root, error).lexically_normal();
    if (error || !Inside(named, folder)) return std::nullopt;
    const std::filesystem::path resolved = Resolved(path), resolvedFolder = Resolved(root);
    if (!resolved.empty() && !resolvedFolder.empty() && Inside(resolved, resolvedFolder)) return std::nullopt;
    return fmt::format("it resolves to {}, outside the assets folder {}", resolved.string(), resolvedFolder.string());
}

std::optional<std::string> ContentJson::ReadFile(const std::filesystem::path& file) {
    return ReadFile(file, AssetsFolder::Root());
}

std::optional<std::string> ContentJson::ReadFile(const std::filesystem::path& file, const std::filesystem::path& root) {
    if (const auto problem = Escapes(file, root)) {
        Log::Error("{} is refused: {}", file.string(), *problem);
        return std::nullopt;
    }
    return Storage::ReadWholeFile(file, MaxFileBytes);
}

ContentJson::Tamed ContentJson::TameStrings(std::string_view text) {
    Tamed tamed;
    std::size_t copied = 0;  // text before this is in tamed.text already
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] != '"') continue;
        const std::size_t start = at++;
        std::size_t firstBad = std::string_view::npos;
        while (at < text.size() && text[at] != '"') {
            if (text[at] == '\\') {
                // An escape is stepped over as a pair, so an escaped quote does not end the
                // string.
                at += 2;
                continue;
            }
            const std::size_t length = Utf8Length(text, at);
            if (length == 0 && firstBad == std::string_view::npos) firstBad = at;
            at += length == 0 ? 1 : length;
        }
        if (at >= text.size()) break;  // never closed: not JSON, whatever is done here
        if (firstBad == std::string_view::npos) continue;
        // A colon after the closing quote marks a key. JSON allows no null there, so a key keeps
        // its quotes and good bytes and each bad byte becomes U+FFFD, while a value is replaced
        // whole, quotes included.
        std::size_t next = at + 1;
        while (next < text.size() && IsSpace(text[next])) ++next;
        std::string replacement = "null";
        if (next < text.size() && text[next] == ':') {
            replacement.clear();
            for (std::size_t in = start; in <= at;) {
                const std::size_t length = Utf8Length(text, in);
                replacement.append(length == 0 ? "\xEF\xBF\xBD" : text.substr(in, length));
                in += length == 0 ? 1 : length;
            }
        }
        if (tamed.replaced++ == 0) tamed.first = std::string(text.substr(start + 1, std::min<std::size_t>(firstBad - start - 1, 40)));
        tamed.text.append(text.substr(copied, start - copied));
        tamed.text.append(replacement);
        copied = at + 1;
    }
    // With nothing replaced, text stays empty and the caller must go on using its own input.
    if (tamed.replaced == 0) return tamed;
    tamed.text.append(text.substr(copied));
    return tamed;
}

ContentJson::Tamed ContentJson::TameNumbers(std::string_view text) {
    Tamed tamed;
    std::size_t copied = 0;  // text before this is in tamed.text already
    bool inString = false;
    for (std::size_t at = 0; at < text.size();) {
        const char c = text[at];
        // Digits inside a string are text, so the scan passes over strings without looking for
        // numbers.
        if (inString) {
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
            // For [1,1e999] the number spans 3 to 8: "[1," is copied, null is added and copied
            // becomes 8, so the tail "]" completes [1,null].
            tamed.text.append(text.substr(copied, at - copied));
            tamed.text.append("null");
            copied = end;
        }
        at = end;
    }
    if (tamed.replaced == 0) return tamed;
    tamed.text.append(text.substr(copied));
    return tamed;
}

nlohmann::json ContentJson::Parse(std::string_view text, std::string_view sourceName) {
    const Tamed strings = TameStrings(text);
    // valid may point into strings.text, so strings has to outlive the parse below.
    const std::string_view valid = strings.replaced == 0 ? text : std::string_view(strings.text);
    const Tamed tamed = TameNumbers(valid);
    if (tamed.replaced == 0 && strings.replaced == 0) return nlohmann::json::parse(text, nullptr, false);
    nlohmann::json parsed = nlohmann::json::parse(tamed.replaced == 0 ? valid : tamed.text, nullptr, false);
    // Text that is not JSON gets no warning about replaced values, because nothing was read from
    // it.
    if (parsed.is_discarded()) return parsed;
    if (strings.replaced > 0)
        Log::Warning("{}: {} string{} not UTF-8 (the first: \"{}...\") read as null, so what holds {} is refused",
                     sourceName, strings.replaced, strings.replaced == 1 ? "" : "s", strings.first,
                     strings.replaced == 1 ? "it" : "them");
    if (tamed.replaced > 0)
        Log::Warning(
            "{}: {} number{} beyond the range of a double (the first: {}) read as null, so what "
            "holds {} is refused",
            sourceName, tamed.replaced, tamed.replaced == 1 ? "" : "s", tamed.first,
            tamed.replaced == 1 ? "it" : "them");
    return parsed;
}

}  // namespace engine
