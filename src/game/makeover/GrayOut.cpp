/*
 * Greys out a size's panel on its finished event and, for a fully collected size, schedules its
 * tick. The four handlers differ only in the objects and size they hand to one shared routine.
 */
#include "game/makeover/GrayOut.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "game/core/MakeoverData.h"
#include "game/core/MakeoverUIEvents.h"
#include "game/makeover/FurnitureBase.h"

namespace game {

void GrayOut::OnCreate() {
    for (engine::GameObject* object : {small, medium, large, huge, smallTick, mediumTick, largeTick, hugeTick})
        if (object) object->SetActive(false);
}

void GrayOut::OnEnable() {
    subscriptions.Add(MakeoverUIEvents::OnSmallFinished, this, &GrayOut::ShowSmall);
    subscriptions.Add(MakeoverUIEvents::OnMediumFinished, this, &GrayOut::ShowMedium);
    subscriptions.Add(MakeoverUIEvents::OnLargeFinished, this, &GrayOut::ShowLarge);
    subscriptions.Add(MakeoverUIEvents::OnHugeFinished, this, &GrayOut::ShowHuge);
}

void GrayOut::ShowSmall() { Show(small, smallTick, ItemSize::Small); }
void GrayOut::ShowMedium() { Show(medium, mediumTick, ItemSize::Medium); }
void GrayOut::ShowLarge() { Show(large, largeTick, ItemSize::Large); }
void GrayOut::ShowHuge() { Show(huge, hugeTick, ItemSize::Huge); }

void GrayOut::Show(engine::GameObject* overlay, engine::GameObject* tick, ItemSize size) {
    // The overlay does not depend on the tally: a size with 3 of 5 items collected is greyed but
    // gets no tick.
    if (overlay) overlay->SetActive(true);
    if (tick && MakeoverData::AllCollected(size)) MakeTickActive(*tick);
}

void GrayOut::MakeTickActive(engine::GameObject& tick) {
    // The lambda keeps a reference to the scene object itself, so the tick must still exist when
    // the delay ends.
    engine::Tween::DelayedCall(GetGameObject(), FurnitureBase::ItemLandTime, [&tick] { tick.SetActive(true); });
}

}  // namespace game
