#pragma once

#include <array>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/events/Subscriptions.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Vibration.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/UiSystem.h"
#include "game/content/GameContent.h"
#include "game/core/GeneralEvents.h"
#include "game/core/MakeoverBackendEvents.h"
#include "game/core/MakeoverData.h"
#include "game/core/MakeoverGameplayEvents.h"
#include "game/core/MakeoverUIEvents.h"
#include "game/core/SaveData.h"
#include "game/scenes/MakeoverScene.h"
#include "support/TempDataDirectory.h"
#include "support/TestWorld.h"

namespace testing_support {

// What a hole level left for the makeover: collected and layout items per size (Small to Huge) and the saved
// level it was played at.
struct Tallies {
    std::array<int, 4> count{};
    std::array<int, 4> max{};
    int level = 0;
    bool won = false;  // a won level has moved the save on to the next one, as the hole scene's end does
};

// Puts the tallies where a finished hole level leaves them.
inline void SetTallies(const Tallies& tallies) {
    game::SaveData::LoadCustom(0, tallies.level, 0, 0, 0, 0.0f, 3, 0);
    game::MakeoverData::SetMaxAmounts(tallies.max[0], tallies.max[1], tallies.max[2], tallies.max[3]);
    // The layout amounts are set before Initialize and the collected ones added after it.
    game::MakeoverData::Initialize();
    // The order of this table must match the size index of the arrays, as the loop below pairs
    // them by position.
    void (*add[4])() = {game::MakeoverData::AddSmall, game::MakeoverData::AddMedium,
                        game::MakeoverData::AddLarge, game::MakeoverData::AddHuge};
    // Counts are reached by adding items one by one, as 150 calls for a count of 150. A size with
    // count 0 gets no call.
    for (size_t size = 0; size < 4; ++size)
        for (int i = 0; i < tallies.count[size]; ++i) add[size]();
}

// The makeover scene's announcements, by name, with the game time each came at.
class EventLog {
public:
    struct Entry {
        std::string name;
        double time;
    };
    // The log keeps a reference to the world for its time stamps, so the world must outlive it.
    explicit EventLog(const engine::World& world) : world(world) {
        using game::MakeoverUIEvents;
        subscriptions.Add(MakeoverUIEvents::OnShowButtons, this, &EventLog::ShowButtons);
        subscriptions.Add(MakeoverUIEvents::OnAllFinished, this, &EventLog::AllFinished);
        subscriptions.Add(MakeoverUIEvents::OnButtonPressed, this, &EventLog::ButtonPressed);
        subscriptions.Add(MakeoverUIEvents::OnSmallFinished, this, &EventLog::SmallFinished);
        subscriptions.Add(MakeoverUIEvents::OnMediumFinished, this, &EventLog::MediumFinished);
        subscriptions.Add(MakeoverUIEvents::OnLargeFinished, this, &EventLog::LargeFinished);
        subscriptions.Add(MakeoverUIEvents::OnHugeFinished, this, &EventLog::HugeFinished);
        subscriptions.Add(game::MakeoverGameplayEvents::OnItemFall, this, &EventLog::ItemFall);
        subscriptions.Add(game::MakeoverBackendEvents::OnMakeoverSceneEnd, this, &EventLog::SceneEnd);
        subscriptions.Add(game::MakeoverBackendEvents::OnRoomFinished, this, &EventLog::RoomFinished);
        subscriptions.Add(game::GeneralEvents::OnSceneFinish, this, &EventLog::SceneFinish);
    }
    // Handlers are bound to this object's address, so a copy would hold entries but receive no
    // events.
    EventLog(const EventLog&) = delete;
    EventLog& operator=(const EventLog&) = delete;

    // A name that was never raised gives 0, and so does a misspelt one; names must match the
    // strings passed to Add.
    int Count(const std::string& name) const {
        int count = 0;
        for (const Entry& entry : entries) count += entry.name == name;
        return count;
    }
    // The time of the first raise of name, or -1.
    double First(const std::string& name) const {
        // Entries are appended as events arrive, so the first match is also the earliest.
        for (const Entry& entry : entries)
            if (entry.name == name) return entry.time;
        return -1.0;
    }

    std::vector<Entry> entries;

private:
    void Add(const char* name) { entries.push_back({name, world.TimeSinceStart()}); }
    void ShowButtons() { Add("ShowButtons"); }
    void AllFinished() { Add("AllFinished"); }
    void ButtonPressed() { Add("ButtonPressed"); }
    void SmallFinished() { Add("SmallFinished"); }
    void MediumFinished() { Add("MediumFinished"); }
    void LargeFinished() { Add("LargeFinished"); }
    void HugeFinished() { Add("HugeFinished"); }
    void ItemFall() { Add("ItemFall"); }
    // One event with a flag becomes two names, which lets tests count and time wins and losses
    // separately.
    void SceneEnd(bool hasWon) { Add(hasWon ? "Won" : "Lost"); }
    void RoomFinished() { Add("RoomFinished"); }
    void SceneFinish() { Add("SceneFinish"); }

    const engine::World& world;
    engine::Subscriptions subscriptions;
};

// The real makeover scene, headless, on a 540 x 960 screen, after a hole level that left the given tallies.
// The save file holds the tallies' level, or savedLevel when given (a run that has not played it yet).
class MakeoverSceneFixture {
public:
    explicit MakeoverSceneFixture(const Tallies& tallies, int savedLevel = -1) {
        engine::Screen::SetSize(540, 960);
        SetTallies(tallies);
        if (savedLevel >= 0) game::SaveData::SetLevel(savedLevel);
        if (tallies.won) game::SaveData::SetLevel(tallies.level + 1);
        game::SaveData::Save();
        if (!tallies.won) game::SaveData::SetLevel(tallies.level);
        input = &test.world.AddSystem<engine::Input>();
        test.world.AddSystem<engine::TweenSystem>();
        test.world.AddSystem<engine::UiSystem>();
        test.world.AddSystem<engine::AudioSystem>(test.world);
        test.world.AddSystem<engine::Vibration>(test.world);
        test.world.Scenes().Register(1, "Hole", [](engine::World&) {});
        test.world.Scenes().Register(2, "Makeover",
                                     [](engine::World& world) { game::BuildMakeoverScene(world); });
        test.world.Scenes().LoadScene(2);
        test.world.ApplyPendingSceneLoad();
        // Before the first frame, while starts have hidden nothing yet.
        for (const char* root : {"Makeover HUD", "Makeover rules"})
            roots.push_back(test.world.FindObjectByName(root));
        if (const auto& room = game::GameContent::Get().room)
            for (const game::RoomTarget& target : room->targets)
                roots.push_back(test.world.FindObjectByName(target.name));
    }

    engine::World& World() { return test.world; }
    // The first object of that name in the scene, active or not.
    engine::GameObject& Named(const std::string& name) {
        // Roots are searched in the order they were stored, so when several panels have a child of
        // the same name, the first panel's is returned.
        for (engine::GameObject* root : roots)
            if (engine::GameObject* found = root ? Search(root->GetTransform(), name) : nullptr)
                return *found;
        throw std::runtime_error("no object " + name);
    }
    template <class T>
    T& Find() {
        T* found = test.world.FindObjectOfType<T>();
        // Throwing ends the test with a message where returning a reference to nothing would crash
        // it.
        if (!found) throw std::runtime_error("no component of the asked type");
        return *found;
    }
    // Checks the node before its children and goes down one branch fully before the next, through
    // inactive objects too. Null means the name is not in this subtree.
    static engine::GameObject* Search(engine::Transform& node, const std::string& name) {
        if (node.GetGameObject().Name() == name) return &node.GetGameObject();
        for (engine::Transform* child : node.Children())
            if (engine::GameObject* found = Search(*child, name)) return found;
        return nullptr;
    }

    // Member order matters. The data directory exists before the world and is removed after it,
    // and the event log comes after the world it refers to. All are ready before the constructor
    // body runs, so the log also hears events raised while the scene is built.
    TempDataDirectory data;
    TestWorld test;
    std::vector<engine::GameObject*> roots;
    EventLog events{test.world};
    engine::Input* input = nullptr;
};

}  // namespace testing_support
