#pragma once

#include "engine/scene/Component.h"

namespace game {

// The arrow that bobs on an affordable upgrade button: a quick rise to UpperY while it narrows, then a slow
// sink back to where the scene put it while it widens again, for as long as the arrow lives. The rest height
// is taken on create from the arrow's own local y; the button shows and hides the arrow, the loop goes on.
class UpgradeArrow : public engine::Component {
public:
    static constexpr float UpperY = 150.0f;      // reference units, local y at the top of the bounce
    static constexpr float Stretch = 0.8f;       // x scale at the top of the bounce, 0..1
    static constexpr float DownTime = 2.0f;      // seconds of the sink
    static constexpr float UpTime = 0.5f;        // seconds of the rise
    static constexpr float StretchTime = 0.25f;  // seconds of each change of x scale

    float LowerY() const { return lowerY; }

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    void Rise();
    void Sink();
    void ScaleX(float x);

    float lowerY = 0.0f;
};

}  // namespace game
