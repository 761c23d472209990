/*
 * Builds UI draw lists from small scenes and checks their geometry directly, without rendering a
 * frame. A test lays out widgets, has the UI system fill a list of vertices, indices and draw
 * commands, then measures it: covered area, bounds in screen pixels, texture coordinates, or how
 * many draws were needed. Positions have their origin at the bottom left with y growing upward. On
 * the 540 x 960 screen one canvas unit is half a pixel, while the default test screen of 1080 x
 * 1920 maps units to pixels one to one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "support/UiTestWorld.h"

namespace {

using testing_support::UiTestWorld;

// Half the absolute cross product of two edges, so the winding of the triangle does not matter.
// For (0,0), (2,0), (0,2) it gives half of 4, which is 2.
float TriangleArea(glm::vec2 a, glm::vec2 b, glm::vec2 c) {
    return 0.5f * std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y));
}

// Sums the triangles as they are indexed, so an overlap counts twice and a result equal to the
// shape's area also speaks against doubled triangles. An empty list gives 0, because the bound
// adds 2 to the index instead of subtracting from the size.
float CoveredArea(const engine::UiDrawList& list) {
    float area = 0.0f;
    for (size_t i = 0; i + 2 < list.indices.size(); i += 3)
        area += TriangleArea(list.vertices[list.indices[i]].position, list.vertices[list.indices[i + 1]].position,
                             list.vertices[list.indices[i + 2]].position);
    return area;
}

struct FillCase {
    const char* name;
    engine::ImageFill fill;
    // The fill amount given to the image; expectedShare is the part of the full rectangle's area
    // that should then be covered, from 0 to 1.
    float amount;
    float expectedShare;
};

class FillTest : public ::testing::TestWithParam<FillCase> {};

// A 600 x 200 bar on a 540 x 960 screen (half scale): 300 x 100 pixels.
TEST_P(FillTest, FilledBarCoversItsShareOfTheRectangle) {
    UiTestWorld scene(540, 960);
    engine::Image& bar = scene.AddImage("bar", scene.Root(), {600, 200});
    bar.fill = GetParam().fill;
    bar.fillAmount = GetParam().amount;
    engine::UiDrawList list;
    scene.ui->BuildDrawList(scene.world, list);
    // For a half fill this is 0.5 * 300 * 100 = 15000 square pixels, with one square pixel allowed
    // for rounding.
    EXPECT_NEAR(CoveredArea(list), GetParam().expectedShare * 300.0f * 100.0f, 1.0f);
    for (const engine::UiVertex& vertex : list.vertices) {
        // The area alone would not notice a bar drawn in the wrong place. The full bar spans 270 -
        // 150 to 270 + 150, and no fill may reach beyond that.
        EXPECT_GE(vertex.position.x, 120.0f - 1e-3f);
        EXPECT_LE(vertex.position.x, 420.0f + 1e-3f);
    }
}

// The last argument turns each case's name into the test's suffix, so the names must be unique and
// contain just letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, FillTest,
                         ::testing::Values(FillCase{"horizontal_half", engine::ImageFill::Horizontal, 0.5f, 0.5f},
                                           FillCase{"horizontal_empty", engine::ImageFill::Horizontal, 0.0f, 0.0f},
                                           FillCase{"radial_quarter", engine::ImageFill::Radial360, 0.25f, 0.25f},
                                           FillCase{"radial_three_quarters", engine::ImageFill::Radial360, 0.75f,
                                                    0.75f},
                                           FillCase{"radial_full", engine::ImageFill::Radial360, 1.0f, 1.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(UiDrawListTest, RadialQuarterIsTheTopRightQuarterClockwise) {
    UiTestWorld scene(540, 960);
    engine::Image& dial = scene.AddImage("dial", scene.Root(), {400, 400});
    dial.fill = engine::ImageFill::Radial360;
    dial.fillAmount = 0.25f;
    engine::UiDrawList list;
    scene.ui->BuildDrawList(scene.world, list);
    // Without vertices the loop below would pass without checking anything.
    ASSERT_FALSE(list.vertices.empty());
    // The dial is 200 pixels wide about the centre (270, 480). A quarter that starts at the top
    // and runs clockwise stays right of and above that point; running the other way would put x
    // below 270.
    for (const engine::UiVertex& vertex : list.vertices) {
        EXPECT_GE(vertex.position.x, 270.0f - 1e-3f);
        EXPECT_GE(vertex.position.y, 480.0f - 1e-3f);
    }
}

TEST(UiDrawListTest, ShapesAndTextShareOneDrawAndShapesStayPlain) {
    UiTestWorld scene(540, 960);
    scene.AddImage("panel", scene.Root(), {800, 600}).shape = engine::ImageShape::RoundedRectangle;
    scene.AddImage("coin", scene.Root(), {100, 100}).shape = engine::ImageShape::Icon;
    scene.AddImage("ring", scene.Root(), {100, 100}).shape = engine::ImageShape::Ring;
    auto& label = scene.AddRect("label", scene.Root(), {600, 100}).GetGameObject().AddComponent<engine::Text>();
    label.text = "Hi";
    engine::UiDrawList list;
    scene.ui->BuildDrawList(scene.world, list);
    // Stops the test here on a mismatch, because the next lines index the first command.
    ASSERT_EQ(list.commands.size(), 1u);
    ASSERT_NE(list.commands[0].texture, nullptr);
    // The single command has to span the whole index list, otherwise part of the geometry would go
    // undrawn.
    EXPECT_EQ(list.commands[0].indexCount, list.indices.size());
    // The label's rectangle on screen: 300 x 50 pixels about the centre.
    int sampled = 0;
    for (const engine::UiVertex& vertex : list.vertices) {
        // PlainUv marks a vertex that takes no texture sample, which is what lets shapes sit in
        // the same draw as glyphs.
        if (vertex.uv == engine::PlainUv) continue;
        ++sampled;
        EXPECT_GE(vertex.uv.x, 0.0f);
        EXPECT_GE(vertex.uv.y, 0.0f);
        // The panel is 400 pixels wide, so its sides lie about 200 from the centre and would break
        // this bound if its vertices sampled the atlas.
        EXPECT_LT(std::abs(vertex.position.x - 270.0f), 150.0f) << "a shape samples the glyph atlas";
        EXPECT_LT(std::abs(vertex.position.y - 480.0f), 50.0f) << "a shape samples the glyph atlas";
    }
    // Proves that the label produced glyphs at all; the checks in the loop say nothing if every
    // vertex is plain.
    EXPECT_GT(sampled, 0);
    EXPECT_EQ(sampled % 4, 0) << "glyphs are quads";
}

// Back to front: a panel, a label, a badge over it, a second label in another size and a shape over that. The
// shapes join the text around them, and text of every size packs into one sheet: one draw for the lot.
TEST(UiDrawListTest, ShapesAndTextOfEverySizeShareOneDraw) {
    UiTestWorld scene(540, 960);
    scene.AddImage("panel", scene.Root(), {800, 600});
    auto& small = scene.AddRect("small", scene.Root(), {600, 100}).GetGameObject().AddComponent<engine::Text>();
    small.text = "a";
    small.fontSize = 30.0f;
    scene.AddImage("badge", scene.Root(), {100, 100}).shape = engine::ImageShape::Circle;
    auto& large = scene.AddRect("large", scene.Root(), {600, 300}).GetGameObject().AddComponent<engine::Text>();
    large.text = "b";
    large.fontSize = 200.0f;
    scene.AddImage("cover", scene.Root(), {50, 50});
    engine::UiDrawList list;
    scene.ui->BuildDrawList(scene.world, list);
    ASSERT_EQ(list.commands.size(), 1u);
    ASSERT_NE(list.commands[0].texture, nullptr);
    EXPECT_EQ(list.commands[0].indexCount, list.indices.size());
    // At half scale, font sizes 30 and 200 become 15 and 100 pixels. Each keeps its own atlas
    // object even though the glyphs of both end up in one texture.
    EXPECT_NE(scene.ui->Fonts().AtlasFor(15.0f), scene.ui->Fonts().AtlasFor(100.0f)) << "the sizes still differ";
}

struct AlignmentCase {
    engine::HorizontalAlignment horizontal;
    engine::VerticalAlignment vertical;
};

// Glyph quads of a label in its 900 x 300 rectangle, centred on a 1080 x 1920 screen: x 90..990, y 810..1110.
TEST(UiDrawListTest, GlyphQuadsLieInsideTheLabelForEveryAlignment) {
    using H = engine::HorizontalAlignment;
    using V = engine::VerticalAlignment;
    // Five pairs are enough to use every horizontal and every vertical choice at least once,
    // without running all nine combinations.
    const AlignmentCase cases[] = {{H::Left, V::Top}, {H::Center, V::Middle}, {H::Right, V::Bottom},
                                   {H::Left, V::Bottom}, {H::Right, V::Top}};
    UiTestWorld scene;
    auto& label = scene.AddRect("label", scene.Root(), {900, 300}).GetGameObject().AddComponent<engine::Text>();
    label.text = "SINKHOLE 42 WELL DONE AND MORE WORDS";  // wraps onto two lines at this size
    label.fontSize = 90;
    for (const AlignmentCase& each : cases) {
        label.horizontalAlignment = each.horizontal;
        label.verticalAlignment = each.vertical;
        engine::UiDrawList list;
        scene.ui->BuildDrawList(scene.world, list);
        // Requires more than 20 glyphs at four vertices each, so a label that lost most of its
        // text cannot pass the bounds checks. The text has 30 characters apart from its spaces.
        ASSERT_GT(list.vertices.size(), 4u * 20u);
        // Starting from reversed extremes lets the first vertex replace both corners.
        glm::vec2 low(1e9f), high(-1e9f);
        for (const engine::UiVertex& vertex : list.vertices) {
            low = glm::min(low, vertex.position);
            high = glm::max(high, vertex.position);
        }
        // Attaches the alignment and the measured bounds to any failure below, since the loop
        // shares its checks between all the cases.
        SCOPED_TRACE(testing::Message() << "alignment " << static_cast<int>(each.horizontal) << "/"
                                        << static_cast<int>(each.vertical) << " ink " << low.x << "," << low.y
                                        << " .. " << high.x << "," << high.y);
        EXPECT_GE(low.x, 90.0f);
        EXPECT_LE(high.x, 990.0f);
        EXPECT_GE(low.y, 810.0f);
        EXPECT_LE(high.y, 1110.0f);
        // The alignment is really applied: the ink hugs the chosen edge within a tenth of an em.
        if (each.horizontal == H::Left) {
            EXPECT_LT(low.x, 90.0f + 9.0f);
        }
        if (each.horizontal == H::Right) {
            EXPECT_GT(high.x, 990.0f - 9.0f);
        }
        // Top is the high y edge, at 1110. The allowance here is 18 pixels, a fifth of the font
        // size of 90.
        if (each.vertical == V::Top) {
            EXPECT_GT(high.y, 1110.0f - 18.0f);
        }
    }
}

// A centred label that reserves the width of its longest form starts at the same x whatever its tail, and the
// longest form is centred; without the reserve the shorter text would sit further right.
TEST(UiDrawListTest, AReservedWidthKeepsACentredLabelStillAsItsTailGrows) {
    UiTestWorld scene;
    auto& label = scene.AddRect("label", scene.Root(), {900, 200}).GetGameObject().AddComponent<engine::Text>();
    label.fontSize = 80;
    label.wrap = false;
    // Builds a new list from the label's current text and returns the smallest and largest x of
    // its vertices; the vec2 holds a range, not a point.
    const auto ink = [&] {
        engine::UiDrawList list;
        scene.ui->BuildDrawList(scene.world, list);
        glm::vec2 range(1e9f, -1e9f);
        for (const engine::UiVertex& vertex : list.vertices) {
            range.x = std::min(range.x, vertex.position.x);
            range.y = std::max(range.y, vertex.position.x);
        }
        return range;
    };
    label.text = "Loading";
    // Has to be measured before the reserve is set, as the baseline the reserved start is compared
    // with.
    const float unreservedStart = ink().x;
    label.reservedWidthOf = "Loading...";
    const float start = ink().x;
    // Centring the longer form moves the start left by half the width of the dots. If the word
    // took 300 pixels and the dots 60, the start would go from 540 - 150 = 390 to 540 - 180 = 360.
    EXPECT_LT(start, unreservedStart - 10.0f);
    for (const char* text : {"Loading.", "Loading..", "Loading..."}) {
        label.text = text;
        EXPECT_NEAR(ink().x, start, 0.5f) << text;
    }
    // The loop leaves the label at its longest form, so this measures the full text; its midpoint
    // should be the screen's centre, 540.
    const glm::vec2 full = ink();
    EXPECT_NEAR((full.x + full.y) * 0.5f, 540.0f, 6.0f) << "the whole of Loading... is centred";
}

TEST(UiDrawListTest, MissingFontLogsOnceAndTextDrawsNothing) {
    // Sets the world up by hand instead of through UiTestWorld, because the UI system needs to be
    // given a font path that does not exist.
    testing_support::TestWorld test;
    engine::Screen::SetSize(540, 960);
    auto& ui = test.world.AddSystem<engine::UiSystem>("/nonexistent/font.otf");
    engine::GameObject& canvas = test.world.CreateObject("Canvas");
    canvas.AddComponent<engine::Canvas>();
    auto& label = test.world.CreateObject("label", &canvas.GetTransform()).AddComponent<engine::Text>();
    label.text = "TIME UP!";
    engine::UiDrawList list;
    ui.BuildDrawList(test.world, list);
    // The second build shows that the error is reported once and not on every frame; the log must
    // hold one line in all.
    ui.BuildDrawList(test.world, list);
    EXPECT_TRUE(list.vertices.empty());
    EXPECT_EQ(test.log.Lines().size(), 1u);
    EXPECT_TRUE(test.log.ContainsSubstring(engine::LogLevel::Error, "UI font missing"));
}

TEST(UiDrawListTest, WorldSpaceWidgetIsDrawnWhereTheCameraSeesIt) {
    UiTestWorld scene(540, 960);
    engine::GameObject& cameraObject = scene.world.CreateObject("Camera");
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    cameraObject.GetTransform().SetPosition({0, 5, -10});
    cameraObject.GetTransform().SetLocalEulerAngles({20, 0, 0});
    engine::GameObject& worldCanvas = scene.world.CreateObject("WorldCanvas");
    worldCanvas.AddComponent<engine::Canvas>().renderMode = engine::RenderMode::WorldSpace;
    worldCanvas.GetTransform().SetPosition({1, 0.5f, 2});
    // Shrinks canvas units to hundredths of a world unit: the 40 x 40 badge becomes 0.4 x 0.4.
    worldCanvas.GetTransform().SetLocalScale(glm::vec3(0.01f));
    scene.AddImage("badge", worldCanvas.GetTransform(), {40, 40});
    engine::UiDrawList list;
    scene.ui->BuildDrawList(scene.world, list);
    // One quad is expected, and the average below depends on it: each corner is weighted by a
    // quarter.
    ASSERT_EQ(list.vertices.size(), 4u);
    glm::vec2 centre(0.0f);
    for (const engine::UiVertex& vertex : list.vertices) centre += vertex.position * 0.25f;
    // The badge is centred on its canvas, so its middle should land where the camera projects the
    // canvas position. Perspective makes the mean of four projected corners differ slightly from
    // the projected centre, hence the half pixel tolerance.
    const glm::vec3 expected = camera.WorldToScreenPoint({1, 0.5f, 2});
    EXPECT_NEAR(centre.x, expected.x, 0.5f);
    EXPECT_NEAR(centre.y, expected.y, 0.5f);
}

}  // namespace

namespace {

// The frame in which a new glyph grows the shared glyph sheet: a text drawn before it in that frame keeps the
// texture coordinates it has on every later frame, rather than sampling the sheet as it was (squashed letters,
// or blanks where the sheet had been empty).
TEST(UiDrawListTest, ATextDrawnBeforeTheGlyphSheetGrowsKeepsItsTextureCoordinates) {
    UiTestWorld scene(540, 960);
    auto addLabel = [&](const char* name, const char* text, float size) {
        auto& label = scene.AddRect(name, scene.Root(), {1000, 400}).GetGameObject().AddComponent<engine::Text>();
        label.text = text;
        label.fontSize = size;
        label.wrap = false;
        return &label;
    };
    addLabel("badge", "LEVEL 2", 40.0f);
    engine::UiDrawList list;
    scene.ui->BuildDrawList(scene.world, list);
    // The badge is added first and so comes first in the list. These leading vertices can
    // therefore be matched by index in later builds, even with the banner's vertices after them.
    const size_t badgeVertices = list.vertices.size();
    ASSERT_GT(badgeVertices, 0u);
    const int sheetBefore = scene.ui->Fonts().SheetHeight();

    // Many different characters at 160 pixels each once scaled, enough to outgrow the sheet that
    // the badge alone needed.
    addLabel("banner", "COMPLETE! ABDFGHIJKMNOQRSUWXYZ 013456789", 320.0f);
    scene.ui->BuildDrawList(scene.world, list);
    // If the sheet had not grown, the comparison below would prove nothing, so the test stops
    // here.
    ASSERT_GT(scene.ui->Fonts().SheetHeight(), sheetBefore) << "the banner's glyphs grew the sheet";
    // Copied out because the next build reuses the same list. Texture coordinates are fractions of
    // the sheet, so growth changes them: a glyph at row 64 is at 0.25 in a sheet 256 high but at
    // 0.125 in one of 512.
    std::vector<glm::vec2> grownFrame;
    for (size_t i = 0; i < badgeVertices; ++i) grownFrame.push_back(list.vertices[i].uv);
    // Nothing new is on screen this time, so the sheet keeps its size and this build gives the
    // settled coordinates to compare with.
    scene.ui->BuildDrawList(scene.world, list);
    for (size_t i = 0; i < badgeVertices; ++i) {
        EXPECT_FLOAT_EQ(grownFrame[i].x, list.vertices[i].uv.x) << "vertex " << i;
        EXPECT_FLOAT_EQ(grownFrame[i].y, list.vertices[i].uv.y) << "vertex " << i;
    }
}

}  // namespace
