#pragma once

#include <cstdint>
#include <functional>
#include <glm/glm.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/World.h"
#include "engine/scene/WorldSystem.h"
#include "engine/ui/FontLibrary.h"
#include "engine/render/UiDrawList.h"
#include "engine/ui/UiMesh.h"

namespace engine {

class Button;
class Canvas;
class Component;
class Graphic;
class PointerHandler;
class Text;

// Lays out, routes the pointer to, and draws every canvas of the world. Add it right after Input: its
// FrameStart must see the pointer events Input took this frame.
//   FrameStart      places each screen-space canvas and lays out every rectangle parents first, then delivers
//                   the frame's pointer events in order: a press goes to the topmost raycast target under it
//                   (canvases front to back, later siblings over earlier ones, children over parents) and on to
//                   its PointerHandler, which keeps the pointer until release (see PointerHandler.h).
//   BuildDrawList   lays out again (Update and tweens ran since) and fills the list back to front, batching
//                   consecutive widgets that share a texture. Headless runs and tests may call it without GL.
class UiSystem : public WorldSystem {
public:
    explicit UiSystem(std::string fontPath = FontLibrary::DefaultFontPath);

    void FrameStart(World& world) override;
    void SceneUnloading(World& world) override;

    void BuildDrawList(World& world, UiDrawList& list);
    void Layout(World& world);
    // The topmost raycast-target graphic under the screen point, or null.
    Graphic* Raycast(World& world, glm::vec2 screenPoint);
    // A modal layer (a full-screen ad) takes the pointer: from now until EndModal, presses reach only raycast
    // targets under `root` (none at all when it is null or gone, as for an ad shown without drawing), and a
    // press held at this moment is cancelled (OnPointerCancel), so nothing below keeps acting on it.
    void BeginModal(const GameObject* root);
    void EndModal();
    bool ModalActive() const { return modal; }
    // Called each time a press lands on an interactable button, right after the button took it: the one
    // place that gives every button its click sound. One listener; an empty one removes it.
    void SetButtonPressListener(std::function<void()> listener) { buttonPressListener = std::move(listener); }
    FontLibrary& Fonts() { return fonts; }

    // The smallest text the last draw list holds, in screen pixels per em, with its words: what the browser
    // build's checks read to keep every label legible on a small phone. Nothing when no text was drawn.
    struct DrawnText {
        float pixelsPerEm = 0.0f;
        std::string text;
    };
    const std::optional<DrawnText>& SmallestText() const { return smallestText; }

private:
    struct DrawEntry {
        Graphic* graphic;
        glm::mat4 visual;       // the held-button squeeze, applied to world positions
        const Button* button;   // the nearest enclosing button, whose state tints the colours
    };

    std::vector<Canvas*> SortedRootCanvases(World& world) const;
    void CollectEntries(Transform& node, glm::mat4 visual, const Button* button, std::vector<DrawEntry>& out) const;
    void AppendGraphic(const DrawEntry& entry, const Canvas& canvas, UiDrawList& list);
    void Press(World& world, glm::vec2 position);
    PointerHandler* CapturedHandler() const;
    bool UnderModalRoot(const Graphic& graphic) const;

    FontLibrary fonts;
    UiMesh mesh;
    std::vector<DrawEntry> entries;
    std::uint64_t laidOutVersion = ~std::uint64_t(0);
    std::vector<Canvas*> laidOutCanvases;
    ObjectRef capturedObject;
    Component* capturedComponent = nullptr;
    PointerHandler* capturedHandler = nullptr;
    bool warnedNoInput = false;
    bool modal = false;
    ObjectRef modalRoot;
    std::function<void()> buttonPressListener;
    std::optional<DrawnText> smallestText;
    const Text* smallestBuilding = nullptr;  // while a draw list is built
    float smallestBuildingPixels = 0.0f;
};

}  // namespace engine
