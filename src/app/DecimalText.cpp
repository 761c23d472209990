/*
 * Tests the whole text against a pattern before converting it, since strtoll and strtod alone
 * would skip leading spaces and strtod would also read hexadecimal and "inf". Text refused at
 * either stage comes back as nullopt. Range only formats its bounds.
 */
#include "app/DecimalText.h"

#include <fmt/format.h>

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <regex>

namespace app {
namespace {

bool Matches(std::string_view text, const std::regex& pattern) {
    return std::regex_match(text.begin(), text.end(), pattern);
}

}  // namespace

std::optional<std::int64_t> DecimalText::Integer(std::string_view text) {
    static const std::regex Digits(R"([-+]?[0-9]{1,30})");
    if (!Matches(text, Digits)) return std::nullopt;
    const std::string copy(text);
    // strtoll sets errno on overflow but does not clear it on success, so a stale ERANGE would
    // refuse a good number.
    errno = 0;
    char* end = nullptr;
    const long long value = std::strtoll(copy.c_str(), &end, 10);
    if (errno == ERANGE || end != copy.c_str() + copy.size()) return std::nullopt;
    return static_cast<std::int64_t>(value);
}

std::optional<double> DecimalText::Number(std::string_view text) {
    static const std::regex Decimal(R"([-+]?([0-9]+(\.[0-9]*)?|\.[0-9]+)([eE][-+]?[0-9]+)?)");
    // The length test comes first to keep long text away from the regex. "1e999" matches,
    // overflows to infinity and is refused below.
    if (text.size() > 100 || !Matches(text, Decimal)) return std::nullopt;
    const std::string copy(text);
    char* end = nullptr;
    const double value = std::strtod(copy.c_str(), &end);
    if (end != copy.c_str() + copy.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::string DecimalText::Range(double min, std::optional<double> max) {
    if (!max) return fmt::format("of at least {}", min);
    return fmt::format("from {} to {}", min, *max);
}

}  // namespace app
