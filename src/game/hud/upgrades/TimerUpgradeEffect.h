#pragma once

#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/World.h"

namespace engine {
class Text;
}

namespace game {

// Floats "+5s" (TimerSystem::TimeIncreasePerUpgrade) up from this object for every timer upgrade, bought,
// free or rewarded: each text fades in, climbs one local unit and fades out, all in LifeTime. The texts are
// made once on start from effectText (a template whose root carries an engine::Text, coloured as the texts
// should be) and pooled as children of this object; when all PoolAmount are in flight a further upgrade
// shows none. Listens to (subscribed on enable): HoleUIEvents.TimerUpgrade  ShowText.
class TimerUpgradeEffect : public engine::Component {
public:
    static constexpr int PoolAmount = 8;
    static constexpr glm::vec3 StartPositon{0.33f, 0.0f, 0.0f};  // local units
    static constexpr glm::vec3 EndPosition{0.33f, 1.0f, 0.0f};   // local units
    static constexpr float LifeTime = 0.8f;                      // seconds of one text's flight
    static constexpr float IncreaseAlphaTime = 0.15f;            // seconds of the fade-in
    static constexpr float ReduceAlphaTime = 0.3f;  // seconds of the fade-out, ending with the flight

    engine::Template effectText;

    // "+", the seconds without trailing zeros, "s".
    static std::string EffectText(float seconds);
    const std::vector<engine::GameObject*>& Pool() const { return pooledEffectTexts; }

protected:
    void OnEnable() override;
    void OnStart() override;

private:
    void ShowText();
    void SetAlpha(engine::Text& label, float alpha) const;

    std::vector<engine::GameObject*> pooledEffectTexts;
    glm::vec4 textColor{1.0f};
};

}  // namespace game
