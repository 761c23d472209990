/*
 * Turns held time into fired items for one size's furniture. The start step copies the size's
 * tallies, scales them and prepares the furniture and its pool. The pointer handlers set a pressed
 * flag; the per-frame update reads it, compares the accumulated held time with two thresholds, one
 * for the label and one for the real shots, and raises the size's finished event after the last
 * shot.
 */
#include "game/makeover/FurnitureButton.h"

#include <string>

#include "engine/platform/AppLifecycle.h"
#include "engine/platform/Input.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "game/core/MakeoverData.h"
#include "game/core/MakeoverUIEvents.h"
#include "game/makeover/FurnitureBase.h"

namespace game {

int FurnitureButton::AppliedItemsMax(int max) {
    return max > ItemsMaxLimit ? ItemsMaxLimit : max;
}

// Rescales the count to a maximum of 100 and drops the fraction: 129 of 250 gives 51, and 2 of 250
// gives 0. A maximum of 0 takes the early return, so the division never sees it.
int FurnitureButton::AppliedItemsCollected(int collected, int max) {
    if (max <= ItemsMaxLimit) return collected;
    return static_cast<int>(static_cast<float>(collected) / static_cast<float>(max) * 100.0f);
}

void FurnitureButton::OnCreate() {
    buttonPressed = false;
    itemsFinished = false;
    finished = false;
    timePassed = 0.0f;
}

void FurnitureButton::OnStart() {
    if (!furniture) {
        engine::Log::Error("please assign a furniture to {} button", GetGameObject().Name());
        return;
    }
    const int applied = MakeoverData::AppliedLevelNumber();
    if (applied == introduceLevel) {
        FurnitureActive();
        return;
    }
    if (applied < introduceLevel) furniture->GetGameObject().SetActive(false);
    GetGameObject().SetActive(false);
}

void FurnitureButton::FurnitureActive() {
    itemsCollected = MakeoverData::Count(itemSize);
    itemsMax = MakeoverData::Max(itemSize);
    appliedItemsMax = AppliedItemsMax(itemsMax);
    appliedItemsCollected = AppliedItemsCollected(itemsCollected, itemsMax);
    // Shortens the label's interval by the same ratio as the items: a maximum of 250 divides it by
    // 2.5, so 250 label steps take as long as 100 shots.
    fireInterval = itemsMax > ItemsMaxLimit
                       ? AppliedFireInterval / (static_cast<float>(itemsMax) / static_cast<float>(ItemsMaxLimit))
                       : AppliedFireInterval;
    furniture->MakeFurnitureActive(appliedItemsMax);
    itemsRemain = itemsCollected;
    appliedItemsRemain = appliedItemsCollected;
    furniture->SetItemPool(appliedItemsCollected);
    ShowRemaining();
    // Under one item in a hundred of a scaled-down size leaves nothing to fire, and a button that waited to
    // fire nothing would hold the level end up for ever.
    if (itemsRemain == 0 || appliedItemsRemain == 0) FinishItem();
}

void FurnitureButton::OnPointerDown(glm::vec2) {
    if (buttonPressed) return;
    buttonPressed = true;
    MakeoverUIEvents::ButtonPressedEvent();
}

void FurnitureButton::OnPointerUp(glm::vec2) {
    buttonPressed = false;
}

// Covers a release that never reached OnPointerUp; without an input system the pointer counts as
// still held.
bool FurnitureButton::PointerLost() const {
    if (engine::AppLifecycle::Current() == engine::AppLifecycle::State::Background) return true;
    const auto* input = GetWorld().GetSystem<engine::Input>();
    return input && !input->PrimaryPointerDown();
}

void FurnitureButton::ShowRemaining() {
    if (itemsRemainText) itemsRemainText->text = std::to_string(itemsRemain);
}

void FurnitureButton::Update(float seconds) {
    if (buttonPressed && PointerLost()) buttonPressed = false;
    if (!buttonPressed || finished) return;
    // The next step's time follows from the number already counted off, so a long frame catches up
    // and a pause loses nothing.
    while (itemsRemain > 0 &&
           timePassed > fireInterval * static_cast<float>(itemsCollected - itemsRemain + 1))
        --itemsRemain;
    ShowRemaining();
    // itemsFinished ends this loop once the last shot has left.
    while (!itemsFinished &&
           timePassed > AppliedFireInterval * static_cast<float>(appliedItemsCollected - appliedItemsRemain + 1)) {
        furniture->Fire();
        --appliedItemsRemain;
        // Dropped fractions can leave the label above zero here: for 129 of 250, the 51 shots take
        // about 0.85 s, in which the label counts off some 127, so zero is written directly.
        if (appliedItemsRemain == 0) {
            // A built string, not the literal: GCC 12 at -O3 falsely reports overlapping copies (-Wrestrict).
            if (itemsRemainText) itemsRemainText->text = std::to_string(0);
            buttonPressed = false;
            itemsFinished = true;
            FinishItem();
        }
    }
    timePassed += seconds;
}

void FurnitureButton::FinishItem() {
    finished = true;
    switch (itemSize) {
        case ItemSize::Small: MakeoverUIEvents::SmallFinishedEvent(); break;
        case ItemSize::Medium: MakeoverUIEvents::MediumFinishedEvent(); break;
        case ItemSize::Large: MakeoverUIEvents::LargeFinishedEvent(); break;
        default: MakeoverUIEvents::HugeFinishedEvent(); break;
    }
}

}  // namespace game
