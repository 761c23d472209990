/*
 * Turns the world's enabled components into the draw lists of one frame. Build clears the lists,
 * settles lighting and camera, then lets one helper per kind of drawable append instances, each a
 * mesh with a model matrix, a colour and an outline width. Nothing is drawn here. The order
 * matters in one place: AddShadows takes the floor height from the lighting stored earlier in the
 * same lists.
 */
#include "engine/render/FrameBuilder.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/BlobShadow.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Outline.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PatternedSurface.h"
#include "engine/render/Primitives.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

constexpr float MaxOutlineWidth = 32.0f;  // pixels
constexpr float ShadowLift = 0.01f;  // world units above the floor: clear of its depth, below any item part
constexpr float ShadowSoftEdge = 1.7f;  // the quad's reach over the shadow's half size: room for the fade

// Every part in its material colour, or all in the outline's colour and width.
void AddParts(const MeshRenderer& renderer, InstanceBatches& batches, const Outline* outline = nullptr) {
    // World matrix of the whole object; each part's local matrix is applied before it, so parts
    // move with the object.
    const glm::mat4 world = renderer.GetTransform().LocalToWorld();
    // Zero marks an ordinary instance; an outline asking for 40 pixels gets 32.
    const float width = outline ? std::min(outline->width, MaxOutlineWidth) : 0.0f;
    for (const MeshPart& part : renderer.Parts())
        batches.Add(part.mesh, {world * part.LocalMatrix(), outline ? outline->color : part.material.color, width});
}

}  // namespace

void FrameBuilder::Build(World& world, glm::ivec2 viewport, const UiSource& uiSource, FrameDrawLists& lists) const {
    lists.Clear();
    lists.viewport = viewport;
    const auto* lighting = world.FindObjectOfType<SceneLighting>();
    // A missing or disabled lighting component gives the default settings, so later steps can read
    // lists.lighting without a check.
    lists.lighting = lighting && lighting->Enabled() ? lighting->settings : LightingSettings{};
    // Without a main camera the scene lists get nothing, but the UI below is still gathered.
    if (const Camera* camera = Camera::Main(world)) {
        lists.hasCamera = true;
        lists.viewProjection = camera->ViewProjection();
        lists.clearColor = camera->clearColor;
        AddRenderers(world, lists);
        AddShadows(world, lists);
        AddOutlines(world, lists);
        AddParticles(world, *camera, lists);
    }
    if (uiSource) uiSource(lists.ui);
}

void FrameBuilder::AddRenderers(World& world, FrameDrawLists& lists) {
    for (const MeshRenderer* renderer : world.FindObjectsOfType<MeshRenderer>()) {
        if (!renderer->Enabled()) continue;
        const auto* patterned = renderer->GetGameObject().GetComponent<PatternedSurface>();
        // A disabled PatternedSurface does not hide its object: the renderer falls through to the
        // plain opaque list.
        if (patterned && patterned->Enabled())
            AddParts(*renderer, lists.AddPatterned(patterned->pattern).batches);
        else
            AddParts(*renderer, lists.opaque);
    }
}

void FrameBuilder::AddShadows(World& world, FrameDrawLists& lists) {
    const float floor = lists.lighting.floorHeight;
    for (const BlobShadow* shadow : world.FindObjectsOfType<BlobShadow>()) {
        if (!shadow->Enabled()) continue;
        const Transform& transform = shadow->GetTransform();
        const glm::vec3 position = transform.Position();
        const float strength = shadow->StrengthAt(position.y - floor);
        // Fully faded shadows cost no instance: with the floor at 0, an origin at 2.5 or higher,
        // or at -0.4 or lower, is skipped.
        if (strength <= 0.0f) continue;
        // Only the turn about the vertical: a tipping item's shadow keeps lying flat.
        const glm::vec3 side = transform.Rotation() * glm::vec3(1.0f, 0.0f, 0.0f);
        // A turn by an angle a about y takes the x axis to (cos a, 0, -sin a), hence the minus
        // sign: a quarter turn gives (0, 0, -1) and atan2(1, 0), which is 90 degrees.
        const float heading = std::atan2(-side.z, side.x);
        glm::mat4 model = glm::translate(glm::mat4(1.0f), {position.x, floor + ShadowLift, position.z});
        // The matrices act on the quad in reverse order of these lines: it is scaled in its own
        // plane, laid flat, turned to the heading and then moved. Scaling before the heading keeps
        // the oval's axes tied to the object's x and z.
        model = glm::rotate(model, heading, glm::vec3(0.0f, 1.0f, 0.0f));
        model = glm::rotate(model, glm::radians(90.0f), glm::vec3(1.0f, 0.0f, 0.0f));  // the quad faces up
        // Twice the half size is the full width, widened for the fade: a half size of 0.5 gives a
        // scale of 1.7.
        model = glm::scale(model, glm::vec3(2.0f * ShadowSoftEdge * shadow->halfSize, 1.0f));
        // Black, with the strength carried in alpha.
        lists.shadows.Add(Primitives::Quad(), {model, {0.0f, 0.0f, 0.0f, strength}, 0.0f});
    }
}

void FrameBuilder::AddOutlines(World& world, FrameDrawLists& lists) {
    for (const Outline* outline : world.FindObjectsOfType<Outline>()) {
        if (!outline->Enabled() || outline->color.a <= 0.0f || outline->width <= 0.0f) continue;
        InstanceBatches& hulls = outline->mode == OutlineMode::All ? lists.outlineAll : lists.outlineVisible;
        // One Outline covers the renderers found through its object's hierarchy, so a model built
        // from several objects needs only one.
        for (const MeshRenderer* renderer : outline->GetGameObject().GetComponentsInChildren<MeshRenderer>()) {
            if (!renderer->Enabled()) continue;
            // Each outlined part goes in twice: at width 0 as a mask, and at the outline's width
            // and colour as a hull. Leaving out the mask would let the hull cover the object
            // itself.
            AddParts(*renderer, lists.outlineMasks);
            AddParts(*renderer, hulls, outline);
        }
    }
}

void FrameBuilder::AddParticles(World& world, const Camera& camera, FrameDrawLists& lists) {
    // Quads share the camera's rotation, so they lie parallel to the picture plane and their own
    // rotation is ignored; cubes use the particle's rotation instead.
    const glm::mat4 facingCamera = glm::mat4_cast(camera.GetTransform().Rotation());
    for (const ParticleSystem* system : world.FindObjectsOfType<ParticleSystem>()) {
        if (!system->Enabled()) continue;
        const bool cubes = system->settings.shape == ParticleShape::Cube;
        const auto& mesh = cubes ? Primitives::Box() : Primitives::Quad();
        for (const ParticleSystem::Particle& particle : system->Particles()) {
            const float size = system->SizeOf(particle);
            if (size <= 0.0f) continue;
            const glm::mat4 orientation = cubes ? glm::mat4_cast(particle.rotation) : facingCamera;
            // Particle positions are used as world positions: the system's own transform is not
            // applied here.
            const glm::mat4 model =
                glm::scale(glm::translate(glm::mat4(1.0f), particle.position) * orientation, glm::vec3(size));
            lists.particles.Add(mesh, {model, particle.color, 0.0f});
        }
    }
}

}  // namespace engine
