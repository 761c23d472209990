#pragma once

#include "engine/scene/Component.h"

namespace game {

// The loading screen's model: a bar that fills at a slow, fixed pace and fast once an app-open ad has been
// seen available, because the screen exists to give that ad time to arrive, not to track real work. Filling
// starts on LoadingEvents.ShowingUI. On the first frame that starts with the bar full it shows the app-open ad
// (when one is ready) and raises LoadingEvents.LoadingComplete, once. On create it sets the target frame rate
// to the display's refresh rate.
class LoadingSystem : public engine::Component {
public:
    static constexpr float DefaultSpeed = 0.125f;  // fill per second without an app-open ad (8 s in all)
    static constexpr float AfterLoadSpeed = 1.0f;  // fill per second once an app-open ad is available

    // From 0 up to a little past 1.
    float LoadAmount() const { return loadAmount; }
    bool CompletedLoading() const { return completedLoading; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void Update(float seconds) override;

private:
    void StartLoading();

    float loadAmount = 0.0f;
    bool startedLoading = false;
    bool loadFaster = false;
    bool completedLoading = false;
};

}  // namespace game
