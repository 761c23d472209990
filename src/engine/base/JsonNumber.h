#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

namespace engine {

// The one way every loader takes a number out of parsed JSON: only a number of the asked kind, inside the
// asked range, comes out; anything else (another type, a fraction where an integer belongs, a value that
// would wrap or narrow to infinity) gives nothing, so the caller can report the member and skip the entry.
// Templates, because the save file parses with 32-bit floats and the content files with doubles.
class JsonNumber {
public:
    static constexpr int IntMin = std::numeric_limits<int>::min();
    static constexpr int IntMax = std::numeric_limits<int>::max();
    static constexpr float FloatMax = std::numeric_limits<float>::max();

    // A JSON integer (never a fraction, never 5.0) within [min, max].
    template <class Json>
    static std::optional<int> Int(const Json& node, int min = IntMin, int max = IntMax) {
        if (!node.is_number_integer()) return std::nullopt;
        if (node.is_number_unsigned()) {
            const auto value = node.template get<std::uint64_t>();
            if (max < 0 || value > static_cast<std::uint64_t>(max) ||
                (min > 0 && value < static_cast<std::uint64_t>(min)))
                return std::nullopt;
            return static_cast<int>(value);
        }
        const auto value = node.template get<std::int64_t>();
        if (value < min || value > max) return std::nullopt;
        return static_cast<int>(value);
    }

    // A finite JSON number (integer or fraction) within [min, max], checked before it is narrowed to float.
    template <class Json>
    static std::optional<float> Float(const Json& node, float min = -FloatMax, float max = FloatMax) {
        if (!node.is_number()) return std::nullopt;
        const auto value = node.template get<double>();
        if (!std::isfinite(value) || value < min || value > max) return std::nullopt;
        return static_cast<float>(value);
    }
};

}  // namespace engine
