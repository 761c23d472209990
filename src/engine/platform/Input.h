#pragma once

#include <glm/vec2.hpp>
#include <vector>

#include "engine/scene/WorldSystem.h"

namespace engine {

// The one pointer path for mouse and touch. The window (or a test, or the built-in autoplay player) queues
// pointer events at any time; at FrameStart they are taken in order, so a whole frame sees one consistent
// pointer. Positions are screen coordinates: drawable pixels, origin bottom-left, y up (see Screen).
class Input : public WorldSystem {
public:
    enum class PointerEventType { Press, Move, Release };
    struct PointerEvent {
        PointerEventType type;
        glm::vec2 position;
    };

    void QueuePress(glm::vec2 position) { queued.push_back({PointerEventType::Press, position}); }
    void QueueMove(glm::vec2 position) { queued.push_back({PointerEventType::Move, position}); }
    void QueueRelease(glm::vec2 position) { queued.push_back({PointerEventType::Release, position}); }

    // The events taken at the start of this frame, in the order they happened (the UI routes these).
    const std::vector<PointerEvent>& FrameEvents() const { return frameEvents; }
    bool PrimaryPointerDown() const { return pointerDown; }
    bool PrimaryPointerWentDownThisFrame() const { return wentDown; }
    bool PrimaryPointerWentUpThisFrame() const { return wentUp; }
    glm::vec2 PrimaryPointerPosition() const { return position; }

    void FrameStart(World&) override {
        frameEvents.swap(queued);
        queued.clear();
        wentDown = false;
        wentUp = false;
        for (const PointerEvent& event : frameEvents) {
            position = event.position;
            if (event.type == PointerEventType::Press) {
                pointerDown = true;
                wentDown = true;
            } else if (event.type == PointerEventType::Release) {
                pointerDown = false;
                wentUp = true;
            }
        }
    }

private:
    std::vector<PointerEvent> queued;
    std::vector<PointerEvent> frameEvents;
    glm::vec2 position{0.0f};
    bool pointerDown = false;
    bool wentDown = false;
    bool wentUp = false;
};

}  // namespace engine
