/*
 * The money label follows the MoneySystem balance each frame until the hole starts moving, then
 * freezes and shrinks away. When the coins fly up at the end, it grows back and counts from the
 * frozen figure to the current balance. The value on display, currentMoneyShow, links the two
 * phases, so everything that changes the label goes through Show.
 */
#include "game/hud/MoneyUI.h"

#include <cmath>
#include <glm/vec3.hpp>
#include <string>

#include "engine/base/Log.h"
#include "engine/scene/World.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "game/core/HoleBackendEvents.h"
#include "game/core/HoleGameplayEvents.h"
#include "game/core/HoleUIEvents.h"
#include "game/core/MyDataValues.h"
#include "game/hole/MoneySystem.h"
#include "game/hud/levelend/CoinsGoUp.h"

namespace game {

using engine::Ease;
using engine::Tween;

void MoneyUI::OnCreate() {
    moneySystem = GetWorld().FindObjectOfType<MoneySystem>();
    // The other methods read moneySystem without a null check, so they rely on one having been
    // found here.
    if (!moneySystem) {
        engine::Log::Warning("no money system instance found. disabling Money ui");
        GetGameObject().SetActive(false);
    }
    keepUpdatingMoney = true;
    Show(0);
}

void MoneyUI::OnEnable() {
    subscriptions.Add(HoleBackendEvents::OnMoneyLoad, this, &MoneyUI::ShowMoney);
    subscriptions.Add(HoleUIEvents::OnCoinsGoUp, this, &MoneyUI::IncreaseShowMoney);
    subscriptions.Add(HoleGameplayEvents::OnStartedMoving, this, &MoneyUI::RemoveMoney);
    subscriptions.Add(HoleBackendEvents::OnFirstTutorial, this, &MoneyUI::FirstTutorial);
}

void MoneyUI::Update(float) {
    // Comparing first avoids rebuilding the string on frames where the balance has not changed.
    if (keepUpdatingMoney && currentMoneyShow != moneySystem->CurrentMoney())
        Show(moneySystem->CurrentMoney());
}

void MoneyUI::Show(int value) {
    currentMoneyShow = value;
    if (moneyText) moneyText->text = std::to_string(value);
}

void MoneyUI::ShowMoney() {
    Show(moneySystem->CurrentMoney());
}

void MoneyUI::RemoveMoney() {
    // Nothing turns this back on after create, so coins earned during play leave the label alone
    // and remain to be counted up.
    keepUpdatingMoney = false;
    Tween::Scale(GetGameObject(), glm::vec3(0.0f), MyDataValues::UITransitionTime).SetEase(Ease::InCubic);
}

void MoneyUI::FirstTutorial() {
    // Hides the label at once, without a tween; IncreaseShowMoney still brings it back to full
    // scale.
    GetTransform().SetLocalScale(glm::vec3(0.0f));
}

void MoneyUI::IncreaseShowMoney() {
    Tween::Scale(GetGameObject(), glm::vec3(1.0f), MyDataValues::UITransitionTime).SetEase(Ease::OutCubic);
    Tween::DelayedCall(
        GetGameObject(), CoinsGoUp::InitialMoveTime + CoinsGoUp::AfterInitialMoveDelay, [this] {
            // Both ends are read when the delay expires, not when the event is raised, so money
            // added in between is included. With 100 shown and a balance of 140, the label passes
            // 120 halfway through.
            const auto from = static_cast<float>(currentMoneyShow);
            const auto to = static_cast<float>(moneySystem->CurrentMoney());
            Tween::Value(GetGameObject(), from, to, CoinsGoUp::CoinMoveUpTime, [this](float value) {
                // Halves go to the even neighbour (the default rounding mode), so 12.5 shows 12 and 13.5
                // shows 14.
                Show(static_cast<int>(std::nearbyint(value)));
            }).SetEase(Ease::InOutSine);
        });
}

}  // namespace game
