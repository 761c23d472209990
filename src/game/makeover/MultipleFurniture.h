#pragma once

#include <glm/vec3.hpp>
#include <vector>

#include "game/makeover/FurnitureBase.h"

namespace game {

// A furniture target made of pieces placed one after another: books filling a shelf, a rug laid strip by strip.
// On create every piece shows (the finished look of an earlier level); in its building state (MakeActive)
// every piece hides, outlined. Fire k of R aims at the piece matching the share k/R of the pieces, and when it
// lands, the pieces from that one up to just before the next fire's target grow in (FurnitureScaleUpTime).
// Outlines show after each landing and fade OutlineDisappearWaitTime after the last. The fire that makes the
// share exactly 1 completes the set ItemLandTime later: the last piece grows in, sparkles, a green flash.
// Shares are computed in 32-bit floats and rounded to the nearest index, halves to even.
class MultipleFurniture : public FurnitureBase {
public:
    static constexpr float FurnitureScaleUpTime = 0.25f;     // seconds of one piece's growth
    static constexpr float OutlineDisappearWaitTime = 0.1f;  // seconds without a landing before outlines fade

    std::vector<engine::GameObject*> furnitures;  // the pieces, in build order, at least one

    void Fire() override;
    void HideOutline();

    // The piece fire number firedItems (1-based) aims at, and the end (exclusive) of the pieces its landing
    // shows, for R required items and L pieces; pieces at L or beyond are never shown.
    static int TargetIndex(int firedItems, int requiredItems, int pieces);
    static int ShowEnd(int firedItems, int requiredItems, int pieces);

protected:
    void OnCreate() override;
    void MakeActive() override;
    void Update(float seconds) override;

private:
    void ShowOutline();
    void RemoveOutline();
    void ShowFurniture(int index);
    void SetFurnitureActive(int index);
    void CompleteItem();

    std::vector<glm::vec3> furnitureDefaultScale;
    int firedItems = 0;
    bool outlineShowing = false;
    float timePassed = 0.0f;
};

}  // namespace game
