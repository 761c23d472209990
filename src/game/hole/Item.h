#pragma once

#include "engine/scene/Component.h"
#include "game/content/ItemBase.h"

namespace engine {
class RigidBody;
}

namespace game {

// A swallowable item of the hole scene. It notices when its item has sunk through the opening: at the collect
// depth it raises HoleGameplayEvents.ItemCollect with its points once and counts itself for the makeover
// room; far below it switches its object off. The layout counts it for the score goal through its kind
// settings.
class Item : public engine::Component {
public:
    static constexpr float CollectYPosition = -1.0f;    // world height at or below which the item is collected
    static constexpr float InactiveYPosition = -20.0f;  // world height at or below which a collected item goes off

    explicit Item(const game::ItemBase& itemBase) : itemBase(itemBase) {}

    const game::ItemBase& ItemBase() const { return itemBase; }
    bool HasPointCollected() const { return hasPointCollected; }

protected:
    void OnCreate() override;
    void OnStart() override;
    void Update(float seconds) override;

private:
    void SetCenterOfMass();
    void CountForMakeover() const;

    game::ItemBase itemBase;
    engine::RigidBody* rigidBody = nullptr;
    bool hasPointCollected = false;
};

}  // namespace game
