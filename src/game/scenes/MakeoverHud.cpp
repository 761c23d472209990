/*
 * Builds the makeover interface and wires it to the furniture already standing in the room. Build
 * makes the canvas and calls one builder for the buttons and one for each of the three banners.
 * Each builder creates its rects and texts first, then hands pointers to them to the component
 * that drives them, so no behaviour lives here. The world owns the objects; the pointers only
 * refer to them. Creation order matters throughout, since later siblings are drawn on top.
 */
#include "game/scenes/MakeoverHud.h"

#include <array>
#include <string>

#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/hud/tutorials/TutorialHand.h"
#include "game/look/Palette.h"
#include "game/look/Widgets.h"
#include "game/makeover/ButtonLayout.h"
#include "game/makeover/FurnitureButton.h"
#include "game/makeover/GrayOut.h"
#include "game/makeover/HoldText.h"
#include "game/makeover/MakeoverHand.h"
#include "game/makeover/RoomComplete.h"
#include "game/makeover/SceneEnd.h"
#include "game/makeover/SceneStart.h"
#include "game/makeover/Tick.h"
#include "game/services/BannerStrip.h"

namespace game {
namespace {

using engine::GameObject;
using engine::ImageShape;
using engine::RectTransform;
using engine::Text;
using engine::Transform;
using engine::World;

constexpr glm::vec2 Centre{0.5f, 0.5f};
constexpr float BandAlpha = 0.6f;  // the band is see-through ink
constexpr glm::vec4 GreyOutColor{0.42f, 0.40f, 0.48f, 0.72f};
constexpr float ReferenceWidth = 1080.0f;
// 864 track units, which the track's scale of 1.25 turns back into the 1080 reference units of the
// screen.
constexpr float TrackWidth = ReferenceWidth / MakeoverHud::BannerTrackScale;

// Track units for a size in reference units: the lines are sized for the screen, not for their track.
constexpr float OnTrack(float reference) { return reference / MakeoverHud::BannerTrackScale; }

// How the buttons of one size class look.
struct SizeLook {
    const char* name;
    Palette::Named color;
    float dot;  // row units: the dot grows with the size class, so the buttons read small to huge
};
// Indexed by a target's size cast to a number, and by the same index as the panels, so the entries
// must keep the order of the size enum.
constexpr std::array<SizeLook, 4> SizeLooks{{{"Small", Palette::Mint, 16.0f},
                                             {"Medium", Palette::Sky, 24.0f},
                                             {"Large", Palette::Lilac, 32.0f},
                                             {"Huge", Palette::Coral, 40.0f}}};

// One centred line of white text. Its rect is 1.4 font sizes high, so a size of 100 gets 140
// units. Sizes and positions are in the parent's units: on a track pass them through OnTrack, and
// elsewhere give a width too, as the default one is meant for tracks.
Text& Line(World& world, const char* name, Transform& parent, std::string text, float fontSize, glm::vec2 position,
           float width = TrackWidth) {
    RectTransform& rect = Widgets::Rect(world, name, parent, Centre, {width, fontSize * 1.4f}, position);
    Text& label = Widgets::Label(rect, std::move(text), fontSize, Palette::White);
    label.outline = true;
    label.shadow = true;
    // A text wider than its rect stays on one line instead of breaking into the line below.
    label.wrap = false;
    // Lets touches through to what lies beneath, such as the face of a button under its count.
    label.raycastTarget = false;
    return label;
}

GameObject& Band(World& world, const char* name, Transform& root, float height) {
    // Spans the screen's width whatever its shape, with a margin past either edge.
    RectTransform& band =
        Widgets::Rect(world, name, root, Centre, {ReferenceWidth * 0.2f, height}, {0.0f, MakeoverHud::BannerHeight});
    // With the anchors on the left and right edges, the x size is added to the parent's width: 216
    // units in all, 108 past either edge. The y anchors coincide, so the height is used as given.
    band.SetAnchors({0.0f, 0.5f}, {1.0f, 0.5f});
    Widgets::Shape(band, ImageShape::Rectangle, Palette::Ink.WithAlpha(BandAlpha));
    return band.GetGameObject();
}

// An invisible parent for sliding lines. One unit of a child's position or size is 1.25 reference
// units on the canvas, so a line moved 800 track units has gone 1,000 reference units.
Transform& Track(World& world, const char* name, Transform& root) {
    RectTransform& track =
        Widgets::Rect(world, name, root, Centre, {TrackWidth, 300.0f}, {0.0f, MakeoverHud::BannerHeight});
    track.GetTransform().SetLocalScale(glm::vec3(MakeoverHud::BannerTrackScale));
    return track.GetTransform();
}

// The objects of one size class that GrayOut and ButtonLayout are given later. The grey-out and
// the tick are null until FinishPanel has run.
struct Panel {
    RectTransform* rect;
    GameObject* greyOut;
    GameObject* tick;
};

// An empty rect at the row's centre, with nothing drawn; ButtonLayout receives it for placing.
Panel BuildPanel(World& world, Transform& row, const SizeLook& look) {
    const std::string name = std::string(look.name) + " panel";
    RectTransform& panel = Widgets::Rect(world, name.c_str(), row, Centre, glm::vec2(MakeoverHud::PanelSize), {});
    return {&panel, nullptr, nullptr};
}

// Drawn over the panel's buttons: created after them.
void FinishPanel(World& world, Panel& panel) {
    Transform& parent = panel.rect->GetTransform();
    RectTransform& grey = Widgets::Rect(world, "Grey out", parent, Centre, glm::vec2(MakeoverHud::PanelSize), {});
    Widgets::Shape(grey, ImageShape::RoundedRectangle, GreyOutColor).cornerRadius = 30.0f;
    panel.greyOut = &grey.GetGameObject();
    // Created after the grey-out so that the tick shows over it, and slightly smaller than the
    // panel: 123.5 row units.
    RectTransform& tick = Widgets::Rect(world, "Tick", parent, Centre, glm::vec2(MakeoverHud::PanelSize * 0.95f), {});
    Widgets::Icon(tick, engine::ImageIcon::Tick);
    tick.GetGameObject().AddComponent<Tick>();
    panel.tick = &tick.GetGameObject();
}

// Adds the button of one target to the panel of its size. Targets of the same size get rects of
// the same place and extent, stacked in the panel, and each FurnitureButton is told the level that
// introduces its target.
void BuildButton(World& world, Panel& panel, const MakeoverRoomBuilder::BuiltTarget& built) {
    const RoomTarget& target = *built.target;
    // The size must be a value from 0 to 3, as it is used as an index unchecked, here and for the
    // panel in BuildButtons.
    const SizeLook& look = SizeLooks[static_cast<size_t>(target.size)];
    const std::string name = target.name + " level " + std::to_string(target.level);
    const glm::vec2 size(MakeoverHud::PanelSize);
    RectTransform& rect = Widgets::Rect(world, name.c_str(), panel.rect->GetTransform(), Centre, size, {});
    // The shadow is the button's own, so the empty panels stacked at the row's centre on early levels cast none.
    RectTransform& drop = Widgets::Rect(world, "Drop", rect.GetTransform(), Centre, size, {0.0f, -6.0f});
    Widgets::Shape(drop, ImageShape::RoundedRectangle, Palette::Drop).cornerRadius = 30.0f;
    // Created after the drop so that it covers it, all but the 6 row units at the bottom, which
    // are 9.6 reference units after the row's scale.
    RectTransform& faceRect = Widgets::Rect(world, "Face", rect.GetTransform(), Centre, size, {});
    engine::Image& face = Widgets::Shape(faceRect, ImageShape::RoundedRectangle, look.color);
    face.cornerRadius = 30.0f;
    // The face takes the touches for the button; the count above it does not.
    face.raycastTarget = true;
    // Dot and count are children of the face, so they follow if it moves. The largest dot spans y
    // 16 to 56, within the panel's half height of 65.
    RectTransform& dot = Widgets::Rect(world, "Size", faceRect.GetTransform(), Centre, glm::vec2(look.dot), {0.0f, 36.0f});
    Widgets::Shape(dot, ImageShape::Circle, Palette::White);
    // The zero is only a start value; the label is handed to FurnitureButton below.
    Text& count = Line(world, "Count", faceRect.GetTransform(), "0", 54.0f, {0.0f, -16.0f}, MakeoverHud::PanelSize);
    count.shadow = false;

    auto& button = rect.GetGameObject().AddComponent<FurnitureButton>();
    button.furniture = built.furniture;
    button.itemSize = target.size;
    button.introduceLevel = target.level;
    button.itemsRemainText = &count;
}

void BuildButtons(World& world, Transform& root, const std::vector<MakeoverRoomBuilder::BuiltTarget>& targets) {
    // Created first, so that its start-up hides the ticks before they ever pop.
    auto& grayOut = world.CreateObject("Gray out", &root).AddComponent<GrayOut>();
    RectTransform& row = Widgets::Rect(world, "Button row", root, {0.5f, 0.0f}, {600.0f, MakeoverHud::PanelSize},
                                       {0.0f, BannerStrip::Height + MakeoverHud::RowMargin});
    row.GetTransform().SetLocalScale(glm::vec3(MakeoverHud::RowScale));
    // Scaling works about the pivot, so the row grows upwards from its bottom edge. Its 130 units
    // become 208 reference units while the 70 units to the banner strip stay as they are.
    row.SetPivot({0.5f, 0.0f});

    std::array<Panel, 4> panels{};
    for (size_t size = 0; size < panels.size(); ++size) panels[size] = BuildPanel(world, row.GetTransform(), SizeLooks[size]);
    // All panels exist by now, and none is finished yet: a button added after FinishPanel would
    // cover its panel's grey-out and tick.
    for (const auto& built : targets) BuildButton(world, panels[static_cast<size_t>(built.target->size)], built);
    for (Panel& panel : panels) FinishPanel(world, panel);

    // The indices follow SizeLooks, from small at 0 to huge at 3; a changed order there has to be
    // followed here and in the layout below.
    grayOut.small = panels[0].greyOut;
    grayOut.medium = panels[1].greyOut;
    grayOut.large = panels[2].greyOut;
    grayOut.huge = panels[3].greyOut;
    grayOut.smallTick = panels[0].tick;
    grayOut.mediumTick = panels[1].tick;
    grayOut.largeTick = panels[2].tick;
    grayOut.hugeTick = panels[3].tick;

    // Gets all four panels, including those for which the room has no target.
    auto& layout = row.GetGameObject().AddComponent<ButtonLayout>();
    layout.small = panels[0].rect;
    layout.medium = panels[1].rect;
    layout.large = panels[2].rect;
    layout.huge = panels[3].rect;

    // The hand points at the small button from below its right corner and rides with its panel.
    GameObject& hand =
        Widgets::Rect(world, "Makeover hand", panels[0].rect->GetTransform(), Centre, glm::vec2(90.0f), {44.0f, -52.0f})
            .GetGameObject();
    // The holder keeps the place and the MakeoverHand component, while this child carries the
    // picture and its pulse. So the picture can be switched off without stopping the component
    // that is given it.
    RectTransform& handImage = Widgets::Rect(world, "Hand", hand.GetTransform(), Centre, glm::vec2(90.0f), {});
    Widgets::Icon(handImage, engine::ImageIcon::Hand);
    handImage.GetGameObject().AddComponent<TutorialHand>();  // the same beckoning pulse as the hole's hints
    hand.AddComponent<MakeoverHand>().tutorialHand = &handImage.GetGameObject();

    // The offset is 318 units above the banner strip: 70 of margin, 208 of scaled row and 40 of
    // gap. MakeoverHud::StageBottom adds up the same terms, so a change to one must be made in the
    // other.
    RectTransform& hintRect =
        Widgets::Rect(world, "Hold hint", root, {0.5f, 0.0f}, {900.0f, MakeoverHud::HintHeight},
                      {0.0f, BannerStrip::Height + MakeoverHud::RowMargin +
                                 MakeoverHud::PanelSize * MakeoverHud::RowScale + MakeoverHud::HintGap});
    Text& hint = Widgets::Label(hintRect, "Hold to build!", 66.0f, Palette::White);
    hint.outline = true;
    hint.shadow = true;
    hint.wrap = false;
    hint.raycastTarget = false;
    // The component sits on an object of its own, so it stays active even while the hint is
    // switched off.
    world.CreateObject("Hold text", &root).AddComponent<HoldText>().text = &hintRect.GetGameObject();
}

void BuildStartBanner(World& world, Transform& root) {
    // The band comes before the track, here and in the other banners, so that the lines are drawn
    // over it.
    GameObject& band = Band(world, "Start band", root, MakeoverHud::StartBandHeight);
    Transform& track = Track(world, "Start track", root);
    // Sizes are given as they appear on the canvas: 133 reference units become 106.4 on the track,
    // and the offset of 49 becomes 39.2.
    Text& upper = Line(world, "Start upper line", track, "MAKEOVER!", OnTrack(133.0f), {0.0f, OnTrack(49.0f)});
    Text& lower = Line(world, "Start lower line", track, "Rebuild the room", OnTrack(66.0f), {0.0f, OnTrack(-63.0f)});
    auto& start = world.CreateObject("Scene start", &root).AddComponent<SceneStart>();
    start.darkBackground = &band;
    start.upperText = &upper.GetGameObject();
    start.lowerText = &lower.GetGameObject();
}

void BuildEndBanner(World& world, Transform& root) {
    GameObject& band = Band(world, "End band", root, 320.0f);
    Transform& track = Track(world, "End track", root);
    // Both end texts start empty. SceneEnd gets the Text components themselves rather than their
    // objects, so it can reach the strings.
    Text& line = Line(world, "End line", track, "", OnTrack(140.0f), {});
    // A child of the main line, so it slides along with it and needs no movement of its own; its
    // offset is measured from that line's centre.
    Text& missed = Line(world, "Missed line", line.GetTransform(), "", OnTrack(63.0f), {0.0f, OnTrack(-112.0f)});
    missed.color = Palette::Butter;
    auto& end = world.CreateObject("Scene end", &root).AddComponent<SceneEnd>();
    end.endText = &line;
    end.missedText = &missed;
    end.darkBackground = &band;
}

// Builds the banner for a finished room. The two big lines share one spot on the track, so they
// would overlap if both rested there at once.
void BuildRoomComplete(World& world, Transform& root) {
    GameObject& band = Band(world, "Room band", root, 340.0f);
    Transform& track = Track(world, "Room track", root);
    Text& greatJob = Line(world, "Great job line", track, "GREAT JOB!", OnTrack(158.0f), {});
    greatJob.color = Palette::Butter;
    Text& completed = Line(world, "Room completed line", track, "Room completed!", OnTrack(112.0f), {});
    // Hangs from the canvas root, not the track, so its size and width are plain reference units.
    Text& prompt = Line(world, "Continue line", root, "Tap to continue", 64.0f, {0.0f, MakeoverHud::PromptHeight},
                        ReferenceWidth);
    auto& room = world.CreateObject("Room complete", &root).AddComponent<RoomComplete>();
    room.greatJobText = &greatJob;
    room.completedText = &completed;
    room.continueText = &prompt.GetGameObject();
    room.darkBackground = &band;
    // Switched off while still being built, so nothing of the banner shows at the start. The
    // object with RoomComplete stays active and holds the pointers to them.
    for (GameObject* hidden : {&band, &greatJob.GetGameObject(), &completed.GetGameObject(), &prompt.GetGameObject()})
        hidden->SetActive(false);
}

}  // namespace

// Opens no batch of its own: the caller must hold one, so that no component starts before its
// pointers are set. The targets are only read during the call, though the buttons keep the
// furniture pointers. The room-complete banner comes last and so lies over everything else.
engine::Canvas& MakeoverHud::Build(World& world, const std::vector<MakeoverRoomBuilder::BuiltTarget>& targets) {
    GameObject& canvasObject = world.CreateObject("Makeover HUD");
    canvasObject.AddComponent<engine::RectTransform>();
    auto& canvas = canvasObject.AddComponent<engine::Canvas>();
    canvasObject.AddComponent<engine::CanvasScaler>().mode = engine::ScaleMode::Expand;
    Transform& root = canvasObject.GetTransform();
    BuildButtons(world, root, targets);
    BuildStartBanner(world, root);
    BuildEndBanner(world, root);
    BuildRoomComplete(world, root);
    return canvas;
}

}  // namespace game
