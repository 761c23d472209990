#pragma once

#include <glm/glm.hpp>

#include "engine/scene/Component.h"

namespace game {

class RoomLook;
class SteeringInput;

// Steers the hole with the on-screen joystick (through SteeringInput) inside the level's bounds and, where the
// scene gives it the room, inside the room's walls with its rim clear of them; it owns the hole's speed. What
// follows the hole reads the frame's move from here: the camera rig (HoleCameraFollow), the
// direction arrow (HoleArrow) and the floor's opening (CutFloor, from the hole's pose).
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

    // Set by the scene. The walls stand where the layout's items put them, nearer than the bounds on most levels;
    // without a room only the bounds hold.
    const RoomLook* room = nullptr;
    float rimRadius = 0.0f;  // world units from the hole's centre to its rim's outer edge at hole scale 1

    float CurrentSpeed() const { return currentSpeed; }
    bool MovementAllowed() const { return movementAllowed; }
    // This frame's move of the hole along its own axes, after the bounds; zero when it may not move.
    glm::vec3 FrameMove() const { return frameMove; }
    // Whether the stick asked the hole to move this frame (before the bounds), and the stick it read.
    bool Steering() const { return steering; }
    glm::vec2 Stick() const { return stick; }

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

    glm::vec3 ComputeMove(float seconds);
    void KeepInsideWalls(const glm::vec3& position, glm::vec3& move) const;

    const SteeringInput* joystick = nullptr;
    glm::vec3 frameMove{0.0f};
    glm::vec3 movedInSteps{0.0f};      // of this frame, by its physics steps
    float secondsMovedInSteps = 0.0f;  // the time those steps covered
    glm::vec2 stick{0.0f};
    bool steering = false;
    float currentSpeed = InitialMovementSpeed;
    float currentIncreaseSpeed = SpeedIncreaseBase;
    float currentBoundaryX = BoundaryX;
    float currentBoundaryUp = BoundaryUp;
    float currentBoundaryDown = BoundaryDown;
    bool movementAllowed = true;
};

}  // namespace game
