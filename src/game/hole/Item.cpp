/*
 * Watches the item's world height each frame and takes it through two one-way steps, collecting
 * and then switching off, with hasPointCollected as the latch between them.
 */
#include "game/hole/Item.h"

#include "engine/physics/RigidBody.h"
#include "engine/scene/GameObject.h"
#include "game/core/HoleGameplayEvents.h"
#include "game/core/MakeoverData.h"

namespace game {

void Item::OnCreate() { rigidBody = GetGameObject().GetComponent<engine::RigidBody>(); }

void Item::OnStart() {
    hasPointCollected = false;
    SetCenterOfMass();
}

void Item::SetCenterOfMass() {
    if (rigidBody) rigidBody->SetCenterOfMass({0.0f, itemBase.CenterOfMass(), 0.0f});
}

void Item::Update(float) {
    const float y = GetTransform().Position().y;
    if (!hasPointCollected && y <= CollectYPosition) {
        hasPointCollected = true;
        HoleGameplayEvents::ItemCollectEvent(itemBase.Point());
        CountForMakeover();
    } else if (hasPointCollected && y <= InactiveYPosition) {
        // Reached one frame after collecting at the earliest, so even an item first seen below -20
        // still gives its points.
        GetGameObject().SetActive(false);
    }
}

void Item::CountForMakeover() const {
    MakeoverData::Add(itemBase.Size());
}

}  // namespace game
