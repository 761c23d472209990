#pragma once

#include <functional>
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
#include "game/flow/PersistentObject.h"
#include "game/hole/CutFloor.h"
#include "game/hole/HoleMovement.h"
#include "game/hole/Item.h"
#include "game/hole/ItemFactory.h"
#include "game/hud/tutorials/CollectTutorial.h"
#include "game/scenes/HoleScene.h"
#include "support/TempDataDirectory.h"
#include "support/TestWorld.h"

namespace testing_support {

// The real hole scene, headless, with a hand-placed layout and a finger on the joystick. The save file says
// which level it is (level 2 by default: normal bounds, no tutorial), how many coins the player has and the
// best share of the level's points a failed attempt reached; items are named by their kind.
class HoleSceneFixture {
public:
    // The game's persistent object with local ads that always fill, not drawn, loading in AdLatency.
    static constexpr float AdLatency = 0.5f;
    static void WithServices(engine::World& world) { game::BuildPersistentObject(world, {1.0, AdLatency, false}); }
    // Mugs far from wherever a test steers, so the level has something left: a layout with nothing in it is
    // won on its first frame, and so is one whose last item a test's collect event stands for.
    static std::vector<game::ItemPlacement> Unreachable(int count = 1) {
        std::vector<game::ItemPlacement> mugs;
        for (int i = 0; i < count; ++i)  // rows of ten, 1.5 m apart, in the far corner of the floor
            mugs.push_back(
                {"mug",
                 {-35.0f + 1.5f * static_cast<float>(i % 10), 100.0f - 1.5f * static_cast<float>(i / 10)},
                 0.0f});
        return mugs;
    }

    // beforeLoad runs once the world's systems exist and before the scene loads: the place to add the
    // persistent services a scene finds on load, WithServices for the game's own.
    explicit HoleSceneFixture(std::vector<game::ItemPlacement> placements, int level = 2, int money = 0,
                              float bestAttempt = 0.0f,
                              const std::function<void(engine::World&)>& beforeLoad = {}) {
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
        if (beforeLoad) beforeLoad(test.world);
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

    // The first level's pop-up keeps every touch from the joystick: wait for its continue button, tap it and
    // let the pop-up shrink away.
    void ClosePopUp() {
        engine::GameObject* button = test.world.FindObjectOfType<game::CollectTutorial>()->button;
        if (!test.StepUntil([&] { return button->ActiveInHierarchy() && button->GetTransform().LocalScale().x > 0.999f; },
                            3.0f))
            throw std::runtime_error("the pop-up's continue button never grew in");
        auto* input = test.world.GetSystem<engine::Input>();
        const glm::vec2 centre(button->GetTransform().Position());
        input->QueuePress(centre);
        test.StepFrames(1);
        input->QueueRelease(centre);
        test.StepSeconds(0.4f);
    }

    std::vector<int> collectedPoints;
    TempDataDirectory data;
    TestWorld test;

private:
    void Collected(int points) { collectedPoints.push_back(points); }

    glm::vec2 finger{0.0f};
};

}  // namespace testing_support
