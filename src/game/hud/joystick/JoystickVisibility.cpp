/*
 * Records the alpha of the joystick's images once, on create, and afterwards writes back either
 * that alpha or zero as level events arrive. Collecting has to come before any hiding, because the
 * recorded value is read from the live colour: an image already at zero would be remembered as
 * invisible.
 */
#include "game/hud/joystick/JoystickVisibility.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "game/core/HoleGameplayEvents.h"
#include "game/core/HoleUIEvents.h"

namespace game {

void JoystickVisibility::OnCreate() {
    images.clear();
    Collect(background);
    Collect(handle);
    MakeOpaque();
}

void JoystickVisibility::Collect(engine::Image* root) {
    if (!root) return;
    for (engine::Image* image : root->GetGameObject().GetComponentsInChildren<engine::Image>(true)) {
        // JoystickLook builds the knob under the base, so walking both roots can meet the same
        // image twice; only the first meeting is recorded.
        const bool seen = std::any_of(images.begin(), images.end(),
                                      [image](const ImageAlpha& known) { return known.image == image; });
        if (!seen) images.push_back({image, image->color.a});
    }
}

void JoystickVisibility::OnEnable() {
    subscriptions.Add(HoleGameplayEvents::OnTimeUp, this, &JoystickVisibility::MakeTransparent);
    subscriptions.Add(HoleGameplayEvents::OnScoreGoalCompleted, this, &JoystickVisibility::MakeTransparent);
    subscriptions.Add(HoleUIEvents::OnDontGiveUp, this, &JoystickVisibility::MakeOpaque);
}

void JoystickVisibility::MakeOpaque() {
    for (const ImageAlpha& each : images) each.image->SetAlpha(each.opaque);
}

void JoystickVisibility::MakeTransparent() {
    for (const ImageAlpha& each : images) each.image->SetAlpha(0.0f);
}

}  // namespace game
