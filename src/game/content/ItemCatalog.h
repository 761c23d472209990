#pragma once

#include <filesystem>
#include <glm/glm.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/content/ItemBase.h"

namespace game {

enum class PartShape { Box, Cylinder, Sphere, Cone };

// One primitive of an item's look and of its collider: the same shapes serve both, so what the player sees is
// what the hole has to swallow.
struct ItemPart {
    PartShape shape = PartShape::Box;
    glm::vec3 center{0.0f};        // local position of the part's centre; the item's pivot is its bottom centre
    glm::vec3 size{1.0f};          // full extents; for a cylinder, cone or sphere x is the diameter and y the height
    glm::vec3 rotationDegrees{0.0f};
    glm::vec4 color{1.0f};
};

struct ItemKind {
    std::string id;
    std::string name;
    ItemBase settings;
    float mass = 1.0f;  // kilograms
    std::vector<ItemPart> parts;

    // Half the widest horizontal extent of the parts: how large the opening must be to swallow the item whole.
    float FootprintRadius() const;
};

// The item kinds of assets/items.json, loaded once. A file that cannot be used is reported with the file name
// and the reason, and yields no catalog; a single bad kind is reported and skipped so the others still load.
class ItemCatalog {
public:
    static std::optional<ItemCatalog> LoadFile(const std::filesystem::path& file);
    static std::optional<ItemCatalog> Parse(std::string_view text, const std::string& sourceName);
    static std::filesystem::path DefaultPath();

    const ItemKind* Find(std::string_view id) const;
    const std::vector<ItemKind>& Kinds() const { return kinds; }

private:
    std::vector<ItemKind> kinds;
};

}  // namespace game
