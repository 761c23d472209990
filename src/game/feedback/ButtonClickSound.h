#pragma once

#include "engine/scene/Component.h"

namespace engine {
class AudioSource;
class ClipSlot;
}  // namespace engine

namespace game {

// A short click for every press on a button, in every scene: it lives on the persistent object and, while
// enabled, is the World's UiSystem's button-press listener, playing `click` on its object's AudioSource
// (taken on create; without one, or without a UiSystem, it logs "ButtonClickSound has no AudioSource or
// UiSystem: buttons are silent").
class ButtonClickSound : public engine::Component {
public:
    const engine::ClipSlot* click = nullptr;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Click() const;

    engine::AudioSource* audioSource = nullptr;
};

}  // namespace game
