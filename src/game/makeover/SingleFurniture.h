#pragma once

#include <glm/vec3.hpp>

#include "game/makeover/FurnitureBase.h"

namespace game {

// A furniture target rebuilt from a broken version of itself. On create it shows the finished piece and
// prepares the broken one: hidden at scale 0, outlined yellow, its colours halved (alpha too). In its building
// state (MakeActive) the finished piece hides. Every fire aims at the broken piece; at each landing:
//   the first          the broken piece grows in over InitialScaleUpTime, then pulses
//   while they come    the pulse (LoopTime per beat, down to LowerScaleLimit) goes on, outline at full strength
//   after a pause      StopLoopWaitTime without a landing stops the pulse and fades the outline
//   the last required  the broken piece goes, the finished piece pops (FinalFurnitureMaxScale) with sparkles
//                      and a green outline flash
// Fewer items than required leave the broken piece resting where its pulse stopped.
class SingleFurniture : public FurnitureBase {
public:
    static constexpr float LowerScaleLimit = 0.8f;           // low end of the pulse, share of the default scale
    static constexpr float InitialScaleUpTime = 0.15f;       // seconds of the broken piece's first growth
    static constexpr float LoopTime = 0.2f;                  // seconds of one whole pulse, down and up
    static constexpr float StopLoopWaitTime = 0.1f;          // seconds without a landing that stop the pulse
    static constexpr float FinalFurnitureMaxScale = 1.2f;    // peak of the finished piece's pop
    static constexpr float FinalFurnitureScaleTime = 0.3f;   // seconds of the whole pop
    static constexpr float BrokenFurnitureColorMultiplier = 0.5f;

    engine::GameObject* furniture = nullptr;        // the finished piece
    engine::GameObject* brokenFurniture = nullptr;  // the broken piece; items are fired at its position

    void Fire() override;

protected:
    void OnCreate() override;
    void MakeActive() override;
    void Update(float seconds) override;

private:
    void DoAfterDelay();
    void StartAppearing();
    void ReturnLooping();
    void ScaleDown();
    void ScaleUp();
    void CompleteItem();

    bool hasStarted = false;
    bool isLooping = false;
    float timePassed = 0.0f;
    glm::vec3 brokenFurnitureDefaultScale{1.0f};
    glm::vec3 furnitureDefaultScale{1.0f};
};

}  // namespace game
