#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace app {

// Numbers on the command line as people type them: decimal digits only. Hexadecimal ("0x10"), octal or
// binary prefixes, spaces, an empty string, "inf" and "nan" are all refused rather than read as something
// the typist did not mean.
class DecimalText {
public:
    // An optional sign and decimal digits, within the range of a 64-bit integer.
    static std::optional<std::int64_t> Integer(std::string_view text);
    // An optional sign, digits with an optional fraction (or a fraction alone, ".5"), an optional exponent;
    // finite.
    static std::optional<double> Number(std::string_view text);
    // A range as a person writes it: "from 0 to 1", or "of at least 1" when there is no upper bound.
    static std::string Range(double min, std::optional<double> max);
};

}  // namespace app
