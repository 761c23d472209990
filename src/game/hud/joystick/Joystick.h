#pragma once

#include <glm/glm.hpp>

#include "engine/scene/Component.h"
#include "engine/ui/PointerHandler.h"
#include "game/hole/SteeringInput.h"

namespace engine {
class Camera;
class Canvas;
class RectTransform;
}  // namespace engine

namespace game {

enum class AxisOptions { Both = 0, Horizontal = 1, Vertical = 2 };
enum class JoystickType { Fixed = 0, Floating = 1, Dynamic = 2 };

// The on-screen stick that steers the hole: a press and drag on the joystick's own rectangle (the touch area;
// its object needs a raycast-target graphic, usually a transparent Image) becomes two axes in -1..1, read each
// frame through Horizontal and Vertical. `background` is the base image and `handle` the knob, a child of it.
// Order of the overridable steps: OnStart, OnPointerDown, HandleInput (inside every drag), OnPointerUp.
// Without an enclosing canvas it logs "The Joystick is not placed inside a canvas" on start and gives no input.
class Joystick : public engine::Component, public engine::PointerHandler, public SteeringInput {
public:
    engine::RectTransform* background = nullptr;
    engine::RectTransform* handle = nullptr;
    // Reference units above the touch area's bottom edge below which a base put under the finger is not
    // placed, so that base and knob stay clear of what lies along that edge (JoystickClearance sets it while a
    // banner is shown); 0 puts it anywhere.
    float lowestBaseCentre = 0.0f;
    // Lifts a base shown below lowestBaseCentre up to it: one put down before that rose (a banner that came up
    // while the finger was already down). The knob follows on the next drag.
    void LiftBase();

    float Horizontal() const override;
    float Vertical() const override;
    glm::vec2 Direction() const { return {Horizontal(), Vertical()}; }

    float HandleRange() const { return handleRange; }
    void SetHandleRange(float value);
    float DeadZone() const { return deadZone; }
    void SetDeadZone(float value);
    ::game::AxisOptions AxisOptions() const { return axisOptions; }
    void SetAxisOptions(::game::AxisOptions value) { axisOptions = value; }
    bool SnapX() const { return snapX; }
    void SetSnapX(bool value) { snapX = value; }
    bool SnapY() const { return snapY; }
    void SetSnapY(bool value) { snapY = value; }

    void OnPointerDown(glm::vec2 screenPosition) override;
    void OnDrag(glm::vec2 screenPosition) final;
    void OnPointerUp(glm::vec2 screenPosition) override;
    // A taken-away press ends like a lifted finger: the stick recentres and the hole stops.
    void OnPointerCancel() final { OnPointerUp(glm::vec2(0.0f)); }

protected:
    void OnStart() override;
    // A finger lifted while the joystick is hidden or switched off must not keep the hole moving.
    void OnDisable() override;
    virtual void HandleInput(float magnitude, glm::vec2 normalised, glm::vec2 radius, const engine::Camera* cam);
    // The anchored position that puts `background` under the screen point; (0, 0) when it cannot be converted.
    glm::vec2 ScreenPointToAnchoredPosition(glm::vec2 screenPosition) const;
    void ShowBackground(bool visible) const;

    glm::vec2 input{0.0f};

private:
    void FormatInput();
    float SnapFloat(float value, ::game::AxisOptions snapAxis) const;

    float handleRange = 1.0f;  // handle travel in multiples of the base's radius, >= 0
    float deadZone = 0.0f;     // normalised input length at or below which the input is zero, >= 0
    ::game::AxisOptions axisOptions = ::game::AxisOptions::Both;
    bool snapX = false;
    bool snapY = false;
    engine::RectTransform* baseRect = nullptr;
    engine::Canvas* canvas = nullptr;
    const engine::Camera* cam = nullptr;
};

}  // namespace game
