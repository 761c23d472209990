/*
 * Reads the TimerSystem each frame and derives fill, label, colour, position and scale from it.
 * The pulse tween writes shakeScale alone, and UpdateScale multiplies that by ratioScale, so the
 * pulse and the size compensation never overwrite each other. Two flags run the warning:
 * hasStartedShaking while it pulses, hasShaked once it has been stopped, until ResetShake arms it
 * again.
 */
#include "game/hud/TimerUI.h"

#include <cmath>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/base/Log.h"
#include "engine/scene/World.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/HoleBackendEvents.h"
#include "game/core/HoleGameplayEvents.h"
#include "game/core/HoleUIEvents.h"
#include "game/hole/TimerSystem.h"

namespace game {

using engine::Ease;
using engine::Tween;

namespace {
constexpr glm::vec4 TimeUpColor{0.0f, 1.0f, 0.0f, 1.0f};
}  // namespace

void TimerUI::FormatTime(float seconds, std::string& out) {
    // Negative time is clamped to 0. Rounding up keeps 0:00 for the moment time has really run
    // out: 0.2 gives 1 and reads 0:01, while 64.3 gives 65, split into 1 and 5, and reads 1:05.
    const int whole = static_cast<int>(std::ceil(std::max(seconds, 0.0f)));
    const int secondsPart = whole % 60;
    out = std::to_string(whole / 60);
    out += ':';
    if (secondsPart <= 9) out += '0';
    out += std::to_string(secondsPart);
}

void TimerUI::OnCreate() {
    timerSystem = GetWorld().FindObjectOfType<TimerSystem>();
    if (!timerSystem) {
        engine::Log::Warning("no \"Timer System\" found. disabling timer UI.");
        GetGameObject().SetActive(false);
    }
}

void TimerUI::OnEnable() {
    subscriptions.Add(HoleGameplayEvents::OnScoreGoalCompleted, this, &TimerUI::StopShaking);
    subscriptions.Add(HoleGameplayEvents::OnTimeUp, this, &TimerUI::StopShaking);
    subscriptions.Add(HoleUIEvents::OnDontGiveUp, this, &TimerUI::ResetShake);
    subscriptions.Add(HoleBackendEvents::OnFirstTutorial, this, &TimerUI::FirstTutorial);
}

void TimerUI::OnStart() {
    hasStartedShaking = false;
    hasShaked = false;
    ratioScale = 1.0f;
    shakeScale = 1.0f;
    timerImageHeight = timerBackground ? timerBackground->Size().y : 0.0f;
    // Captured once as the rest position. UpdateHeight adds its offset to this value and not to
    // the current y, so the shifts don't add up from frame to frame.
    defaultTimerPositionY = GetTransform().LocalPosition().y;
    stringBuilder.reserve(8);
}

void TimerUI::Update(float) {
    const float timeRemain = timerSystem->TimeRemain();
    const float maxTime = timerSystem->CurrentMaxTime();
    const float percentageRemain = maxTime > 0.0f ? timeRemain / maxTime : 0.0f;
    if (fillMask) fillMask->fillAmount = percentageRemain;
    if (timerText) {
        FormatTime(timeRemain, stringBuilder);
        // The string is rebuilt every frame but differs about once a second, so the label is
        // written just then.
        if (timerText->text != stringBuilder) timerText->text = stringBuilder;
    }
    UpdateColor(percentageRemain);
    UpdateHeight();
    UpdateScale();
}

void TimerUI::UpdateColor(float percentageRemain) {
    if (!fillImage) return;
    if (timerSystem->TimeRemain() > 0.0f) {
        // Both halves meet in yellow at 0.5, so there is no jump. At 0.75 the colour is (0.5, 1,
        // 0), and at 0.25 it is (1, 0.5, 0).
        fillImage->color = percentageRemain > 0.5f
                               ? glm::vec4(2.0f * (1.0f - percentageRemain), 1.0f, 0.0f, 1.0f)
                               : glm::vec4(1.0f, 2.0f * percentageRemain, 0.0f, 1.0f);
    } else if (fillImage->color != TimeUpColor) {
        fillImage->color = TimeUpColor;
    }
}

void TimerUI::UpdateHeight() {
    // Adds half the height lost to scaling, which holds the edge toward +y in place for a centred
    // pivot. With height 100 and factor 0.8 the shift is 100 * 0.2 * 0.5 = 10, and 10 + 40 equals
    // the unscaled half height of 50.
    const float targetY = defaultTimerPositionY + timerImageHeight * (1.0f - ratioScale) * 0.5f;
    glm::vec3 position = GetTransform().LocalPosition();
    if (position.y == targetY) return;
    position.y = targetY;
    GetTransform().SetLocalPosition(position);
}

void TimerUI::UpdateScale() {
    if (holeParent && holeCameraParent) {
        const float holeScale = holeParent->GetTransform().LocalScale().x;
        // A hole scale of zero keeps the last factor instead of dividing by it. A camera rig at
        // 1.5 over a hole at 2 gives 0.75.
        if (holeScale != 0.0f) ratioScale = holeCameraParent->GetTransform().LocalScale().x / holeScale;
    }
    const float timeRemain = timerSystem->TimeRemain();
    // Zero is excluded, so the warning can't start once time is up; the two flags keep it from
    // being raised again on each of the following frames.
    if (timeRemain > 0.0f && timeRemain <= StartShakeTimeRemain && !hasShaked && !hasStartedShaking) {
        HoleUIEvents::TimeAboutToRunOutEvent();
        hasStartedShaking = true;
        Tween::Value(GetGameObject(), 1.0f, ShakeScaleAmount, ShakeTime,
                     [this](float value) { shakeScale = value; })
            .SetEase(Ease::InOutSine)
            .SetLoopPingPong();
    }
    const glm::vec3 scale(ratioScale * shakeScale);
    if (GetTransform().LocalScale() != scale) GetTransform().SetLocalScale(scale);
}

void TimerUI::StopShaking() {
    if (!hasStartedShaking) return;
    hasStartedShaking = false;
    hasShaked = true;
    // The ping-pong loop has no end of its own. Cancelling it leaves shakeScale wherever the pulse
    // stood, hence the reset to 1 after it.
    Tween::Cancel(GetGameObject());
    shakeScale = 1.0f;
}

void TimerUI::ResetShake() {
    // Clearing this flag is enough, since StopShaking has already cleared hasStartedShaking when
    // the time ran out.
    hasShaked = false;
}

void TimerUI::FirstTutorial() {
    GetGameObject().SetActive(false);
}

}  // namespace game
