#pragma once

#include "engine/scene/Component.h"

namespace engine {
class RectTransform;
}

namespace game {

// The curtain over every scene change: a black rectangle covering the screen at local position (0, 0, 0).
// The scene builder places it covering, so the first frame drawn shows only the curtain.
//   on start                  SceneBeginDelay, then the curtain slides up and away over ImageTransitionTime
//   GeneralEvents.SceneFinish  LoadNextScene: the curtain rises from below until it covers the screen, waits
//                              SceneEndDelay, cancels every tween and delayed call, then loads sceneToLoad
//   GeneralEvents.ResetScene   ResetScene: the same, reloading the active scene (nothing is saved)
// It always travels upward. The save step listens to SceneFinish too and runs in the same raise, long before
// the load (at least 0.55 s later).
class SceneTransition : public engine::Component {
public:
    static constexpr float ImageTransitionTime = 0.5f;  // seconds of each slide, in and out
    static constexpr float SceneBeginDelay = 0.05f;     // seconds from scene start to the opening slide
    static constexpr float SceneEndDelay = 0.05f;       // seconds from the covered screen to the load

    int sceneToLoad = -1;                         // build index SceneFinish leads to
    engine::RectTransform* blackImage = nullptr;  // the curtain's rectangle

protected:
    void OnEnable() override;
    void OnStart() override;

private:
    void LoadNextScene();
    void ResetScene();
    void RemoveImage();
    void MoveImage(float value);
    void BringImage(int index);

    float screenHeight = 0.0f;
};

}  // namespace game
