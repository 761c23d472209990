#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/PointerHandler.h"
#include "game/core/MyEnums.h"

namespace engine {
class Text;
}

namespace game {

class FurnitureBase;

// The hold-to-fire button of one item size in one level (introduceLevel, an applied level). On start the
// button of the level just played takes its size's tallies (MakeoverData), puts its furniture into its
// building state needing the size's items (scaled to ItemsMaxLimit above that), builds the item pool and shows
// the collected count; the buttons of other levels deactivate themselves, and those of later levels also hide
// their furniture. While held it fires one item per AppliedFireInterval of held time, several in one long
// frame, and counts the label down with it (proportionally faster when the size was scaled down); releasing
// pauses, pressing again goes on. When all are fired it releases itself and raises its size's finished event
// (MakeoverUIEvents.SmallFinished ... HugeFinished). A size with nothing to fire, because nothing was
// collected or because scaling left less than one item, is finished at start. A held button whose pointer is
// lost (the app in the background) lets go. Each new press raises MakeoverUIEvents.ButtonPressed.
// A button without a furniture logs "please assign a furniture to <object name> button" and does nothing.
class FurnitureButton : public engine::Component, public engine::PointerHandler {
public:
    static constexpr int ItemsMaxLimit = 100;  // most items a target is built from
    static constexpr float AppliedFireInterval = 0.016666668f;  // seconds of holding per fired item

    FurnitureBase* furniture = nullptr;
    ItemSize itemSize = ItemSize::Small;
    int introduceLevel = 0;
    engine::Text* itemsRemainText = nullptr;

    // The items a size's furniture is built from (required) and those fired into it, from its tallies.
    static int AppliedItemsMax(int itemsMax);
    static int AppliedItemsCollected(int itemsCollected, int itemsMax);

    bool IsPressed() const { return buttonPressed; }
    bool IsFinished() const { return finished; }
    int ItemsRemain() const { return itemsRemain; }
    int AppliedItemsRemain() const { return appliedItemsRemain; }

    void OnPointerDown(glm::vec2 screenPosition) override;
    void OnPointerUp(glm::vec2 screenPosition) override;

protected:
    void OnCreate() override;
    void OnStart() override;
    void Update(float seconds) override;

private:
    void FurnitureActive();
    void FinishItem();
    bool PointerLost() const;
    void ShowRemaining();

    int itemsRemain = 0;
    int itemsMax = 0;
    int itemsCollected = 0;
    int appliedItemsRemain = 0;
    int appliedItemsMax = 0;
    int appliedItemsCollected = 0;
    bool buttonPressed = false;
    bool itemsFinished = false;
    bool finished = false;
    float timePassed = 0.0f;
    float fireInterval = AppliedFireInterval;
};

}  // namespace game
