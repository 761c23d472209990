#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "HoleSceneFixture.h"
#include "engine/render/MeshRenderer.h"
#include "game/content/GameContent.h"

namespace {

// How near the floor's plane a level face may lie before the depth buffer cannot tell the two apart at the
// camera's distances: it then flickers in stripes against the floor.
constexpr float CoplanarTolerance = 0.004f;  // world units

struct FlatFace {
    std::string item;
    float height;
};

// Every level facet of every item's look, in world space, lying within the tolerance of the floor's plane.
std::vector<FlatFace> FacesInTheFloorPlane(engine::World& world) {
    std::vector<FlatFace> faces;
    for (const game::Item* item : world.FindObjectsOfType<game::Item>()) {
        const auto* look = item->GetGameObject().GetComponent<engine::MeshRenderer>();
        const glm::mat4 toWorld = item->GetTransform().LocalToWorld();
        for (const engine::MeshPart& part : look->Parts()) {
            const glm::mat4 model = toWorld * part.LocalMatrix();
            const auto& vertices = part.mesh->Vertices();
            for (size_t i = 0; i + 2 < vertices.size(); i += 3) {
                float y[3];
                for (int k = 0; k < 3; ++k)
                    y[k] = glm::vec3(model * glm::vec4(vertices[i + k].position, 1.0f)).y;
                const bool level = std::abs(y[0] - y[1]) < 1e-3f && std::abs(y[0] - y[2]) < 1e-3f;
                if (level && std::abs(y[0]) < CoplanarTolerance)
                    faces.push_back({item->GetGameObject().Name(), y[0]});
            }
        }
    }
    return faces;
}

// Every item kind that a shipped layout places, standing in a row far from the hole until it has settled.
TEST(ItemLookTest, NoShippedItemRestsWithAFaceInTheFloorsPlane) {
    const game::GameContent& content = game::GameContent::Get();
    std::vector<game::ItemPlacement> row;
    std::vector<std::string> kinds;
    for (const auto& layout : content.layouts) {
        ASSERT_TRUE(layout.has_value());
        for (const game::ItemPlacement& placement : layout->placements)
            if (std::find(kinds.begin(), kinds.end(), placement.kind) == kinds.end())
                kinds.push_back(placement.kind);
    }
    float x = -30.0f;
    for (const std::string& kind : kinds) {
        row.push_back({kind, {x, 30.0f}, 17.0f});
        x += 5.0f;
    }
    testing_support::HoleSceneFixture scene(row);
    scene.StepSeconds(3.0f);
    for (const FlatFace& face : FacesInTheFloorPlane(scene.World()))
        ADD_FAILURE() << face.item << " has a level face at height " << face.height;
}

}  // namespace
