#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "engine/render/Outline.h"
#include "engine/scene/Component.h"
#include "engine/scene/World.h"

namespace engine {
class GameObject;
class ParticleSystem;
class Transform;
}  // namespace engine

namespace game {

// The common base of every furniture target of the makeover room. Its button (FurnitureButton) calls, once at
// the scene's start, MakeFurnitureActive(requiredItems) and then SetItemPool(collectedItems), and then Fire()
// once per fired item. The base owns what both kinds of furniture share:
//   the pool      SetItemPool makes min(collectedItems, ItemsToPool) inactive copies of `item` under
//                 itemPoolParent; nothing is created during play
//   the flight    FireItemAtPoint: the item appears ItemStartDepth below the hole, at a random spot of a disc
//                 of radius MakeoverHole::Scale() / 3; it rises to y 0 in GetOutsideHoleTime, arcs to
//                 MaxHeightAbovePoint above the target and down onto it, shrinks to nothing over the last
//                 ItemScaleDownTime and, ItemLandTime after the fire, raises MakeoverGameplayEvents.ItemFall
//                 and goes back to the pool (inactive)
//   the outlines  yellow while building, a green flash on completion, per-frame fades; one fade flag for the
//                 whole furniture, so OutlineReappear on any of its objects ends all its running fades
// What a fire aims at and what a landing does is up to the concrete class (SingleFurniture, MultipleFurniture),
// which schedules its landing ItemLandTime after the fire. Subclasses that override Update call this one.
class FurnitureBase : public engine::Component {
public:
    static constexpr int ItemsToPool = 60;               // largest pool, and the most entries a search scans
    static constexpr float ItemLandTime = 0.5f;          // seconds from a fire to its item's landing
    static constexpr float MaxHeightAbovePoint = 1.5f;   // world units of the arc's apex above the target
    static constexpr float GetOutsideHoleTime = 0.05f;   // seconds of the rise out of the hole
    static constexpr float ItemScaleDownTime = 0.1f;     // seconds of the shrink that ends a flight
    static constexpr float ItemStartDepth = 2.0f;        // world units below the hole's centre
    static constexpr glm::vec4 OutlineColor{1.0f, 0.92156863f, 0.015686275f, 1.0f};  // while building
    static constexpr glm::vec4 OutlineCompleteColor{0.0f, 1.0f, 0.0f, 1.0f};         // on completion
    static constexpr float OutlineWidth = 5.0f;          // pixels
    // Around the whole object, also where other furniture hides it.
    static constexpr engine::OutlineMode OutlineMode = engine::OutlineMode::All;
    static constexpr float OutlineRemoveDelay = 0.2f;    // seconds the green outline stays at full strength
    static constexpr float OutlineRemoveTime = 0.4f;     // seconds of a fade from alpha 1 to 0

    engine::Template item;                        // the look of one fired item
    engine::Transform* itemPoolParent = nullptr;  // parent of the pooled copies
    engine::ParticleSystem* sparkles = nullptr;   // played on completion

    void SetItemPool(int collectedItems);
    void MakeFurnitureActive(int requiredItems);
    virtual void Fire() = 0;

    int RequiredItems() const { return requiredItems; }
    const std::vector<engine::GameObject*>& PooledItems() const { return pooledItems; }

protected:
    virtual void MakeActive() = 0;
    void Update(float seconds) override;

    void FireItemAtPoint(glm::vec3 point);
    engine::GameObject* GetPooledItem() const;
    void AddOutline(engine::GameObject& object);
    void RemoveOutline(engine::GameObject& object);
    void CompleteOutline(engine::GameObject& object);
    void OutlineDisappear(engine::GameObject& object);
    void OutlineReappear(engine::GameObject& object);
    // Plays the sparkles, or says there are none.
    void PlaySparkles();

    bool disappearingOutline = false;
    int landedItems = 0;

private:
    struct Fade {
        engine::ObjectRef object;
        std::uint64_t startFrame;  // the fade's first step ran in this frame; it goes on from the next
    };

    void MoveTowardsObject(engine::GameObject& flying, glm::vec3 point);
    bool ChangeAlpha(engine::Outline& outline, float seconds);

    std::vector<engine::GameObject*> pooledItems;
    std::vector<Fade> fades;
    int requiredItems = 0;
};

}  // namespace game
