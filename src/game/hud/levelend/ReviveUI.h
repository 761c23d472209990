#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace game {

// Keeps the revive button disabled, with its loading look, while no rewarded ad is ready (or there is no ad
// service at all), and enables it as soon as one is. Sits on the revive button, next to its engine::Button.
// Until its first change the button keeps the interactable state the scene gave it.
class ReviveUI : public engine::Component {
public:
    engine::GameObject* loadingAd = nullptr;

protected:
    void OnCreate() override;
    void Update(float seconds) override;

private:
    engine::Button* button = nullptr;
};

}  // namespace game
