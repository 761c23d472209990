#pragma once

#include "engine/scene/Component.h"

namespace engine {

class AudioClip;
class AudioSystem;

// A component's voice: plays one-shot clips through the World's AudioSystem, found on create. One-shots
// never cut each other off, so sounds started close together overlap. Without an AudioSystem it logs
// "No AudioSystem in the world: sounds are skipped" on create and every play is skipped.
class AudioSource : public Component {
public:
    // A null clip is skipped, so a sound left unset in a scene only goes missing.
    void PlayOneShot(const AudioClip* clip);

protected:
    void OnCreate() override;

private:
    AudioSystem* system = nullptr;
};

}  // namespace engine
