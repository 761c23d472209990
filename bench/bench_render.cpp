// The renderer's cost for a busy hole scene: 500 lit primitives and 50 UI quads.
// Prints the draw calls per frame (target: at most 60) and the CPU time to build a frame's draw lists
// (target: at most 1 ms). Needs a GL context: run with SDL_VIDEODRIVER=offscreen where there is no display.
#include <chrono>
#include <cstdio>
#include <memory>

#include "engine/platform/Screen.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Outline.h"
#include "engine/render/Primitives.h"
#include "engine/render/Renderer.h"
#include "engine/render/SceneLighting.h"
#include "engine/scene/World.h"

namespace {

// Item i lands in column i % 25 and row i / 25, so 500 items fill 25 by 20 cells. A count that
// isn't a multiple of 100 would also make the outlined number printed by main too low.
constexpr int PrimitiveCount = 500;
constexpr int UiQuadCount = 50;
// The reported build time is a mean over this many builds, which evens out timer noise.
constexpr int BuildRepetitions = 2000;

void BuildScene(engine::World& world) {
    using namespace engine;
    GameObject& cameraObject = world.CreateObject("camera");
    cameraObject.GetTransform().SetLocalPosition({0.0f, 14.0f, -10.0f});
    cameraObject.GetTransform().SetLocalEulerAngles({50.0f, 0.0f, 0.0f});
    cameraObject.AddComponent<Camera>();
    world.CreateObject("light").AddComponent<SceneLighting>();
    const std::shared_ptr<const Mesh> meshes[] = {Primitives::Box(), Primitives::Cylinder(), Primitives::Sphere(),
                                                  Primitives::Cone(), Primitives::Disc()};
    for (int i = 0; i < PrimitiveCount; ++i) {
        GameObject& item = world.CreateObject("item");
        // Cells are 0.6 apart. Item 27 is column 2, row 1: x = 2 * 0.6 - 7.5 = -6.3 and z = 0.6.
        item.GetTransform().SetLocalPosition({static_cast<float>(i % 25) * 0.6f - 7.5f, 0.3f,
                                              static_cast<float>(i / 25) * 0.6f});
        // Five meshes take turns; since 25 is a multiple of 5, each column holds a single mesh.
        item.AddComponent<MeshRenderer>().AddPart(meshes[i % 5], {0.9f, 0.6f, 0.7f, 1.0f}, glm::vec3(0.0f),
                                                  glm::vec3(0.4f));
        // Items 0, 100, 200, 300 and 400 are outlined.
        if (i % 100 == 0) item.AddComponent<Outline>();
    }
}

void FillUi(engine::UiDrawList& list) {
    // Two triangles share the diagonal from corner 0 to corner 2, so this order must match the
    // corner order pushed below.
    const std::uint32_t quad[] = {0, 1, 2, 0, 2, 3};
    for (int i = 0; i < UiQuadCount; ++i) {
        // Read before the four corners are pushed, so that it is the index of this quad's first
        // vertex.
        const auto base = static_cast<std::uint32_t>(list.vertices.size());
        // Ten quads to a row, 50 apart and 40 wide. Quad 23 starts at (150, 100) and ends at (190,
        // 140).
        const glm::vec2 origin{static_cast<float>(i % 10) * 50.0f, static_cast<float>(i / 10) * 50.0f};
        for (glm::vec2 corner : {glm::vec2(0, 0), glm::vec2(1, 0), glm::vec2(1, 1), glm::vec2(0, 1)})
            list.vertices.push_back({origin + corner * 40.0f, corner, {1.0f, 1.0f, 1.0f, 0.8f}});
        list.AddTriangles(nullptr, base, quad, 6);
    }
}

}  // namespace

int main() {
    auto window = engine::Window::Open({"bench_render", 540, 960, false});
    if (!window) return 1;
    {
        // The inner block destroys the world, and the renderer with it, before the window, so GL
        // objects go while their context still exists.
        engine::World world;
        auto& renderer = world.AddSystem<engine::Renderer>();
        if (!renderer.IsReady()) return 1;
        renderer.SetUiSource(FillUi);
        BuildScene(world);
        for (int frame = 0; frame < 10; ++frame) world.Step(1.0f / 60.0f);
        // Taken from the last of the ten stepped frames; the timed builds below use a builder of
        // their own.
        const engine::RenderStats stats = renderer.LastFrameStats();

        engine::FrameBuilder builder;
        engine::FrameDrawLists lists;
        const glm::ivec2 viewport{engine::Screen::Width(), engine::Screen::Height()};
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < BuildRepetitions; ++i) builder.Build(world, viewport, FillUi, lists);
        const double buildMs =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() /
            BuildRepetitions;

        std::printf("bench_render: %d lit primitives (%d outlined), %d UI quads\n", PrimitiveCount,
                    PrimitiveCount / 100, UiQuadCount);
        std::printf("draw calls per frame: %d (target <= 60)\n", stats.drawCalls);
        std::printf("draw list build: %.3f ms per frame (target <= 1 ms)\n", buildMs);
    }
    // The targets are printed, not enforced: exit code 1 means only that the window or renderer
    // could not start.
    return 0;
}
