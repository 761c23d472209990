/*
 * Builds on the plain test world by adding input, UI and a canvas, so a test can place rectangles
 * under Root() and then drive them with pointer calls. The pointer helpers share one path: the
 * event goes into the input queue first, then the world steps with it pending. Screen size is
 * global state, so instances that overlap must be destroyed in reverse order of creation.
 */
#pragma once

#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "support/TestWorld.h"

namespace testing_support {

// A headless world with pointer input, the UI system and one overlay canvas scaled from 1080 x 1920, on a
// screen of the given size (restored afterwards). Pointer helpers queue an event and step one frame, as a
// finger would.
class UiTestWorld : public TestWorld {
public:
    explicit UiTestWorld(int screenWidth = 1080, int screenHeight = 1920)
        : savedWidth(engine::Screen::Width()), savedHeight(engine::Screen::Height()) {
        // The old size is already saved by the initialiser list, and the canvas below is created
        // with the new one in place.
        engine::Screen::SetSize(screenWidth, screenHeight);
        input = &world.AddSystem<engine::Input>();
        ui = &world.AddSystem<engine::UiSystem>();
        engine::GameObject& canvasObject = world.CreateObject("Canvas");
        canvas = &canvasObject.AddComponent<engine::Canvas>();
        scaler = &canvasObject.AddComponent<engine::CanvasScaler>();
        // Called here because no frame has been stepped yet, and tests may parent rectangles to
        // the root straight away.
        canvas->UpdateRootTransform();
    }
    ~UiTestWorld() { engine::Screen::SetSize(savedWidth, savedHeight); }

    engine::Transform& Root() { return canvas->GetTransform(); }

    engine::RectTransform& AddRect(const std::string& name, engine::Transform& parent, glm::vec2 size,
                                   glm::vec2 anchoredPosition = glm::vec2(0.0f)) {
        engine::GameObject& object = world.CreateObject(name, &parent);
        auto& rect = object.AddComponent<engine::RectTransform>();
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(anchoredPosition);
        return rect;
    }
    engine::Image& AddImage(const std::string& name, engine::Transform& parent, glm::vec2 size,
                            glm::vec2 anchoredPosition = glm::vec2(0.0f)) {
        return AddRect(name, parent, size, anchoredPosition).GetGameObject().AddComponent<engine::Image>();
    }

    // Each pointer call costs a frame: Press, Drag, Release steps the world three times, 3/60 =
    // 0.05 s in total.
    void Press(glm::vec2 position) {
        input->QueuePress(position);
        world.Step(FrameSeconds);
    }
    void Drag(glm::vec2 position) {
        input->QueueMove(position);
        world.Step(FrameSeconds);
    }
    void Release(glm::vec2 position) {
        input->QueueRelease(position);
        world.Step(FrameSeconds);
    }

    static constexpr float FrameSeconds = 1.0f / 60.0f;
    // Non-owning pointers to what the constructor added to the world; don't use them once this
    // object is gone.
    engine::Input* input = nullptr;
    engine::UiSystem* ui = nullptr;
    engine::Canvas* canvas = nullptr;
    engine::CanvasScaler* scaler = nullptr;

private:
    int savedWidth;
    int savedHeight;
};

}  // namespace testing_support
