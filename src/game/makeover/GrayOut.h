#pragma once

#include "engine/scene/Component.h"
#include "game/core/MyEnums.h"

namespace engine {
class GameObject;
}

namespace game {

// The grey-out overlays and ticks of the four size panels. On create all are hidden. When a size finishes
// its overlay shows at once, and when every item of that size had been collected (a count equal to a
// non-zero maximum) its tick (a Tick) shows ItemLandTime later, as the last item lands. Listens to
// (subscribed on enable): MakeoverUIEvents.SmallFinished, MediumFinished, LargeFinished, HugeFinished.
class GrayOut : public engine::Component {
public:
    engine::GameObject* small = nullptr;
    engine::GameObject* medium = nullptr;
    engine::GameObject* large = nullptr;
    engine::GameObject* huge = nullptr;
    engine::GameObject* smallTick = nullptr;
    engine::GameObject* mediumTick = nullptr;
    engine::GameObject* largeTick = nullptr;
    engine::GameObject* hugeTick = nullptr;

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    void ShowSmall();
    void ShowMedium();
    void ShowLarge();
    void ShowHuge();
    void Show(engine::GameObject* overlay, engine::GameObject* tick, ItemSize size);
    void MakeTickActive(engine::GameObject& tick);
};

}  // namespace game
