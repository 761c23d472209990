#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Image;
}

namespace game {

class LoadingSystem;

// The loading screen's bar: its fill image shows LoadingSystem's amount every frame. It pops in once the
// "Loading" label has (LoadingEvents.ShowingLoadingText) and at once raises LoadingEvents.ShowingUI, which
// starts the filling; at LoadingEvents.LoadingComplete it pops out and then loads the scene sceneToLoad.
// Without a LoadingSystem in the scene it logs "no loading system found. directly loading hole scene" and
// loads the hole scene (build index 1) at once.
class LoadingProgressBar : public engine::Component {
public:
    static constexpr int HoleBuildIndex = 1;

    engine::Image* fillMask = nullptr;  // set by the scene builder
    int sceneToLoad = HoleBuildIndex;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void Update(float seconds) override;

private:
    void StartShowingUI();
    void LoadNextScene();

    LoadingSystem* loadingSystem = nullptr;
};

}  // namespace game
