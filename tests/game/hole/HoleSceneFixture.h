#pragma once

#include <glm/glm.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Vibration.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/UiSystem.h"
#include "game/content/GameContent.h"
#include "game/core/HoleGameplayEvents.h"
#include "game/core/SaveData.h"
#include "game/hole/CutFloor.h"
#include "game/hole/HoleMovement.h"
#include "game/hole/Item.h"
#include "game/hole/ItemFactory.h"
#include "game/scenes/HoleScene.h"
#include "support/TempDataDirectory.h"
#include "support/TestWorld.h"

namespace testing_support {

// The real hole scene, headless, with a hand-placed layout and a finger on the joystick. The save file says
// which level it is (level 2 by default: normal bounds, no tutorial), how many coins the player has and the
// best share of the level's points a failed attempt reached; items are named by their kind.
class HoleSceneFixture {
public:
    explicit HoleSceneFixture(std::vector<game::ItemPlacement> placements, int level = 2, int money = 0,
                              float bestAttempt = 0.0f) {
        engine::Screen::SetSize(540, 960);
        game::SaveData::LoadCustom(money, level, 0, 0, 0, bestAttempt, 3, 0);
        game::SaveData::Save();
        test.world.AddSystem<engine::Input>();
        test.world.AddSystem<engine::TweenSystem>();
        test.world.AddSystem<engine::PhysicsWorld>();
        test.world.AddSystem<engine::UiSystem>();
        test.world.AddSystem<engine::AudioSystem>(test.world);
        test.world.AddSystem<engine::Vibration>(test.world);
        game::LevelLayout layout{"test", std::move(placements)};
        const auto& catalog = game::GameContent::Get().items;
        std::vector<engine::Template> layouts(5, game::ItemFactory::LayoutTemplate(layout, catalog));
        test.world.Scenes().Register(1, "Hole", [layouts](engine::World& world) { game::BuildHoleScene(world, layouts); });
        test.world.Scenes().Register(2, "Makeover", [](engine::World&) {});  // where a finished level leads
        test.world.Scenes().LoadScene(1);
        test.world.ApplyPendingSceneLoad();
        game::HoleGameplayEvents::OnItemCollect.Subscribe(this, &HoleSceneFixture::Collected);
        test.StepFrames(1);
    }
    ~HoleSceneFixture() { game::HoleGameplayEvents::OnItemCollect.Unsubscribe(this, &HoleSceneFixture::Collected); }
    HoleSceneFixture(const HoleSceneFixture&) = delete;
    HoleSceneFixture& operator=(const HoleSceneFixture&) = delete;

    engine::World& World() { return test.world; }
    game::HoleMovement& Hole() { return *test.world.FindObjectOfType<game::HoleMovement>(); }
    game::CutFloor& Floor() { return *test.world.FindObjectOfType<game::CutFloor>(); }
    engine::GameObject& ItemNamed(const std::string& kind) {
        for (game::Item* item : test.world.FindObjectsOfType<game::Item>())
            if (item->GetGameObject().Name() == kind) return item->GetGameObject();
        throw std::runtime_error("no item " + kind);
    }

    // A finger goes down at the middle of the lower screen and drags by the offset, in pixels (y up).
    void Press() {
        finger = {270.0f, 300.0f};
        test.world.GetSystem<engine::Input>()->QueuePress(finger);
    }
    void Drag(glm::vec2 offset) { test.world.GetSystem<engine::Input>()->QueueMove(finger + offset); }
    void Release() { test.world.GetSystem<engine::Input>()->QueueRelease(finger); }

    void StepSeconds(float seconds, float frame = 1.0f / 60.0f) { test.StepSeconds(seconds, frame); }

    std::vector<int> collectedPoints;
    TempDataDirectory data;
    TestWorld test;

private:
    void Collected(int points) { collectedPoints.push_back(points); }

    glm::vec2 finger{0.0f};
};

}  // namespace testing_support
