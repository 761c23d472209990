#pragma once

#include <cstdint>

#include "engine/geometry/TriangleMesh.h"
#include "engine/scene/Component.h"

namespace engine {
class GameObject;
class MeshCollider;
class PolygonCollider2D;
}  // namespace engine

namespace game {

class Joystick;

// Steers the hole with the joystick inside the level's bounds, turns the direction arrow, carries the camera
// rig along, owns the hole's speed, and keeps the floor open where the hole is.
//
// Why the re-cut runs in PhysicsStep and not in Update: the cut floor is a physics collider, and Bullet steps
// right after the components' PhysicsStep, so cutting there means every step simulates against the opening
// where the hole is now. The hole's changed flag (set by every write of its position or scale: the frame's
// translate and the growth tweens) tells whether a re-cut is due.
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

    engine::PolygonCollider2D* hole2DCollider = nullptr;    // the hole's outline as path 0, placed by this component
    engine::PolygonCollider2D* ground2DCollider = nullptr;  // path 0 the floor outline; path 1 written here
    engine::MeshCollider* generatedMeshCollider = nullptr;  // the cut floor
    engine::GameObject* holeCameraParent = nullptr;         // the camera rig
    engine::GameObject* holeArrowParent = nullptr;          // the direction arrow; its local z is the vertical

    float CurrentSpeed() const { return currentSpeed; }
    bool MovementAllowed() const { return movementAllowed; }
    const engine::TriangleMesh& GeneratedMesh() const { return generatedMesh; }
    // Counts re-cuts, so that whatever draws the cut floor knows when to rebuild its look.
    std::uint64_t GeneratedMeshRevision() const { return generatedMeshRevision; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void Update(float seconds) override;
    void PhysicsStep(float seconds) override;

private:
    void IncreaseSpeedSizeUp();
    void UpgradeSpeed();
    void LoadSpeedUpgrade(int index);
    void StopMoving();
    void StartMoving();
    void FirstTutorial();

    glm::vec3 FrameMove(float seconds);
    void ShowArrow(bool visible);
    void TransformHole2D();
    void MakeHole2D();
    void MakeHole3D();

    Joystick* joystick = nullptr;
    engine::TriangleMesh generatedMesh;
    std::uint64_t generatedMeshRevision = 0;
    float currentSpeed = InitialMovementSpeed;
    float currentIncreaseSpeed = SpeedIncreaseBase;
    float currentBoundaryX = BoundaryX;
    float currentBoundaryUp = BoundaryUp;
    float currentBoundaryDown = BoundaryDown;
    bool movementAllowed = true;
};

}  // namespace game
