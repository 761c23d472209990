/*
 * Turns the canvases of a world into pointer events for widgets and into one list of triangles for
 * drawing. Both paths start from the same sorted canvases and flatten each tree with
 * CollectEntries; drawing reads the result forwards and Raycast backwards, so what is painted last
 * is hit first. Raycast does no layout of its own, so Layout has to run before it. A press stores
 * its handler in the captured fields, which later moves, releases and BeginModal consult through
 * CapturedHandler. The mesh and entries members are scratch storage, refilled for each graphic and
 * each canvas.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <optional>

#include "engine/platform/Input.h"
#include "engine/base/Log.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

// Drawing goes from low rank to high, so a world-space canvas lies beneath a camera canvas, and an
// overlay covers both. The final return gives a value outside the three cases the overlay's rank.
int ModeRank(RenderMode mode) {
    switch (mode) {
        case RenderMode::WorldSpace:
            return 0;
        case RenderMode::ScreenSpaceCamera:
            return 1;
        case RenderMode::ScreenSpaceOverlay:
            return 2;
    }
    return 2;
}

// A node without a RectTransform is passed through, so rectangles further down are still laid out.
// Inactive objects are not left out either.
void LayoutTree(Transform& node) {
    if (RectTransform* rect = node.GetGameObject().GetComponent<RectTransform>()) rect->Layout();
    for (Transform* child : node.Children()) LayoutTree(*child);
}

// A world-space canvas without a camera cannot be seen or touched.
bool Reachable(const Canvas& canvas) {
    return canvas.renderMode != RenderMode::WorldSpace || canvas.EventCamera() != nullptr;
}

}  // namespace

UiSystem::UiSystem(std::string fontPath) : fonts(std::move(fontPath)) {}

std::vector<Canvas*> UiSystem::SortedRootCanvases(World& world) const {
    std::vector<Canvas*> canvases;
    for (Canvas* canvas : world.FindObjectsOfType<Canvas>())
        if (canvas->Enabled() && canvas->IsRootCanvas()) canvases.push_back(canvas);
    // Mode outweighs sortOrder: an overlay with order 0 still comes after a world-space canvas
    // with order 100. The sort is stable, so canvases equal in both keep the order in which the
    // world returned them.
    std::stable_sort(canvases.begin(), canvases.end(), [](const Canvas* a, const Canvas* b) {
        if (ModeRank(a->renderMode) != ModeRank(b->renderMode))
            return ModeRank(a->renderMode) < ModeRank(b->renderMode);
        return a->sortOrder < b->sortOrder;
    });
    return canvases;
}

void UiSystem::Layout(World& world) {
    std::vector<Canvas*> canvases = SortedRootCanvases(world);
    // Comes before the version check, so if moving a root raises LayoutVersion, its tree is laid
    // out in this same call.
    for (Canvas* canvas : canvases) canvas->UpdateRootTransform();
    // Positions only go stale when a rectangle changed shape or moved in the tree, or a canvas came into play.
    if (RectTransform::LayoutVersion() == laidOutVersion && canvases == laidOutCanvases) return;
    for (Canvas* canvas : canvases) LayoutTree(canvas->GetTransform());
    // Read after the walk, so an increase caused by the layout itself does not force another pass
    // next time.
    laidOutVersion = RectTransform::LayoutVersion();
    laidOutCanvases = std::move(canvases);
}

// Walks parents before children, which gives back-to-front order. visual and button are passed by
// value, so what a button changes reaches its own subtree but not its siblings.
void UiSystem::CollectEntries(Transform& node, glm::mat4 visual, const Button* button,
                              std::vector<DrawEntry>& out) const {
    GameObject& object = node.GetGameObject();
    // Returning here cuts off the whole subtree, so children of an inactive object are neither
    // drawn nor hit.
    if (!object.ActiveSelf()) return;
    if (const Button* own = object.GetComponent<Button>(); own && own->Enabled()) {
        button = own;
        const RectTransform* rect = object.GetComponent<RectTransform>();
        if (own->VisualScale() != 1.0f && rect) {
            // Scales about the button's centre in world space; the rightmost matrix acts first.
            // With the centre at x = 100 and a scale of 0.9, a point at x = 110 lands at 109.
            // Multiplying on the right of visual applies an inner button's squeeze before that of
            // an outer one.
            const glm::vec3 center = node.TransformPoint(glm::vec3(rect->Rect().Center(), 0.0f));
            visual = visual * glm::translate(glm::mat4(1.0f), center) *
                     glm::scale(glm::mat4(1.0f), glm::vec3(own->VisualScale())) *
                     glm::translate(glm::mat4(1.0f), -center);
        }
    }
    for (Graphic* graphic : object.GetComponents<Graphic>())
        if (graphic->Enabled()) out.push_back({graphic, visual, button});
    for (Transform* child : node.Children()) CollectEntries(*child, visual, button, out);
}

Graphic* UiSystem::Raycast(World& world, glm::vec2 screenPoint) {
    const std::vector<Canvas*> canvases = SortedRootCanvases(world);
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
        if (!Reachable(**canvas)) continue;
        const Camera* cam = (*canvas)->EventCamera();
        entries.clear();
        CollectEntries((*canvas)->GetTransform(), glm::mat4(1.0f), nullptr, entries);
        for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
            if (!entry->graphic->raycastTarget) continue;
            // The test uses the plain rectangle and ignores entry.visual, so a squeezed button
            // keeps its full touch area.
            const RectTransform* rect = entry->graphic->Rect();
            glm::vec2 local;
            if (rect && ScreenPointToLocalPointInRectangle(*rect, screenPoint, cam, local) &&
                rect->Rect().Contains(local))
                return entry->graphic;
        }
    }
    return nullptr;
}

PointerHandler* UiSystem::CapturedHandler() const {
    // The ObjectRef is asked before the component pointer is followed, because that raw pointer is
    // of no use once its object is gone.
    if (!capturedHandler || !capturedObject.Get() || !capturedComponent->IsActiveAndEnabled()) return nullptr;
    return capturedHandler;
}

void UiSystem::Press(World& world, glm::vec2 position) {
    capturedHandler = nullptr;
    capturedComponent = nullptr;
    capturedObject = ObjectRef();
    Graphic* hit = Raycast(world, position);
    // Only the topmost hit is tested: a target under the modal root that lies behind some other
    // graphic does not get the press.
    if (modal && hit && !UnderModalRoot(*hit)) hit = nullptr;
    // Climbs from the graphic that was hit, so a press on a label reaches the button around it. A
    // disabled handler is skipped and the search goes on, through the same object and then its
    // parents.
    for (Transform* node = hit ? &hit->GetTransform() : nullptr; node && !capturedHandler; node = node->Parent()) {
        for (const auto& component : node->GetGameObject().Components()) {
            auto* handler = dynamic_cast<PointerHandler*>(component.get());
            if (!handler || !component->IsActiveAndEnabled()) continue;
            capturedHandler = handler;
            capturedComponent = component.get();
            capturedObject = ObjectRef(node->GetGameObject());
            break;
        }
    }
    if (!capturedHandler) return;
    capturedHandler->OnPointerDown(position);
    // The capture is read again after OnPointerDown. If the handler opened a modal layer,
    // BeginModal has cleared it, the cast of null gives null, and the listener stays silent.
    if (const auto* button = dynamic_cast<const Button*>(capturedComponent);
        button && button->IsHeld() && buttonPressListener)
        buttonPressListener();
}

bool UiSystem::UnderModalRoot(const Graphic& graphic) const {
    const GameObject* root = modalRoot.Get();
    for (const Transform* node = &graphic.GetTransform(); root && node; node = node->Parent())
        if (&node->GetGameObject() == root) return true;
    return false;
}

void UiSystem::BeginModal(const GameObject* root) {
    modal = true;
    modalRoot = root ? ObjectRef(*root) : ObjectRef();
    // The handler is fetched before the fields are cleared and told last, so code run by
    // OnPointerCancel already finds the pointer free.
    PointerHandler* held = CapturedHandler();
    capturedHandler = nullptr;
    capturedComponent = nullptr;
    capturedObject = ObjectRef();
    if (held) held->OnPointerCancel();
}

void UiSystem::EndModal() {
    modal = false;
    modalRoot = ObjectRef();
}

void UiSystem::FrameStart(World& world) {
    Layout(world);
    const Input* input = world.GetSystem<Input>();
    if (!input) {
        if (!warnedNoInput) Log::Warning("UiSystem found no Input system: the UI receives no pointer events");
        warnedNoInput = true;
        return;
    }
    for (const Input::PointerEvent& event : input->FrameEvents()) {
        switch (event.type) {
            case Input::PointerEventType::Press:
                Press(world, event.position);
                break;
            case Input::PointerEventType::Move:
                if (PointerHandler* handler = CapturedHandler()) handler->OnDrag(event.position);
                break;
            case Input::PointerEventType::Release:
                if (PointerHandler* handler = CapturedHandler()) {
                    // Cleared before the call, so a modal layer opened from OnPointerUp does not
                    // also cancel the press that is just ending.
                    capturedHandler = nullptr;
                    handler->OnPointerUp(event.position);
                }
                break;
        }
    }
}

void UiSystem::SceneUnloading(World&) {
    // The capture is dropped without OnPointerCancel; the modal state is left as it is.
    capturedHandler = nullptr;
    capturedComponent = nullptr;
    capturedObject = ObjectRef();
}

void UiSystem::AppendGraphic(const DrawEntry& entry, const Canvas& canvas, UiDrawList& list) {
    const Graphic& graphic = *entry.graphic;
    if (graphic.color.a <= 0.0f || !graphic.Rect()) return;
    const Camera* cam = canvas.renderMode == RenderMode::ScreenSpaceOverlay ? nullptr : canvas.EventCamera();
    // The local matrix acts first and the squeeze second, since visual is expressed in world
    // positions.
    const glm::mat4 toWorld = entry.visual * graphic.GetTransform().LocalToWorld();
    const auto toScreen = [&](glm::vec2 local) -> std::optional<glm::vec2> {
        const glm::vec3 world = glm::vec3(toWorld * glm::vec4(local, 0.0f, 1.0f));
        if (!cam) return glm::vec2(world);
        const glm::vec3 screen = cam->WorldToScreenPoint(world);
        // A point at or in front of the near plane has no usable projection, so it yields no
        // position.
        if (screen.z <= cam->nearPlane) return std::nullopt;
        return glm::vec2(screen);
    };

    const glm::vec2 center = graphic.Rect()->Rect().Center();
    const auto origin = toScreen(center), right = toScreen(center + glm::vec2(1, 0)), up = toScreen(center + glm::vec2(0, 1));
    if (!origin || !right || !up) return;
    UiMeshContext context;
    // Averages the on-screen lengths of one local unit to the right and one up: 2 and 3 pixels
    // give 2.5. Under perspective this holds at the rectangle's centre and is an approximation
    // elsewhere.
    context.pixelsPerUnit = 0.5f * (glm::distance(*origin, *right) + glm::distance(*origin, *up));
    context.fonts = &fonts;
    if (context.pixelsPerUnit <= 0.0f) return;

    mesh.Clear();
    graphic.PopulateMesh(mesh, context);
    if (mesh.indices.empty()) return;
    if (const auto* text = dynamic_cast<const Text*>(&graphic)) {
        // A font size of 20 units at 0.5 pixels per unit counts as 10 pixels.
        const float pixels = text->fontSize * context.pixelsPerUnit;
        if (!smallestBuilding || pixels < smallestBuildingPixels) {
            smallestBuilding = text;
            smallestBuildingPixels = pixels;
        }
    }
    const auto base = static_cast<std::uint32_t>(list.vertices.size());
    for (const UiVertex& vertex : mesh.vertices) {
        const auto screen = toScreen(vertex.position);
        if (!screen) {
            // One vertex without a screen position drops the whole graphic. If the list held 40
            // vertices before, it is cut back to 40; no triangles refer to the removed ones, as
            // they are added only after the loop.
            list.vertices.resize(base);
            return;
        }
        const glm::vec4 color = entry.button ? entry.button->Tint(vertex.color) : vertex.color;
        list.vertices.push_back({*screen, vertex.uv, color});
    }
    list.AddTriangles(mesh.texture, base, mesh.indices.data(), static_cast<std::uint32_t>(mesh.indices.size()));
}

void UiSystem::BuildDrawList(World& world, UiDrawList& list) {
    Layout(world);
    // A glyph first drawn this frame can grow the shared glyph sheet, which moves the texture coordinates of
    // every text drawn before it in the frame (they would show squashed, or blank where the sheet was empty):
    // the list is then made again against the grown sheet. The sheet grows a bounded number of times.
    int sheetHeight = 0;
    do {
        sheetHeight = fonts.SheetHeight();
        list.Clear();
        // Reset on each pass together with the list, so nothing from a discarded pass carries
        // over.
        smallestBuilding = nullptr;
        for (Canvas* canvas : SortedRootCanvases(world)) {
            if (!Reachable(*canvas)) continue;
            entries.clear();
            CollectEntries(canvas->GetTransform(), glm::mat4(1.0f), nullptr, entries);
            for (const DrawEntry& entry : entries) AppendGraphic(entry, *canvas, list);
        }
    } while (fonts.SheetHeight() != sheetHeight);
    smallestText.reset();
    // Keeps a copy of the words rather than the Text pointer, so SmallestText can still be read
    // after the widget is destroyed.
    if (smallestBuilding) smallestText = DrawnText{smallestBuildingPixels, smallestBuilding->text};
}

}  // namespace engine
