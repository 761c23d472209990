#include "game/hole/HoleMovement.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/scene/World.h"
#include "game/core/HoleBackendEvents.h"
#include "game/core/HoleGameplayEvents.h"
#include "game/core/HoleUIEvents.h"
#include "game/hole/RoomLook.h"
#include "game/hole/SteeringInput.h"

namespace game {

void HoleMovement::OnCreate() {
    joystick = GetWorld().FindObjectOfType<SteeringInput>();
    if (!joystick)
        engine::Log::Warning("no joystick found. there will be no way to move the hole. please add a joystick to the scene.");
    currentSpeed = InitialMovementSpeed;
    currentIncreaseSpeed = SpeedIncreaseBase;
    movementAllowed = true;
    currentBoundaryX = BoundaryX;
    currentBoundaryUp = BoundaryUp;
    currentBoundaryDown = BoundaryDown;
}

void HoleMovement::OnEnable() {
    subscriptions.Add(HoleGameplayEvents::OnSizeUp, this, &HoleMovement::IncreaseSpeedSizeUp);
    subscriptions.Add(HoleUIEvents::OnSpeedUpgrade, this, &HoleMovement::UpgradeSpeed);
    subscriptions.Add(HoleBackendEvents::OnSpeedLoad, this, &HoleMovement::LoadSpeedUpgrade);
    subscriptions.Add(HoleGameplayEvents::OnTimeUp, this, &HoleMovement::StopMoving);
    subscriptions.Add(HoleGameplayEvents::OnScoreGoalCompleted, this, &HoleMovement::StopMoving);
    subscriptions.Add(HoleUIEvents::OnDontGiveUp, this, &HoleMovement::StartMoving);
    subscriptions.Add(HoleBackendEvents::OnFirstTutorial, this, &HoleMovement::FirstTutorial);
}

void HoleMovement::IncreaseSpeedSizeUp() {
    // The increment is added before it grows: from 3.5 the first size-up gives 4.0, and the second
    // adds 0.575 for 4.575.
    currentSpeed += currentIncreaseSpeed;
    currentIncreaseSpeed *= SpeedIncreaseMultiplier;
}

void HoleMovement::UpgradeSpeed() { currentSpeed += SpeedUpgradeAmount; }

void HoleMovement::LoadSpeedUpgrade(int index) { currentSpeed += SpeedUpgradeAmount * static_cast<float>(index); }

void HoleMovement::StopMoving() { movementAllowed = false; }

void HoleMovement::StartMoving() { movementAllowed = true; }

void HoleMovement::FirstTutorial() {
    // x then runs from -5 to 5 and z from -3 to 11; only OnCreate puts the full bounds back.
    currentBoundaryX = TutorialBoundaryX;
    currentBoundaryUp = TutorialBoundaryUp;
    currentBoundaryDown = TutorialBoundaryDown;
}

void HoleMovement::PhysicsStep(float seconds) {
    // Short frames leave both step totals at zero, so Update covers their full time.
    if (GetWorld().DeltaTime() <= LongFrame) return;
    const glm::vec3 move = ComputeMove(seconds);
    GetTransform().Translate(move, engine::Space::Self);
    movedInSteps += move;
    secondsMovedInSteps += seconds;
}

void HoleMovement::Update(float seconds) {
    // What the physics steps of a long frame have not covered yet (the accumulator keeps a remainder).
    const bool steeredInSteps = secondsMovedInSteps > 0.0f && steering;
    // If the steps covered 0.08 s of a 0.1 s frame, this moves for the last 0.02 s. The clamp
    // keeps a negative remainder from driving the hole backwards.
    const glm::vec3 rest = ComputeMove(std::max(seconds - secondsMovedInSteps, 0.0f));
    GetTransform().Translate(rest, engine::Space::Self);
    frameMove = movedInSteps + rest;
    // ComputeMove has just reset steering, so the value taken before the call is merged back; with
    // no time left over, a steered frame would otherwise count as idle.
    steering = steering || steeredInSteps;
    movedInSteps = glm::vec3(0.0f);
    secondsMovedInSteps = 0.0f;
}

glm::vec3 HoleMovement::ComputeMove(float seconds) {
    steering = false;
    stick = glm::vec2(0.0f);
    if (!joystick || !movementAllowed) return glm::vec3(0.0f);
    stick = {joystick->Horizontal(), joystick->Vertical()};
    glm::vec3 move(stick.x * currentSpeed * seconds, 0.0f, stick.y * currentSpeed * seconds);
    if (glm::dot(move, move) < 1e-10f) return move;
    steering = true;
    // Each axis is judged on its own by where the move would end, so the hole slides along an edge.
    const glm::vec3 position = GetTransform().LocalPosition();
    if (position.x + move.x < -currentBoundaryX || position.x + move.x > currentBoundaryX) move.x = 0.0f;
    if (position.z + move.z > currentBoundaryUp || position.z + move.z < -currentBoundaryDown) move.z = 0.0f;
    if (room) KeepInsideWalls(position, move);
    return move;
}

// Unlike the bounds, the walls stop only a move outwards: a hole that grew with its rim against a wall ends up
// past the line its centre may reach, and must still be able to move back into the room.
void HoleMovement::KeepInsideWalls(const glm::vec3& position, glm::vec3& move) const {
    const RoomBounds& walls = room->Shown().bounds;
    const float rim = rimRadius * GetTransform().LocalScale().x;
    const float endX = std::abs(position.x + move.x);
    if (endX > walls.halfWidth - rim && endX > std::abs(position.x)) move.x = 0.0f;
    if (position.z + move.z > walls.front - rim && move.z > 0.0f) move.z = 0.0f;
}

}  // namespace game
