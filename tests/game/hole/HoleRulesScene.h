/*
 * Sets up the hole scene's rule components in a bare test world and lets a test drive them through
 * static events instead of physics or input. The recorder listens to six of those events and
 * appends a name per raise, so a test can check both how often something was announced and in what
 * order. A test builds the scene, adjusts items if it needs to, calls Start once, then raises
 * collect and finish events and reads the results from the component pointers.
 */
#pragma once

#include <string>
#include <vector>

#include "game/content/UpgradePrices.h"
#include "game/core/GeneralEvents.h"
#include "game/core/HoleBackendEvents.h"
#include "game/core/HoleGameplayEvents.h"
#include "game/core/HoleUIEvents.h"
#include "game/core/SaveLoadSystem.h"
#include "game/hole/HoleFill.h"
#include "game/hole/Item.h"
#include "game/hole/MoneySystem.h"
#include "game/hole/PointsSystem.h"
#include "game/hole/SizeUpgrade.h"
#include "game/hole/SpeedUpgrade.h"
#include "game/hole/TimerUpgrade.h"
#include "game/hole/TutorialSystem.h"
#include "support/TestWorld.h"

namespace testing_support {

// Records the order of the hole scene's announcements, one name per raise.
class HoleEventRecorder {
public:
    // The handlers are bound to this object's address, and the events are static, so they outlive
    // the recorder. Each subscription therefore needs its match in the destructor; one left behind
    // would call into a destroyed object in a later test.
    HoleEventRecorder() {
        game::HoleGameplayEvents::OnScoreGoalCompleted.Subscribe(this,
                                                                 &HoleEventRecorder::ScoreGoalCompleted);
        game::HoleGameplayEvents::OnSizeUp.Subscribe(this, &HoleEventRecorder::SizeUp);
        game::HoleGameplayEvents::OnTimeUp.Subscribe(this, &HoleEventRecorder::TimeUp);
        game::HoleBackendEvents::OnFirstTutorial.Subscribe(this, &HoleEventRecorder::FirstTutorial);
        game::HoleBackendEvents::OnSecondTutorial.Subscribe(this, &HoleEventRecorder::SecondTutorial);
        game::HoleBackendEvents::OnUpgradeTutorial.Subscribe(this, &HoleEventRecorder::UpgradeTutorial);
    }
    ~HoleEventRecorder() {
        game::HoleGameplayEvents::OnScoreGoalCompleted.Unsubscribe(this,
                                                                   &HoleEventRecorder::ScoreGoalCompleted);
        game::HoleGameplayEvents::OnSizeUp.Unsubscribe(this, &HoleEventRecorder::SizeUp);
        game::HoleGameplayEvents::OnTimeUp.Unsubscribe(this, &HoleEventRecorder::TimeUp);
        game::HoleBackendEvents::OnFirstTutorial.Unsubscribe(this, &HoleEventRecorder::FirstTutorial);
        game::HoleBackendEvents::OnSecondTutorial.Unsubscribe(this, &HoleEventRecorder::SecondTutorial);
        game::HoleBackendEvents::OnUpgradeTutorial.Unsubscribe(this, &HoleEventRecorder::UpgradeTutorial);
    }
    // A copy would hold no subscriptions of its own, since those carry the first object's address,
    // so its list would stop growing while the original's went on.
    HoleEventRecorder(const HoleEventRecorder&) = delete;
    HoleEventRecorder& operator=(const HoleEventRecorder&) = delete;

    // Adds each comparison as 0 or 1. A name that no handler pushes gives 0, so a check for zero
    // raises only means something when the spelling matches the strings pushed below.
    int Count(const std::string& name) const {
        int count = 0;
        for (const std::string& each : names) count += each == name;
        return count;
    }

    std::vector<std::string> names;

private:
    void ScoreGoalCompleted() { names.push_back("ScoreGoalCompleted"); }
    void SizeUp() { names.push_back("SizeUp"); }
    void TimeUp() { names.push_back("TimeUp"); }
    void FirstTutorial() { names.push_back("FirstTutorial"); }
    void SecondTutorial() { names.push_back("SecondTutorial"); }
    void UpgradeTutorial() { names.push_back("UpgradeTutorial"); }
};

// The hole scene's rule components on their own objects, in the builder's order (SaveLoadSystem first), with
// one object per item of the layout. Start() runs the first frame: progress loads, then the layout is
// announced as LayoutSystem would.
class HoleRulesScene {
public:
    // All three upgrades get this same table, so a test can work out a cost without asking which
    // upgrade it is for.
    static game::UpgradePrices TestPrices() { return {25, {50, 80, 120}}; }

    // Items are appended in layout order, so items[2] is the object made from the third entry.
    // With the default empty layout there are none. The batch is a local and stays open until the
    // constructor returns, after the last item has been created.
    explicit HoleRulesScene(const std::vector<game::ItemBase>& layout = {}) {
        engine::World::Batch batch(test.world);
        saveLoad = &test.world.CreateObject("SaveLoadSystem").AddComponent<game::SaveLoadSystem>();
        money = &test.world.CreateObject("MoneySystem").AddComponent<game::MoneySystem>();
        points = &test.world.CreateObject("PointsSystem").AddComponent<game::PointsSystem>();
        fill = &test.world.CreateObject("HoleFill").AddComponent<game::HoleFill>();
        tutorial = &test.world.CreateObject("TutorialSystem").AddComponent<game::TutorialSystem>();
        timer = &test.world.CreateObject("TimerUpgrade").AddComponent<game::TimerUpgrade>(TestPrices());
        size = &test.world.CreateObject("SizeUpgrade").AddComponent<game::SizeUpgrade>(TestPrices());
        speed = &test.world.CreateObject("SpeedUpgrade").AddComponent<game::SpeedUpgrade>(TestPrices());
        for (const game::ItemBase& kind : layout)
            items.push_back(&test.world.CreateObject("Item").AddComponent<game::Item>(kind));
    }

    // Anything the layout count should see has to be changed before this call: with items worth 5,
    // 10 and 15, switching off the third one first gives a goal of 15 instead of 30.
    void Start() {
        test.StepFrames(1);
        game::HoleBackendEvents::LayoutLoadEvent();
    }

    // Only raises the event; no item object is moved or switched off. The points and the number of
    // calls are thus free to differ from the layout.
    void Collect(int itemPoint) { game::HoleGameplayEvents::ItemCollectEvent(itemPoint); }
    void Finish() { game::GeneralEvents::SceneFinishEvent(); }

    // Declared before the world, so it is constructed first and destroyed last: it is already
    // listening when the components are created and still listening while they are torn down.
    HoleEventRecorder events;
    TestWorld test;
    // These point at components created through the world above and are not owned here, so they
    // must not be deleted or kept beyond the scene.
    game::SaveLoadSystem* saveLoad = nullptr;
    game::MoneySystem* money = nullptr;
    game::PointsSystem* points = nullptr;
    game::HoleFill* fill = nullptr;
    game::TutorialSystem* tutorial = nullptr;
    game::TimerUpgrade* timer = nullptr;
    game::SizeUpgrade* size = nullptr;
    game::SpeedUpgrade* speed = nullptr;
    std::vector<game::Item*> items;
};

// Worth(5) gives {0.5f, 5, Small}; the first value is the same for every item because these tests
// vary only points and size.
inline game::ItemBase Worth(int point, game::ItemSize size = game::ItemSize::Small) {
    return {0.5f, point, size};
}

}  // namespace testing_support
