#pragma once

#include <glm/glm.hpp>

#include "engine/scene/Component.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

class Joystick;

// Steers the hole with the joystick inside the level's bounds, turns the direction arrow, carries the camera
// rig along and owns the hole's speed. The floor's opening follows the hole's pose through CutFloor.
class HoleMovement : public engine::Component {
public:
    static constexpr float InitialMovementSpeed = 3.5f;  // world units per second at full deflection
    static constexpr float SpeedIncreaseBase = 0.5f;     // speed added by the first size-up
    static constexpr float SpeedIncreaseMultiplier = 1.15f;  // growth of the size-up increment per size-up
    static constexpr float SpeedUpgradeAmount = 1.0f;    // speed added per speed upgrade level
    static constexpr float BoundaryX = 40.0f;            // half width of the play area on x
    static constexpr float BoundaryUp = 120.0f;          // largest z
    static constexpr float BoundaryDown = 30.0f;         // the hole may not go below z = -30
    static constexpr float TutorialBoundaryX = 5.0f;
    static constexpr float TutorialBoundaryUp = 11.0f;
    static constexpr float TutorialBoundaryDown = 3.0f;
    // Frames longer than this (seconds; two physics steps) move the hole step by step with the physics
    // instead of in one jump after it: a jump of a third of a second at speed carries the opening past small
    // items without swallowing them, and leaves those already sinking into the old opening inside solid floor.
    static constexpr float LongFrame = 0.04f;

    engine::GameObject* holeCameraParent = nullptr;         // the camera rig
    engine::GameObject* holeArrowParent = nullptr;          // the direction arrow; its local z is the vertical

    float CurrentSpeed() const { return currentSpeed; }
    bool MovementAllowed() const { return movementAllowed; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void PhysicsStep(float seconds) override;
    void Update(float seconds) override;

private:
    void IncreaseSpeedSizeUp();
    void UpgradeSpeed();
    void LoadSpeedUpgrade(int index);
    void StopMoving();
    void StartMoving();
    void FirstTutorial();

    glm::vec3 FrameMove(float seconds);
    void Move(float seconds);
    void ShowArrow(bool visible);

    Joystick* joystick = nullptr;
    float currentSpeed = InitialMovementSpeed;
    float currentIncreaseSpeed = SpeedIncreaseBase;
    float currentBoundaryX = BoundaryX;
    float currentBoundaryUp = BoundaryUp;
    float currentBoundaryDown = BoundaryDown;
    bool movementAllowed = true;
    float secondsMovedInSteps = 0.0f;  // of this frame, moved already by its physics steps
};

}  // namespace game
