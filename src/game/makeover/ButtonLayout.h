#pragma once

#include "engine/scene/Component.h"

namespace engine {
class RectTransform;
}

namespace game {

// The row of the four size panels under which the furniture buttons sit. On create the panels shrink to
// nothing; on start they are spaced ButtonSeperation apart, centred, for the sizes the level uses (applied
// level + 1, four from applied level 3 on; the unused ones are not moved). Listens to (subscribed on enable):
//   MakeoverUIEvents.ShowButtons  ShowButtons: every panel grows in (UITransitionTime, out-cubic), unless all
//                                 four counts are 0 and there is nothing to press
//   MakeoverUIEvents.AllFinished  RemoveButtons: every panel shrinks away (in-cubic)
class ButtonLayout : public engine::Component {
public:
    static constexpr float ButtonSeperation = 150.0f;  // canvas units between neighbouring panels

    engine::RectTransform* small = nullptr;
    engine::RectTransform* medium = nullptr;
    engine::RectTransform* large = nullptr;
    engine::RectTransform* huge = nullptr;

    // The number of size panels applied level shows.
    static int NumberOfButtons(int appliedLevel);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;

private:
    void SetNumberOfButtons(int count);
    void SetSmallPosition(float x);
    void SetMediumPosition(float x);
    void SetLargePosition(float x);
    void SetHugePosition(float x);
    void ShowButtons();
    void RemoveButtons();
};

}  // namespace game
