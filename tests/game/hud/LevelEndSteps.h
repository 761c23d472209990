/*
 * Shared steps for tests that play the hole scene to the end of a level: a recorder stamps the
 * level-end events with game time, lookups find HUD objects, and taps go through the input queue.
 * A test builds the scene first, then the recorder on its world, and then plays. The tapping steps
 * advance the game themselves, so a time read after them includes those frames. Lookups of
 * required objects throw with the name when nothing is found.
 */
#pragma once

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/ui/Text.h"
#include "game/core/GeneralEvents.h"
#include "game/core/HoleGameplayEvents.h"
#include "game/core/HoleUIEvents.h"
#include "game/hole/HoleSceneFixture.h"

using testing_support::HoleSceneFixture;

namespace testing_support::level_end {

using game::GeneralEvents;
using game::HoleGameplayEvents;
using game::HoleUIEvents;

// When each level-end announcement was raised, in game seconds, and which scenes loaded.
class LevelEndRecorder {
public:
    // Keeps a reference to the world, so it must be destroyed before it. Events raised before this
    // point are not recorded.
    explicit LevelEndRecorder(engine::World& world) : world(world) {
        HoleGameplayEvents::OnTimeUp.Subscribe(this, &LevelEndRecorder::TimeUp);
        HoleUIEvents::OnCoinsGoUp.Subscribe(this, &LevelEndRecorder::CoinsGoUp);
        GeneralEvents::OnSceneFinish.Subscribe(this, &LevelEndRecorder::SceneFinish);
        GeneralEvents::OnResetScene.Subscribe(this, &LevelEndRecorder::ResetScene);
        HoleUIEvents::OnDontGiveUp.Subscribe(this, &LevelEndRecorder::DontGiveUp);
        // The listener is a lambda, with no object and method to name on removal, so its token is
        // kept for the destructor.
        token =
            world.Scenes().AddSceneLoadedListener([this](const std::string& name) { loads.push_back(name); });
    }
    // The events outlive this recorder; a subscription left behind would call into a destroyed
    // object in the next test.
    ~LevelEndRecorder() {
        HoleGameplayEvents::OnTimeUp.Unsubscribe(this, &LevelEndRecorder::TimeUp);
        HoleUIEvents::OnCoinsGoUp.Unsubscribe(this, &LevelEndRecorder::CoinsGoUp);
        GeneralEvents::OnSceneFinish.Unsubscribe(this, &LevelEndRecorder::SceneFinish);
        GeneralEvents::OnResetScene.Unsubscribe(this, &LevelEndRecorder::ResetScene);
        HoleUIEvents::OnDontGiveUp.Unsubscribe(this, &LevelEndRecorder::DontGiveUp);
        world.Scenes().RemoveSceneLoadedListener(token);
    }
    // A copy would not be subscribed itself, yet its destructor would remove the listener with the
    // same token.
    LevelEndRecorder(const LevelEndRecorder&) = delete;
    LevelEndRecorder& operator=(const LevelEndRecorder&) = delete;

    // One entry for each raise, so the size tells how often it happened and index 0 is the first
    // time.
    std::vector<double> timeUps, coinsGoUps, sceneFinishes, resets, dontGiveUps;
    std::vector<std::string> loads;

private:
    double Now() const { return world.TimeSinceStart(); }
    void TimeUp() { timeUps.push_back(Now()); }
    void CoinsGoUp() { coinsGoUps.push_back(Now()); }
    void SceneFinish() { sceneFinishes.push_back(Now()); }
    void ResetScene() { resets.push_back(Now()); }
    void DontGiveUp() { dontGiveUps.push_back(Now()); }

    engine::World& world;
    int token = 0;
};

inline engine::GameObject& Named(engine::World& world, const char* name) {
    engine::GameObject* object = world.FindObjectByName(name);
    if (!object) throw std::runtime_error(std::string("no object ") + name);
    return *object;
}

inline std::string BannerText(engine::World& world) {
    return Named(world, "Finish text").GetComponentInChildren<engine::Text>()->text;
}

// Parsing runs with exceptions off: broken or empty text gives a discarded value, so check
// is_object() before reading keys.
inline nlohmann::json SavedFile(const HoleSceneFixture& scene) {
    return nlohmann::json::parse(scene.data.Read("savefile.json"), nullptr, false);
}

// A tap as a finger makes it, on a screen point.
inline void Tap(HoleSceneFixture& scene, glm::vec2 point) {
    // Press and release get a frame each, so the game does not receive both in the same step.
    auto& input = *scene.World().GetSystem<engine::Input>();
    input.QueuePress(point);
    scene.test.StepFrames(1);
    input.QueueRelease(point);
    scene.test.StepFrames(1);
}

inline void StartPlaying(HoleSceneFixture& scene) {
    scene.Press();
    scene.StepSeconds(0.1f);
    scene.Release();
}

// Shown or hidden, the first object of that name under the root, depth first.
inline engine::GameObject* FindUnder(engine::Transform& root, const std::string& name) {
    // Tests a child before going into it, so a parent wins over its own descendants. The root
    // itself is not matched.
    for (engine::Transform* child : root.Children()) {
        if (child->GetGameObject().Name() == name) return &child->GetGameObject();
        if (engine::GameObject* found = FindUnder(*child, name)) return found;
    }
    return nullptr;
}

// A HUD object, shown or hidden.
inline engine::GameObject& HudObject(engine::World& world, const std::string& name) {
    engine::GameObject* found = FindUnder(Named(world, "HUD").GetTransform(), name);
    if (!found) throw std::runtime_error("no HUD object " + name);
    return *found;
}

inline bool OfferOpen(HoleSceneFixture& scene) {
    // Asks for the whole chain of parents, so an offer under a hidden parent counts as closed.
    return HudObject(scene.World(), "Continue").ActiveInHierarchy();
}

// Waits for the continue offer, then for its give-up button to have grown in, and taps it. Returns the game
// time of the tap's release, when the press counts.
inline double GiveUp(HoleSceneFixture& scene) {
    // StepUntil gives false when the limit runs out; going on would tap a point where no offer is
    // open.
    if (!scene.test.StepUntil([&] { return OfferOpen(scene); }, 30.0f))
        throw std::runtime_error("the continue offer never opened");
    engine::GameObject& giveUp = HudObject(scene.World(), "Give up");
    // Compared with a value just under 1, so a rounding error at the end of the growth does not
    // hold up the wait.
    scene.test.StepUntil([&] { return giveUp.GetTransform().LocalScale().x > 0.999f; }, 3.0f);
    Tap(scene, glm::vec2(giveUp.GetTransform().Position()));
    return scene.World().TimeSinceStart();
}

}  // namespace testing_support::level_end
