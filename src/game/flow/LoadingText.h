#pragma once

#include <array>

#include "engine/scene/Component.h"

namespace engine {
class Text;
}

namespace game {

// The loading screen's "Loading" label: it pops in after the scene's opening delay, then cycles one, two and
// three dots while the bar fills, and shows "Loading" again as it pops out at completion. Raises
// LoadingEvents.ShowingLoadingText once it has popped in; listens to LoadingEvents.LoadingComplete.
class LoadingText : public engine::Component {
public:
    static constexpr float ChangeTextTime = 0.25f;  // seconds between changes (each string stays a frame more)
    static constexpr std::array<const char*, 4> textStrings{"Loading", "Loading.", "Loading..", "Loading..."};

    const engine::Text* Label() const { return loadingText; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void Update(float seconds) override;

private:
    void StopLoading();

    engine::Text* loadingText = nullptr;
    bool changingText = false;
    int currentIndex = 0;
    float timeRemain = ChangeTextTime;
};

}  // namespace game
