#pragma once

#include "engine/scene/Component.h"
#include "game/core/MyEnums.h"
#include "game/feedback/SceneVoice.h"

namespace engine {
class ClipSlot;
}

namespace game {

// Turns the makeover scene's events into one-shot sounds on its object's AudioSource (taken on create; without
// one it logs "MakeoverSoundSystem has no AudioSource: the makeover scene is silent" and stays quiet):
//   ItemFall -> itemDrop, rate-limited as in the hole scene;
//   SmallFinished .. HugeFinished -> furnitureComplete FurnitureCompleteDelay later, but only when every item
//   of that size was collected in the hole level (MakeoverData: count equal to total, total not 0); a size
//   collected in part finishes silently;
//   RoomFinished -> complete; MakeoverSceneEnd(won) -> complete, (lost) -> swoshOn LostSwoshDelay later and
//   swoshOff SceneVoice::SwoshOffDelay after that.
class MakeoverSoundSystem : public engine::Component {
public:
    // The flight of the last fired item into its furniture.
    static constexpr float FurnitureCompleteDelay = 0.5f;
    // The scene-end text waits this long before it slides in.
    static constexpr float LostSwoshDelay = 0.5f;

    const engine::ClipSlot* itemDrop = nullptr;
    const engine::ClipSlot* furnitureComplete = nullptr;
    const engine::ClipSlot* swoshOn = nullptr;
    const engine::ClipSlot* swoshOff = nullptr;
    const engine::ClipSlot* complete = nullptr;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void Update(float seconds) override;

private:
    void ItemDrop();
    void SmallComplete();
    void MediumComplete();
    void LargeComplete();
    void HugeComplete();
    void Complete();
    void SceneEndNow(bool hasWon);
    void CompleteIfAllCollected(ItemSize size);

    SceneVoice voice;
};

}  // namespace game
