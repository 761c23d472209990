#include "game/hole/HoleMovement.h"

#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "engine/base/Log.h"
#include "engine/scene/World.h"
#include "game/core/HoleBackendEvents.h"
#include "game/core/HoleGameplayEvents.h"
#include "game/core/HoleUIEvents.h"
#include "game/hud/Joystick.h"

namespace game {
namespace {

// The signed angle, in degrees, from straight up (0, 1) to the stick's direction: positive to the left.
float ArrowAngle(float h, float v) {
    const float length = std::sqrt(h * h + v * v);
    if (length < 1e-15f) return 0.0f;
    const float degrees = glm::degrees(std::acos(std::clamp(v / length, -1.0f, 1.0f)));
    return h <= 0.0f ? degrees : -degrees;
}

}  // namespace

void HoleMovement::OnCreate() {
    joystick = GetWorld().FindObjectOfType<Joystick>();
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
    currentSpeed += currentIncreaseSpeed;
    currentIncreaseSpeed *= SpeedIncreaseMultiplier;
}

void HoleMovement::UpgradeSpeed() { currentSpeed += SpeedUpgradeAmount; }

void HoleMovement::LoadSpeedUpgrade(int index) { currentSpeed += SpeedUpgradeAmount * static_cast<float>(index); }

void HoleMovement::StopMoving() { movementAllowed = false; }

void HoleMovement::StartMoving() { movementAllowed = true; }

void HoleMovement::FirstTutorial() {
    currentBoundaryX = TutorialBoundaryX;
    currentBoundaryUp = TutorialBoundaryUp;
    currentBoundaryDown = TutorialBoundaryDown;
}

void HoleMovement::PhysicsStep(float seconds) {
    if (GetWorld().DeltaTime() <= LongFrame) return;
    Move(seconds);
    secondsMovedInSteps += seconds;
}

void HoleMovement::Update(float seconds) {
    // What the physics steps of a long frame have not covered yet (the accumulator keeps a remainder).
    const float rest = seconds - secondsMovedInSteps;
    secondsMovedInSteps = 0.0f;
    if (rest > 0.0f) Move(rest);
}

void HoleMovement::Move(float seconds) {
    const glm::vec3 move = FrameMove(seconds);
    GetTransform().Translate(move, engine::Space::Self);
    if (holeCameraParent) holeCameraParent->GetTransform().Translate(move, engine::Space::World);
}

glm::vec3 HoleMovement::FrameMove(float seconds) {
    if (!joystick || !movementAllowed) {
        ShowArrow(false);
        return glm::vec3(0.0f);
    }
    const float h = joystick->Horizontal();
    const float v = joystick->Vertical();
    glm::vec3 move(h * currentSpeed * seconds, 0.0f, v * currentSpeed * seconds);
    if (glm::dot(move, move) < 1e-10f) {
        ShowArrow(false);
        return move;
    }
    ShowArrow(true);
    if (holeArrowParent)
        holeArrowParent->GetTransform().SetLocalRotation(
            glm::angleAxis(glm::radians(ArrowAngle(joystick->Horizontal(), joystick->Vertical())), glm::vec3(0, 0, 1)));

    // Each axis is judged on its own by where the move would end, so the hole slides along an edge.
    const glm::vec3 position = GetTransform().LocalPosition();
    if (position.x + move.x < -currentBoundaryX || position.x + move.x > currentBoundaryX) move.x = 0.0f;
    if (position.z + move.z > currentBoundaryUp || position.z + move.z < -currentBoundaryDown) move.z = 0.0f;
    return move;
}

void HoleMovement::ShowArrow(bool visible) {
    if (holeArrowParent && holeArrowParent->ActiveSelf() != visible) holeArrowParent->SetActive(visible);
}

}  // namespace game
