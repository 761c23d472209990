#include "game/scenes/FeedbackBuilder.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/World.h"
#include "game/feedback/FeedbackSettings.h"
#include "game/feedback/HoleSoundSystem.h"
#include "game/feedback/HoleVibrationSystem.h"
#include "game/feedback/MakeoverSoundSystem.h"
#include "game/feedback/MakeoverVibrationSystem.h"
#include "game/feedback/SoundSet.h"

namespace game {

void FeedbackBuilder::BuildHole(engine::World& world) {
    const SoundSet& sounds = SoundSet::Get();
    engine::GameObject& object = world.CreateObject("Hole feedback");
    object.AddComponent<engine::AudioSource>();
    auto& sound = object.AddComponent<HoleSoundSystem>();
    sound.timerUpgrade = &sounds.timerUpgrade;
    sound.sizeUpgrade = &sounds.sizeUpgrade;
    sound.speedUpgrade = &sounds.speedUpgrade;
    sound.coinsFall = &sounds.coinsFall;
    sound.timeAboutToRunOut = &sounds.timeAboutToRunOut;
    sound.revive = &sounds.revive;
    sound.swoshOn = &sounds.swoshOn;
    sound.swoshOff = &sounds.swoshOff;
    sound.itemDrop = &sounds.itemDrop;
    sound.sizeUp = &sounds.sizeUp;
    object.AddComponent<HoleVibrationSystem>();
    FeedbackSettings::Apply(world);
}

void FeedbackBuilder::BuildMakeover(engine::World& world) {
    const SoundSet& sounds = SoundSet::Get();
    engine::GameObject& object = world.CreateObject("Makeover feedback");
    object.AddComponent<engine::AudioSource>();
    auto& sound = object.AddComponent<MakeoverSoundSystem>();
    sound.itemDrop = &sounds.makeoverItemDrop;
    sound.furnitureComplete = &sounds.furnitureComplete;
    sound.swoshOn = &sounds.swoshOn;
    sound.swoshOff = &sounds.swoshOff;
    sound.complete = &sounds.roomComplete;
    object.AddComponent<MakeoverVibrationSystem>();
    FeedbackSettings::Apply(world);
}

}  // namespace game
