#pragma once

#include <string>
#include <vector>

#include "engine/events/Subscriptions.h"
#include "game/core/MyEnums.h"
#include "game/core/PublishEvents.h"
#include "game/services/LocalAdNetwork.h"
#include "support/TempDataDirectory.h"
#include "support/TestWorld.h"

namespace testing_support {

// Every UpgradeReward raised while it lives, in order.
class RewardRecorder {
public:
    RewardRecorder() { subscriptions.Add(game::PublishEvents::OnUpgradeReward, this, &RewardRecorder::Reward); }

    std::vector<game::RewardType> rewards;

private:
    void Reward(game::RewardType type) { rewards.push_back(type); }
    engine::Subscriptions subscriptions;
};

// A headless world with a fresh data directory, a "Hole" and a "Makeover" scene that hold nothing, and a
// persistent object carrying the local ad network (not drawn). Tests add the ad components they need with
// AddService before calling Start, which loads the first scene.
class AdServicesFixture {
public:
    explicit AdServicesFixture(double fillRate = 1.0, double latencySeconds = 1.0, std::uint32_t seed = 0)
        : test(seed) {
        test.world.Scenes().Register(0, "Loading", [](engine::World&) {});
        test.world.Scenes().Register(1, "Hole", [](engine::World&) {});
        test.world.Scenes().Register(2, "Makeover", [](engine::World&) {});
        persistent = &test.world.CreateObject("Persistent");
        test.world.DontDestroyOnLoad(*persistent);
        network = &persistent->AddComponent<game::LocalAdNetwork>();
        network->fillRate = fillRate;
        network->latencySeconds = latencySeconds;
        network->drawAds = false;
    }

    template <class T>
    T& AddService() {
        return persistent->AddComponent<T>();
    }

    void LoadScene(const std::string& name) {
        test.world.Scenes().LoadScene(name);
        test.world.ApplyPendingSceneLoad();
    }
    void Start(const std::string& firstScene = "Hole") {
        LoadScene(firstScene);
        test.StepFrames(1);
    }
    void StepSeconds(float seconds) { test.StepSeconds(seconds); }
    // Lets the showing ad run to its end and the callbacks of its end arrive.
    void WatchToEnd() {
        test.StepUntil([this] { return !network->IsShowingFullScreenAd(); }, 30.0f);
        test.StepFrames(2);
    }

    TempDataDirectory data;
    TestWorld test;
    engine::GameObject* persistent = nullptr;
    game::LocalAdNetwork* network = nullptr;
};

}  // namespace testing_support
