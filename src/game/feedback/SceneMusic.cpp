/*
 * Starts the scene's music once, polling each frame until its clip exists.
 */
#include "game/feedback/SceneMusic.h"

#include "engine/audio/AudioSystem.h"
#include "engine/audio/ClipSlot.h"
#include "engine/base/Log.h"
#include "engine/scene/World.h"

namespace game {

void SceneMusic::OnCreate() {
    audio = GetWorld().GetSystem<engine::AudioSystem>();
    if (!audio) engine::Log::Warning("SceneMusic finds no AudioSystem: the scene has no music");
}

void SceneMusic::Update(float /*seconds*/) {
    if (started || !audio || !loop) return;
    // Null until the clip is made; started stays false meanwhile, so the next frame tries again.
    if (const engine::AudioClip* clip = loop->Get()) {
        audio->PlayMusic(*clip);
        started = true;
    }
}

}  // namespace game
