#pragma once

#include "engine/scene/Component.h"

namespace engine {
class AudioSystem;
class ClipSlot;
}  // namespace engine

namespace game {

// A scene's music: loops `loop` through the World's AudioSystem (found on create; without one it logs
// "SceneMusic finds no AudioSystem: the scene has no music") from the first frame at which the clip is made,
// which may come a while after the scene starts, since the loops are made on a background task. The loop
// goes on over the scene change until the next scene's music fades in over it; the music switch is applied
// by FeedbackSettings.
class SceneMusic : public engine::Component {
public:
    const engine::ClipSlot* loop = nullptr;

protected:
    void OnCreate() override;
    void Update(float seconds) override;

private:
    engine::AudioSystem* audio = nullptr;
    bool started = false;
};

}  // namespace game
