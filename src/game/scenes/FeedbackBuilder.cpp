/*
 * Puts a scene's music, sounds and vibrations on one object. The three public methods share
 * BuildFeedbackObject for the audio source, the music and the settings; the two playable scenes
 * then add their sound and vibration systems to the object it returns. Clips travel as pointers
 * into the shared SoundSet, so its members have to stay in place while a scene uses them.
 */
#include "game/scenes/FeedbackBuilder.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/World.h"
#include "game/feedback/FeedbackSettings.h"
#include "game/feedback/HoleSoundSystem.h"
#include "game/feedback/HoleVibrationSystem.h"
#include "game/feedback/MakeoverSoundSystem.h"
#include "game/feedback/MakeoverVibrationSystem.h"
#include "game/feedback/SceneMusic.h"
#include "game/feedback/SoundSet.h"

namespace game {
namespace {

engine::GameObject& BuildFeedbackObject(engine::World& world, const char* name, const engine::ClipSlot& music) {
    engine::GameObject& object = world.CreateObject(name);
    object.AddComponent<engine::AudioSource>();
    // Keeps the address of the caller's slot. A temporary would bind to the const reference too
    // and leave this pointer dangling.
    object.AddComponent<SceneMusic>().loop = &music;
    FeedbackSettings::Apply(world);
    return object;
}

}  // namespace

void FeedbackBuilder::BuildLoading(engine::World& world) {
    BuildFeedbackObject(world, "Loading feedback", SoundSet::Get().loadingMusic);
}

void FeedbackBuilder::BuildHole(engine::World& world) {
    SoundSet& sounds = SoundSet::Get();
    engine::GameObject& object = BuildFeedbackObject(world, "Hole feedback", sounds.holeMusic);
    auto& sound = object.AddComponent<HoleSoundSystem>();
    sound.timerUpgrade = &sounds.timerUpgrade;
    sound.sizeUpgrade = &sounds.sizeUpgrade;
    sound.speedUpgrade = &sounds.speedUpgrade;
    sound.coinsFall = &sounds.coinsFall;
    sound.timeAboutToRunOut = &sounds.timeAboutToRunOut;
    sound.revive = &sounds.revive;
    sound.swoshOn = &sounds.swoshOn;
    sound.swoshOff = &sounds.swoshOff;
    sound.winSting = &sounds.winSting;
    sound.loseSting = &sounds.loseSting;
    // The bound is the system's own array, so the sound set's itemDrop needs at least as many
    // entries; step n gets clip n.
    for (std::size_t step = 0; step < sound.itemDrop.size(); ++step) sound.itemDrop[step] = &sounds.itemDrop[step];
    sound.sizeUp = &sounds.sizeUp;
    object.AddComponent<HoleVibrationSystem>();
}

void FeedbackBuilder::BuildMakeover(engine::World& world) {
    SoundSet& sounds = SoundSet::Get();
    engine::GameObject& object = BuildFeedbackObject(world, "Makeover feedback", sounds.makeoverMusic);
    auto& sound = object.AddComponent<MakeoverSoundSystem>();
    sound.itemDrop = &sounds.makeoverItemDrop;
    sound.furnitureComplete = &sounds.furnitureComplete;
    sound.swoshOn = &sounds.swoshOn;
    sound.swoshOff = &sounds.swoshOff;
    sound.complete = &sounds.roomComplete;
    object.AddComponent<MakeoverVibrationSystem>();
}

}  // namespace game
