/*
 * Works through the furniture buttons with one finger, settling a single matter per frame. A tap
 * still down is released first, then the continue prompt is answered, and only otherwise is a
 * button held. Both kinds of press share pressing and pressPoint, while tapped marks the one that
 * must end on the next frame.
 */
#include "game/autoplay/MakeoverAutoPlayer.h"

#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/scene/GameObject.h"
#include "game/makeover/FurnitureButton.h"
#include "game/makeover/RoomComplete.h"

namespace game {

void MakeoverAutoPlayer::Update(float) {
    if (tapped) {
        Release();
        tapped = false;
        return;
    }
    if (auto* room = GetWorld().FindObjectOfType<RoomComplete>(); room && room->ShowingContinue()) {
        TapToContinue();
        return;
    }
    HoldNextButton();
}

void MakeoverAutoPlayer::HoldNextButton() {
    if (engine::GameObject* object = held.Get()) {
        const auto* button = object->GetComponent<FurnitureButton>();
        // Keep the finger where it is; queueing another press each frame would break up the hold.
        if (button && object->ActiveInHierarchy() && !button->IsFinished()) return;
        // Lift before choosing again, so the next button gets a press of its own.
        Release();
        held = engine::ObjectRef();
    }
    auto* input = GetWorld().GetSystem<engine::Input>();
    if (!input) return;
    for (FurnitureButton* button : GetWorld().FindObjectsOfType<FurnitureButton>()) {
        const engine::Transform& transform = button->GetTransform();
        const engine::Transform* panel = transform.Parent();
        // A panel at scale 0.5 is still growing and is passed over; a button without a parent
        // counts as shown.
        if (button->IsFinished() || (panel && panel->LocalScale().x < ShownScale)) continue;
        held = engine::ObjectRef(button->GetGameObject());
        pressPoint = glm::vec2(transform.Position());
        input->QueuePress(pressPoint);
        pressing = true;
        return;
    }
}

void MakeoverAutoPlayer::TapToContinue() {
    auto* input = GetWorld().GetSystem<engine::Input>();
    if (!input || pressing) return;
    pressPoint = {static_cast<float>(engine::Screen::Width()) * 0.5f, static_cast<float>(engine::Screen::Height()) * 0.5f};
    input->QueuePress(pressPoint);
    pressing = true;
    tapped = true;
}

void MakeoverAutoPlayer::Release() {
    if (!pressing) return;
    if (auto* input = GetWorld().GetSystem<engine::Input>()) input->QueueRelease(pressPoint);
    pressing = false;
}

}  // namespace game
