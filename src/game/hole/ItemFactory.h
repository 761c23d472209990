#pragma once

#include <vector>

#include "engine/physics/ColliderPart.h"
#include "engine/scene/World.h"
#include "game/content/ItemCatalog.h"
#include "game/content/LevelLayout.h"

namespace engine {
class MeshRenderer;
}

namespace game {

// Builds the objects of the hole scene's items from their kinds: the look and the body come from the same
// primitives, the pivot is the bottom centre standing on the floor.
class ItemFactory {
public:
    static constexpr float SpawnClearance = 0.02f;  // world units above the floor, so no item starts inside it
    // World units the look sits below the collider: a resting item's bottom faces then lie under the floor
    // instead of in its plane, where the depth buffer cannot tell them apart and they flicker in stripes.
    static constexpr float LookSink = 0.012f;

    // Adds the look of the parts to the object: one renderer part per primitive, placed relative to it.
    static engine::MeshRenderer& AddLook(engine::GameObject& object, const std::vector<ItemPart>& parts);
    static engine::GameObject& BuildItem(engine::World& world, const ItemKind& kind, const ItemPlacement& placement,
                                         engine::Transform* parent);
    // The body of an item of the kind: one collider part per primitive of its look.
    static std::vector<engine::ColliderPart> ColliderParts(const ItemKind& kind);
    // The kind as a level's tuning makes it: scaled about its pivot, its mass multiplied.
    static ItemKind Tuned(const ItemKind& kind, const LevelTuning& tuning);
    // A template that builds the whole layout under one root object; kinds missing from the catalog are
    // skipped (the layout loader has already reported them).
    // The layout's tuning scales every item.
    static engine::Template LayoutTemplate(const LevelLayout& layout, const ItemCatalog& catalog);
};

}  // namespace game
