#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/tween/Ease.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

// One pooled "+points" text with its coin. Each activation restarts it: it fades in over ShowTextTime while
// rising from StartY to EndY (both raised by lift) over LifeTime (out-sine), fades out over DisappearTime from DisappearStartTime,
// and deactivates itself at the end of the rise, which hands it back to the pool. Deactivated early, it
// stops where it is and starts afresh on its next activation.
class PointsText : public engine::Component {
public:
    static constexpr float StartY = 0.2f;              // local y at activation
    static constexpr float EndY = 0.7f;                // local y at the end of the rise
    static constexpr float LifeTime = 0.34f;           // seconds of the rise
    static constexpr float DisappearStartTime = 0.2f;  // seconds from activation to the fade-out
    static constexpr float DisappearTime = 0.1f;       // seconds of the fade-out
    static constexpr float ShowTextTime = 0.07f;       // seconds of the fade-in
    static constexpr engine::Ease PointsMoveType = engine::Ease::OutSine;

    engine::Image* coinImage = nullptr;
    // Local y the whole rise is raised by, set before activation: the row GameplayUI gives a text of a burst.
    float lift = 0.0f;

    // "+" and the points in plain decimal, written into the label through a reused buffer.
    void SetPoints(int points);
    const engine::Text* Label() const { return text; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetAlpha(float alpha);
    void StartDisappearing();
    void RemoveText();

    engine::Text* text = nullptr;
    std::string stringBuilder;
};

}  // namespace game
