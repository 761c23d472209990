/*
 * Draws small scenes into a test window and compares pixels of the captured frame with colours
 * worked out by hand. SetUp builds a world with a renderer, a camera and lighting plain enough for
 * a lit colour to come out unchanged. A test adds objects, Draw steps the world once and captures,
 * and PixelAt projects a world point through the same camera to find the pixel to read. Camera and
 * lighting may be changed freely because the world belongs to one test, but Screen is static and
 * has to be restored.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/base/Log.h"
#include "engine/platform/Screen.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MultisampleTarget.h"
#include "engine/render/Outline.h"
#include "engine/render/PatternedSurface.h"
#include "engine/render/Primitives.h"
#include "engine/render/Renderer.h"
#include "engine/render/SceneLighting.h"
#include "engine/scene/World.h"
#include "support/GlTestWindow.h"

namespace {

using engine::GameObject;
using engine::Primitives::Box;

constexpr glm::vec4 ClearColor{0.2f, 0.4f, 0.6f, 1.0f};
constexpr glm::vec4 BoxColor{0.8f, 0.3f, 0.2f, 1.0f};

// Colours are compared as the bytes a frame holds: 0.2, 0.4, 0.6 becomes 51, 102, 153. Alpha is
// dropped.
glm::ivec3 Rgb(glm::vec4 color) { return glm::ivec3(glm::round(glm::vec3(color) * 255.0f)); }
glm::ivec3 Rgb(glm::u8vec4 pixel) { return {pixel.r, pixel.g, pixel.b}; }

void ExpectNear(glm::ivec3 actual, glm::ivec3 expected, int tolerance, const char* what) {
    for (int channel = 0; channel < 3; ++channel)
        EXPECT_NEAR(actual[channel], expected[channel], tolerance)
            << what << ": channel " << channel << " of (" << actual.r << ", " << actual.g << ", " << actual.b << ")";
}

// A camera at z = -6 looking along +z at the origin, and a light travelling along +z: faces turned to the camera
// show their exact colour, faces turned away (what a wrong winding would show) stay black.
class RendererTest : public testing_support::GlTestSuite {
protected:
    void SetUp() override {
        GlTestSuite::SetUp();
        // After a skip, or a failed ASSERT below, gtest does not run the body, so tests use these
        // pointers without a null check.
        if (IsSkipped()) return;
        renderer = &world.AddSystem<engine::Renderer>();
        ASSERT_TRUE(renderer->IsReady());
        GameObject& cameraObject = world.CreateObject("camera");
        cameraObject.GetTransform().SetLocalPosition({0.0f, 0.0f, -6.0f});
        camera = &cameraObject.AddComponent<engine::Camera>();
        camera->clearColor = ClearColor;
        // Points at the component's own settings, so a test can alter the light after SetUp and
        // see it in the next Draw.
        lighting = &world.CreateObject("light").AddComponent<engine::SceneLighting>().settings;
        lighting->lightDirection = {0.0f, 0.0f, 1.0f};
        lighting->lightColor = glm::vec3(1.0f);
        lighting->lightIntensity = 1.0f;
        lighting->skyAmbient = lighting->groundAmbient = glm::vec3(0.0f);
        lighting->contactShade = 0.0f;
        // Fog starts at y = 0 and is complete two units further down; what stands at or above zero
        // keeps its colour.
        lighting->floorHeight = 0.0f;
        lighting->fogDepth = 2.0f;
    }

    // Box() is one unit wide, so size is the edge length and the side facing the camera lies at
    // position.z - size / 2. Tests sample that side: size 0.8 at z = 0 gives z = -0.4.
    GameObject& AddBox(glm::vec3 position, float size, glm::vec4 color = BoxColor) {
        GameObject& object = world.CreateObject("box");
        object.GetTransform().SetLocalPosition(position);
        object.AddComponent<engine::MeshRenderer>().AddPart(Box(), color, glm::vec3(0.0f), glm::vec3(size));
        return object;
    }

    engine::CapturedImage Draw() {
        world.Step(1.0f / 60.0f);
        return renderer->CaptureFrame();
    }

    // Reads whatever the camera sees in the direction of the point, so the point must lie on the
    // nearest surface. It fits the image only while Screen's origin is (0, 0), since screen points
    // count from the column's corner and the image covers the whole window.
    glm::ivec3 PixelAt(const engine::CapturedImage& image, glm::vec3 world) const {
        const glm::vec3 screen = camera->WorldToScreenPoint(world);
        return Rgb(image.At(static_cast<int>(screen.x), static_cast<int>(screen.y)));
    }

    engine::World world;
    engine::Renderer* renderer = nullptr;
    engine::Camera* camera = nullptr;
    engine::LightingSettings* lighting = nullptr;
};

TEST_F(RendererTest, BoxShowsItsColourWhereTheCameraProjectsIt) {
    // Off centre on both axes, so a picture flipped in x or y would put the box where the mirrored
    // points look.
    AddBox({1.2f, 0.8f, 0.0f}, 0.8f);
    const engine::CapturedImage image = Draw();
    ASSERT_EQ(image.width, engine::Screen::Width());
    ExpectNear(PixelAt(image, {1.2f, 0.8f, -0.4f}), Rgb(BoxColor), 2, "box centre");
    // Mirrored positions are empty: x is right and y is up on screen, as the camera says.
    ExpectNear(PixelAt(image, {-1.2f, 0.8f, -0.4f}), Rgb(ClearColor), 2, "mirrored in x");
    ExpectNear(PixelAt(image, {1.2f, -0.8f, -0.4f}), Rgb(ClearColor), 2, "mirrored in y");
}

TEST_F(RendererTest, FogDarkensWhatLiesBelowTheFloorTowardsBlack) {
    struct Case {
        float height;      // world y of the box's centre
        float brightness;  // expected share of the box's colour left by the fog
    };
    // The fog is 2 deep from y = 0: one unit down keeps 1 - 1/2 = 0.5 of the colour, three units
    // down is past the end and black.
    const Case cases[] = {{1.0f, 1.0f}, {-1.0f, 0.5f}, {-3.0f, 0.0f}};
    float x = -1.5f;
    for (const Case& c : cases) AddBox({x += 0.75f, c.height, 0.0f}, 0.5f);
    const engine::CapturedImage image = Draw();
    // Both loops walk x from -1.5 to -0.75, 0 and 0.75, so the start has to be set again for the
    // samples to meet the boxes.
    x = -1.5f;
    for (const Case& c : cases)
        ExpectNear(PixelAt(image, {x += 0.75f, c.height, -0.25f}), Rgb(BoxColor * c.brightness), 3,
                   c.height > 0 ? "above the floor" : "below the floor");
}

TEST_F(RendererTest, OutlineRunsAroundTheObjectAlsoBehindOtherGeometry) {
    constexpr glm::vec4 OutlineColor{0.0f, 1.0f, 0.0f, 1.0f};
    constexpr glm::vec4 OccluderColor{0.3f, 0.3f, 0.9f, 1.0f};
    struct Case {
        const char* name;
        bool occluded;
        bool enabled;
        glm::vec4 justOutside;  // the colour beside the box's right edge
        glm::vec4 justInside;   // the colour just inside that edge
    };
    // The outline must show through the wall but stay a ring: just inside the edge the wall's
    // colour is seen, not the outline's.
    const Case cases[] = {
        {"in the open", false, true, OutlineColor, BoxColor},
        {"behind a wall", true, true, OutlineColor, OccluderColor},
        {"disabled", false, false, ClearColor, BoxColor},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject& box = AddBox({0.0f, 0.0f, 0.0f}, 1.0f);
        auto& outline = box.AddComponent<engine::Outline>();
        outline.color = OutlineColor;
        outline.width = 6.0f;
        outline.SetEnabled(c.enabled);
        GameObject* occluder = c.occluded ? &AddBox({0.0f, 0.0f, -2.0f}, 2.0f, OccluderColor) : nullptr;

        const engine::CapturedImage image = Draw();
        const glm::vec3 edge = camera->WorldToScreenPoint({0.5f, 0.0f, -0.5f});
        const int x = static_cast<int>(edge.x), y = static_cast<int>(edge.y);
        // The outline is 6 pixels wide, so 2 pixels outside the edge falls within it; 3 pixels
        // inside keeps away from the blending at the edge.
        ExpectNear(Rgb(image.At(x + 2, y)), Rgb(c.justOutside), 3, "just outside");
        ExpectNear(Rgb(image.At(x - 3, y)), Rgb(c.justInside), 3, "just inside");

        // The cases share one world, so the objects of one must go before the next is drawn; a
        // wall left behind would cover the middle.
        world.Destroy(box);
        if (occluder) world.Destroy(*occluder);
    }
}

TEST_F(RendererTest, ManySamePrimitivesDrawInAFewInstancedCalls) {
    // Boxes and spheres alternate, 250 of each, so two calls are enough only if parts are grouped
    // by mesh across the scene instead of drawn in creation order.
    for (int i = 0; i < 500; ++i) {
        GameObject& object = world.CreateObject("item");
        object.GetTransform().SetLocalPosition({static_cast<float>(i % 25) * 0.2f - 2.5f, static_cast<float>(i / 25) * 0.2f - 2.0f, 2.0f});
        object.AddComponent<engine::MeshRenderer>().AddPart(i % 2 ? Box() : engine::Primitives::Sphere(), BoxColor,
                                                            glm::vec3(0.0f), glm::vec3(0.15f));
    }
    Draw();
    EXPECT_EQ(renderer->LastFrameStats().instances, 500);
    EXPECT_LE(renderer->LastFrameStats().drawCalls, 2);
}

TEST_F(RendererTest, ReplacedFloorMeshDrawsTheNewTriangles) {
    // Look straight down at the floor, lit by ambient alone.
    camera->GetTransform().SetLocalPosition({0.0f, 6.0f, 0.0f});
    camera->GetTransform().SetLocalEulerAngles({90.0f, 0.0f, 0.0f});
    lighting->lightIntensity = 0.0f;
    lighting->skyAmbient = lighting->groundAmbient = glm::vec3(1.0f);
    auto floor = std::make_shared<engine::Mesh>();
    world.CreateObject("floor").AddComponent<engine::MeshRenderer>().AddPart(floor, BoxColor);

    const std::vector<glm::vec2> left{{-2, -1}, {-0.5f, -1}, {-0.5f, 1}, {-2, 1}};
    const std::vector<glm::vec2> right{{0.5f, -1}, {2, -1}, {2, 1}, {0.5f, 1}};
    const std::vector<std::uint32_t> counterClockwise{0, 1, 2, 0, 2, 3};
    const std::vector<std::uint32_t> clockwise{0, 2, 1, 0, 3, 2};
    struct Step {
        const std::vector<glm::vec2>& points;
        const std::vector<std::uint32_t>& indices;
        glm::vec4 leftColor, rightColor;
    };
    for (const Step& step : {Step{left, counterClockwise, BoxColor, ClearColor},
                             Step{right, clockwise, ClearColor, BoxColor}}) {
        // The mesh is changed in place while the renderer's part keeps pointing at it. In the
        // second step the left side must turn back to ClearColor, which shows that the old
        // triangles are gone, and triangles with the reversed index order must still be visible
        // from above.
        floor->SetFloorTriangles(step.points, step.indices);
        const engine::CapturedImage image = Draw();
        ExpectNear(PixelAt(image, {-1.2f, 0.0f, 0.0f}), Rgb(step.leftColor), 2, "left");
        ExpectNear(PixelAt(image, {1.2f, 0.0f, 0.0f}), Rgb(step.rightColor), 2, "right");
    }
}

TEST_F(RendererTest, UiIsDrawnOnTopAndItsBitmapUploadedAgainWhenItsVersionMoves) {
    AddBox({0.0f, 0.0f, 0.0f}, 2.0f);
    auto bitmap = std::make_shared<engine::UiBitmap>();
    bitmap->width = bitmap->height = 2;
    bitmap->rgba.assign(16, 0);
    // Fills whole texels, since i % 4 runs through r, g, b and a, then moves the version. The
    // bitmap object and its size stay the same between colours, so the version is what tells the
    // renderer to upload again.
    const auto paint = [&](glm::u8vec4 color) {
        for (size_t i = 0; i < bitmap->rgba.size(); ++i) bitmap->rgba[i] = color[static_cast<int>(i % 4)];
        ++bitmap->version;
    };
    // The source holds bitmap by reference and is called while drawing, so frames may be drawn
    // only while this test body runs.
    renderer->SetUiSource([&](engine::UiDrawList& list) {
        const float s = static_cast<float>(Size);
        // Each corner doubles as the texture coordinate; as a position it runs from Size / 4 to 3
        // * Size / 4, a square around the centre pixel read below.
        for (glm::vec2 corner : {glm::vec2(0, 0), glm::vec2(1, 0), glm::vec2(1, 1), glm::vec2(0, 1)})
            list.vertices.push_back({corner * s * 0.5f + s * 0.25f, corner, glm::vec4(1.0f)});
        const std::uint32_t quad[] = {0, 1, 2, 0, 2, 3};
        list.AddTriangles(bitmap, 0, quad, 6);
    });
    const int centre = Size / 2;
    for (glm::u8vec4 color : {glm::u8vec4(255, 0, 255, 255), glm::u8vec4(0, 255, 0, 255)}) {
        paint(color);
        ExpectNear(Rgb(Draw().At(centre, centre)), glm::ivec3(color), 1, "over the box");
    }
}

// Blob shadows darken the patterned floor only: not the opening in it, not the things standing on it, and less
// the higher their object is.
TEST_F(RendererTest, BlobShadowsDarkenThePatternedFloorAloneAndFadeWithHeight) {
    camera->GetTransform().SetLocalPosition({0.0f, 8.0f, 0.0f});
    camera->GetTransform().SetLocalEulerAngles({90.0f, 0.0f, 0.0f});
    lighting->lightIntensity = 0.0f;
    lighting->skyAmbient = lighting->groundAmbient = glm::vec3(1.0f);
    // A floor strip from x = -3 to 3 with an opening from x = -0.5 to 0.5.
    auto floorMesh = std::make_shared<engine::Mesh>();
    floorMesh->SetFloorTriangles(
        {{-3, -1}, {-0.5f, -1}, {-0.5f, 1}, {-3, 1}, {0.5f, -1}, {3, -1}, {3, 1}, {0.5f, 1}},
        {0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7});
    GameObject& floor = world.CreateObject("floor");
    floor.AddComponent<engine::MeshRenderer>().AddPart(floorMesh, BoxColor);
    floor.AddComponent<engine::PatternedSurface>();
    GameObject& standing = AddBox({-2.2f, 0.15f, 0.0f}, 0.3f, {0.3f, 0.8f, 0.3f, 1.0f});
    standing.AddComponent<engine::BlobShadow>(glm::vec2(0.45f), 0.5f);

    struct Case {
        const char* name;
        float x, height;
        bool darker;
    };
    // FadeHeight + 0.5 is past the height at which a shadow is gone, and SinkDepth + 0.1 past the
    // depth at which a sunk object stops casting one.
    const Case cases[] = {
        {"on the floor", -1.3f, 0.0f, true},
        {"high above the floor", 1.3f, engine::BlobShadow::FadeHeight + 0.5f, false},
        {"over the opening", 0.0f, 0.0f, false},
        {"sunk under the floor", 2.3f, -engine::BlobShadow::SinkDepth - 0.1f, false},
    };
    // These casters have no mesh, so nothing hides the floor under them, and they stand far enough
    // apart in x for one frame to serve all the cases.
    for (const Case& c : cases) {
        GameObject& caster = world.CreateObject(c.name);
        caster.GetTransform().SetLocalPosition({c.x, c.height, 0.0f});
        caster.AddComponent<engine::BlobShadow>(glm::vec2(0.3f), 0.5f);
    }
    const engine::CapturedImage image = Draw();
    for (const Case& c : cases) {
        const glm::ivec3 pixel = PixelAt(image, {c.x, 0.0f, 0.0f});
        const glm::ivec3 bare = std::abs(c.x) < 0.5f ? Rgb(ClearColor) : Rgb(BoxColor);
        // Red, green and blue of the bare floor add up to 204 + 77 + 51 = 332, so the shadow has
        // to bring the sum under 272.
        if (c.darker)
            EXPECT_LT(pixel.r + pixel.g + pixel.b, bare.r + bare.g + bare.b - 60) << c.name;
        else
            ExpectNear(pixel, bare, 2, c.name);
    }
    ExpectNear(PixelAt(image, {-2.2f, 0.3f, 0.0f}), Rgb(glm::vec4(0.3f, 0.8f, 0.3f, 1.0f)), 2,
               "the top of a thing standing in its own shadow");
    // The box ends at z = 0.15, so z = 0.4 reads the floor next to it; red must drop from 204 to
    // under 184.
    EXPECT_LT(Rgb(image.At(static_cast<int>(camera->WorldToScreenPoint({-2.2f, 0.0f, 0.4f}).x),
                           static_cast<int>(camera->WorldToScreenPoint({-2.2f, 0.0f, 0.4f}).y)))
                  .r,
              Rgb(BoxColor).r - 20)
        << "the floor beside a thing standing on it";
}

// The floor alone shows its rugs: a rug's colour where it lies, its lighter stripe inside its edge, the floor's
// own colour beyond it, and a thing standing on the rug keeps its own colour.
TEST_F(RendererTest, RugsLieOnThePatternedFloorAndNothingElse) {
    camera->GetTransform().SetLocalPosition({0.0f, 8.0f, 0.0f});
    camera->GetTransform().SetLocalEulerAngles({90.0f, 0.0f, 0.0f});
    lighting->lightIntensity = 0.0f;
    lighting->skyAmbient = lighting->groundAmbient = glm::vec3(1.0f);
    constexpr glm::vec4 RugColor{0.2f, 0.3f, 0.9f, 1.0f};
    auto floorMesh = std::make_shared<engine::Mesh>();
    floorMesh->SetFloorTriangles({{-3, -3}, {3, -3}, {3, 3}, {-3, 3}}, {0, 1, 2, 0, 2, 3});
    GameObject& floor = world.CreateObject("floor");
    floor.AddComponent<engine::MeshRenderer>().AddPart(floorMesh, BoxColor);
    engine::SurfacePattern& pattern = floor.AddComponent<engine::PatternedSurface>().pattern;
    // Centre, half size and colour: the rug runs from x = -2.2 to 0.2. The stripe is read at -0.1,
    // which is 0.3 inside the right edge, and the bare floor at 1.5.
    pattern.rugs[0] = {{-1.0f, 0.0f}, {1.2f, 1.2f}, RugColor};
    pattern.rugCount = 1;
    constexpr glm::vec4 StandingColor{0.3f, 0.8f, 0.3f, 1.0f};
    AddBox({-1.6f, 0.15f, 0.0f}, 0.3f, StandingColor);

    const engine::CapturedImage image = Draw();
    ExpectNear(PixelAt(image, {-0.6f, 0.0f, 0.0f}), Rgb(RugColor), 3, "the rug's middle");
    ExpectNear(PixelAt(image, {-0.1f, 0.0f, 0.0f}), Rgb(glm::mix(RugColor, glm::vec4(1.0f), 0.5f)), 3,
               "the rug's stripe, 0.3 inside its edge");
    ExpectNear(PixelAt(image, {1.5f, 0.0f, 0.0f}), Rgb(BoxColor), 2, "the floor beyond the rug");
    ExpectNear(PixelAt(image, {-1.6f, 0.3f, 0.0f}), Rgb(StandingColor), 2, "a box standing on the rug");
}

// In a landscape window the scene fills the whole window, beside the interface's portrait column too, and the
// capture is the whole window; screen points are the column's. With no camera drawing, the window takes the
// renderer's backdrop.
TEST_F(RendererTest, LandscapeSceneFillsTheWholeWindowBesideTheInterfaceColumn) {
    const int width = engine::Screen::Width(), height = engine::Screen::Height();
    engine::Screen::SetSize(width / 2, height);
    engine::Screen::SetOrigin(width / 4, 0);
    const glm::vec3 side{-1.6f, 0.0f, 0.0f};
    AddBox(side, 0.6f);
    // Taken while the column is set, because the projection depends on Screen. The box lies left
    // of the column, so x is negative here; adding the origin, width / 4, gives its place in the
    // window's image.
    const glm::vec3 onScreen = camera->WorldToScreenPoint(side - glm::vec3(0.0f, 0.0f, 0.3f));
    const engine::CapturedImage withCamera = Draw();
    constexpr glm::vec4 Backdrop{0.8f, 0.6f, 0.2f, 1.0f};
    renderer->SetBackdrop(Backdrop);
    // With the camera off its clearColor no longer applies, so the backdrop must fill the column
    // as well as the sides.
    camera->GetGameObject().SetActive(false);
    const engine::CapturedImage withoutCamera = Draw();
    // Restored before the first ASSERT, which could return and leave later tests with a column.
    engine::Screen::SetSize(width, height);
    engine::Screen::SetOrigin(0, 0);
    ASSERT_EQ(withCamera.width, width);
    ASSERT_LT(onScreen.x, 0.0f) << "the box stands left of the column";
    const int x = static_cast<int>(onScreen.x) + width / 4, y = static_cast<int>(onScreen.y);
    ASSERT_GE(x, 0);
    ExpectNear(Rgb(withCamera.At(x, y)), Rgb(BoxColor), 2, "the box beside the column");
    ExpectNear(Rgb(withCamera.At(width / 2, height / 2)), Rgb(ClearColor), 2, "the column");
    ExpectNear(Rgb(withCamera.At(width - width / 8, height / 2)), Rgb(ClearColor), 2, "right of the column");
    ExpectNear(Rgb(withoutCamera.At(width / 8, height / 2)), Rgb(Backdrop), 2, "left, no camera");
    ExpectNear(Rgb(withoutCamera.At(width / 2, height / 2)), Rgb(Backdrop), 2, "the column, no camera");
}

// A driver that offers no multisampling draws the scene straight into the window and says so once.
TEST_F(RendererTest, WithoutMultisamplingTheTargetStandsAsideAndLogsOneLine) {
    engine::LogCapture log;
    // One sample per pixel means no multisampling, so Begin returns false and there is nothing to
    // resolve. It is called twice to show that the warning is not repeated with each frame.
    engine::MultisampleTarget unsampled(1);
    EXPECT_FALSE(unsampled.Begin({64, 64}));
    EXPECT_FALSE(unsampled.Begin({64, 64}));
    EXPECT_EQ(log.Count(engine::LogLevel::Warning,
                        "Multisampling is not available: edges are drawn without anti-aliasing"), 1);
    engine::MultisampleTarget sampled;
    EXPECT_TRUE(sampled.Begin({64, 64})) << "the test driver multisamples";
    sampled.Resolve();
}

}  // namespace
