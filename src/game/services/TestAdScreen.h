#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "game/services/AdNetwork.h"

namespace engine {
class GameObject;
class Image;
class Text;
class Transform;
class World;
}  // namespace engine

namespace game {

// The local ad network's full-screen test ad: which format and unit it stands for, a countdown ring and a
// close button, over a backdrop that takes every touch. It draws above everything, the curtain included.
// The network tells it the seconds left each frame; it decides nothing.
class TestAdScreen : public engine::Component {
public:
    static constexpr int SortOrder = 2000;  // above the banner (1500) and the scene curtain (1000)

    // Builds the screen as a canvas under parent (the network's persistent object) and returns it.
    static TestAdScreen& Build(engine::World& world, engine::Transform& parent, AdFormat format,
                               const std::string& unitId, std::function<void()> close);

    static const char* FormatName(AdFormat format);

    void SetSecondsLeft(float secondsLeft);
    const std::string& CountdownText() const;
    engine::GameObject* CloseButton() const { return closeButton; }

private:
    AdFormat format = AdFormat::Interstitial;
    float length = 1.0f;
    engine::Text* countdown = nullptr;
    engine::Image* ring = nullptr;
    engine::Text* hint = nullptr;
    engine::GameObject* closeButton = nullptr;
};

}  // namespace game
