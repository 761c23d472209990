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
//   MakeoverUIEvents.SmallFinished, MediumFinished, LargeFinished, HugeFinished
//                                 a spent panel (its size fired everything, or had nothing) shrinks away on its
//                                 own SpentPanelDelay after it finished or, finished before the panels showed,
//                                 after they showed: its last item has landed and its tick has come and gone,
//                                 and a dead grey "0" would only stand in the way of the room being built
class ButtonLayout : public engine::Component {
public:
    static constexpr float ButtonSeperation = 150.0f;  // canvas units between neighbouring panels
    // Seconds from a size's finish to its panel leaving: the last item's landing, then the tick's pop in, rest
    // and pop out.
    static float SpentPanelDelay();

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
    void SpendSmall() { Spend(small, smallSpent); }
    void SpendMedium() { Spend(medium, mediumSpent); }
    void SpendLarge() { Spend(large, largeSpent); }
    void SpendHuge() { Spend(huge, hugeSpent); }
    void Spend(engine::RectTransform* panel, bool& spent);
    void LeaveLater(engine::RectTransform* panel);

    bool shown = false;  // the panels have grown in
    bool smallSpent = false;
    bool mediumSpent = false;
    bool largeSpent = false;
    bool hugeSpent = false;
};

}  // namespace game
