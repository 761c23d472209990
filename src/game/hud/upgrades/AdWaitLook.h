#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace engine {
class GameObject;
}

namespace game {

// The look of a button that waits for a rewarded ad. Sits on the wait object, which the button's own component
// shows while no ad is ready and hides once one is. For NoVideoAfter seconds of showing it turns its ring;
// after that it gives up hoping out loud: the ring goes and the note saying there is no video right now comes
// up, so a wait that may never end does not look like a hang. Every showing starts the clock again.
// noVideoChanged hears true when the note comes up and false when the wait ends after it, so a screen can
// promote its other way out meanwhile.
class AdWaitLook : public engine::Component {
public:
    static constexpr float NoVideoAfter = 4.0f;  // seconds of waiting before the note replaces the ring

    engine::GameObject* ring = nullptr;
    engine::GameObject* noVideoNote = nullptr;
    std::function<void(bool)> noVideoChanged;

    bool ShowsNoVideo() const { return noVideo; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update(float seconds) override;

private:
    void Show(bool noVideoNow);

    float waited = 0.0f;
    bool noVideo = false;
};

}  // namespace game
