#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Ease.h"

namespace engine {
class Text;
}

namespace game {

// One pooled size-up text. Each activation restarts it: it pops from StartScale to full size over ScaleTime
// (out-back), fades in over ShowTextTime, rises from StartY to EndY over LifeTime (out-cubic) and fades out
// from DisappearStartTime so that it is gone when the rise ends and it deactivates itself.
class SizeUpText : public engine::Component {
public:
    static constexpr float StartY = 0.2f;              // local y at activation
    static constexpr float EndY = 0.7f;                // local y at the end of the rise
    static constexpr float LifeTime = 0.8f;            // seconds of the rise
    static constexpr float DisappearStartTime = 0.5f;  // seconds from activation to the fade-out
    static constexpr float ShowTextTime = 0.1f;        // seconds of the fade-in
    static constexpr float StartScale = 0.25f;         // uniform local scale at activation
    static constexpr float ScaleTime = 0.3f;           // seconds of the grow to full size
    static constexpr engine::Ease SizeUpMoveType = engine::Ease::OutCubic;

    const engine::Text* Label() const { return text; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetAlpha(float alpha);
    void StartDisappearing();

    engine::Text* text = nullptr;
};

}  // namespace game
