/*
 * Turns a level layout into items in the world. The template from LayoutTemplate creates a root
 * object, looks up each placement's kind in the catalog, passes it through Tuned where the level
 * changes scale or mass, and hands it to BuildItem. BuildItem derives the drawn mesh and the
 * collider from the same part list, so an edit to a part reaches both.
 */
#include "game/hole/ItemFactory.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/physics/CompoundCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "game/hole/Item.h"
#include "game/hole/ItemShadow.h"

namespace game {
namespace {

engine::PrimitiveShape ColliderShape(PartShape shape) {
    switch (shape) {
        case PartShape::Box: return engine::PrimitiveShape::Box;
        case PartShape::Cylinder: return engine::PrimitiveShape::Cylinder;
        case PartShape::Sphere: return engine::PrimitiveShape::Sphere;
        case PartShape::Cone: return engine::PrimitiveShape::Cone;
    }
    // A value outside the enum becomes a box, as in LookMesh, so look and body still agree.
    return engine::PrimitiveShape::Box;
}

std::shared_ptr<const engine::Mesh> LookMesh(PartShape shape) {
    switch (shape) {
        case PartShape::Box: return engine::Primitives::Box();
        case PartShape::Cylinder: return engine::Primitives::Cylinder();
        case PartShape::Sphere: return engine::Primitives::Sphere();
        case PartShape::Cone: return engine::Primitives::Cone();
    }
    return engine::Primitives::Box();
}

}  // namespace

engine::MeshRenderer& ItemFactory::AddLook(engine::GameObject& object, const std::vector<ItemPart>& parts) {
    auto& look = object.AddComponent<engine::MeshRenderer>();
    for (const ItemPart& part : parts)
        look.AddPart(LookMesh(part.shape), part.color, part.center - glm::vec3(0.0f, LookSink, 0.0f),
                     part.size, glm::quat(glm::radians(part.rotationDegrees)));
    return look;
}

engine::GameObject& ItemFactory::BuildItem(engine::World& world, const ItemKind& kind, const ItemPlacement& placement,
                                           engine::Transform* parent) {
    engine::World::Batch batch(world);
    engine::GameObject& object = world.CreateObject(kind.id, parent);
    engine::Transform& transform = object.GetTransform();
    // The placement is a 2D floor position: its y becomes z here, relative to the parent.
    transform.SetLocalPosition({placement.position.x, SpawnClearance, placement.position.y});
    transform.SetLocalRotation(glm::angleAxis(glm::radians(placement.rotationDegrees), glm::vec3(0, 1, 0)));

    AddLook(object, kind.parts);
    object.AddComponent<engine::CompoundCollider>(ColliderParts(kind));
    object.AddComponent<engine::RigidBody>().SetMass(kind.mass);
    // Item::OnCreate looks for the rigid body on this object; without one the kind's centre of
    // mass would never be applied.
    object.AddComponent<Item>(kind.settings);
    ItemShadow::Add(object, kind);
    return object;
}

std::vector<engine::ColliderPart> ItemFactory::ColliderParts(const ItemKind& kind) {
    std::vector<engine::ColliderPart> parts;
    for (const ItemPart& part : kind.parts)
        parts.push_back({ColliderShape(part.shape), part.center, part.size, glm::quat(glm::radians(part.rotationDegrees))});
    return parts;
}

ItemKind ItemFactory::Tuned(const ItemKind& kind, const LevelTuning& tuning) {
    ItemKind tuned = kind;
    for (ItemPart& part : tuned.parts) {
        // Scaling centre and size together keeps touching parts touching: at scale 2 a part
        // centred 0.5 above the pivot moves to 1.0 and doubles in size.
        part.center *= tuning.itemScale;
        part.size *= tuning.itemScale;
    }
    // The centre of mass is a height above the pivot, so it scales too; points and size class stay
    // as the kind has them.
    tuned.settings = ItemBase(kind.settings.CenterOfMass() * tuning.itemScale, kind.settings.Point(), kind.settings.Size());
    // Mass follows itemMass alone: an item scaled by 2 with itemMass 1 weighs what it did before.
    tuned.mass = kind.mass * tuning.itemMass;
    return tuned;
}

engine::Template ItemFactory::LayoutTemplate(const LevelLayout& layout, const ItemCatalog& catalog) {
    // The layout is copied into the template, but the catalog is held by reference and must
    // outlive every use of it.
    return [layout, &catalog](engine::World& world, engine::Transform* parent) -> engine::GameObject& {
        engine::GameObject& root = world.CreateObject("Layout " + layout.name, parent);
        const bool tuned = layout.tuning.itemScale != 1.0f || layout.tuning.itemMass != 1.0f;
        for (const ItemPlacement& placement : layout.placements)
            if (const ItemKind* kind = catalog.Find(placement.kind))
                BuildItem(world, tuned ? Tuned(*kind, layout.tuning) : *kind, placement, &root.GetTransform());
        return root;
    };
}

}  // namespace game
