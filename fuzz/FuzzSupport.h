#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/base/Log.h"
#include "game/content/ItemCatalog.h"

namespace fuzz {

inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// Loaders report every bad input as an error line; a fuzzer feeds millions of them.
inline void Quiet() {
    static const bool quiet = [] {
        engine::Log::SetConsoleEnabled(false);
        return true;
    }();
    (void)quiet;
}

// The game's own item kinds, which layouts and rooms refer to.
inline const game::ItemCatalog& Catalog() {
    static const game::ItemCatalog catalog = [] {
        Quiet();
        auto loaded = game::ItemCatalog::LoadFile(game::ItemCatalog::DefaultPath());
        if (!loaded) std::abort();
        return *loaded;
    }();
    return catalog;
}

// A loader that accepted something it promises to refuse: stop the fuzzer here with the input.
inline void Require(bool holds) {
    if (!holds) std::abort();
}

}  // namespace fuzz
