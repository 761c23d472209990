/*
 * Keeps a fixed pool of text objects and sends one on a timed flight for each timer upgrade event.
 * OnStart fills the pool with inactive copies, ShowText claims the first inactive one, and the end
 * of its move resets and releases it. The active flag is the only record of which texts are in
 * use.
 */
#include "game/hud/upgrades/TimerUpgradeEffect.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "game/core/HoleUIEvents.h"
#include "game/core/MyStaticMethods.h"
#include "game/hole/TimerSystem.h"

namespace game {

std::string TimerUpgradeEffect::EffectText(float seconds) {
    return MyStaticMethods::NumberText("+", seconds, "s");
}

void TimerUpgradeEffect::OnEnable() {
    subscriptions.Add(HoleUIEvents::OnTimerUpgrade, this, &TimerUpgradeEffect::ShowText);
}

void TimerUpgradeEffect::OnStart() {
    // Without a template the pool stays empty and ShowText finds nothing to show.
    if (!effectText) return;
    const std::string text = EffectText(TimerSystem::TimeIncreasePerUpgrade);
    for (int i = 0; i < PoolAmount; ++i) {
        engine::GameObject& copy = GetWorld().Instantiate(effectText, &GetTransform());
        if (auto* label = copy.GetComponent<engine::Text>()) {
            label->text = text;
            // Kept because SetAlpha rebuilds the whole colour from it on every fade step; the
            // template's own alpha is replaced.
            textColor = label->color;
        }
        copy.GetTransform().SetLocalPosition(StartPositon);
        copy.GetTransform().SetLocalScale(glm::vec3(1.0f));
        copy.GetTransform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        copy.SetActive(false);
        pooledEffectTexts.push_back(&copy);
    }
}

void TimerUpgradeEffect::SetAlpha(engine::Text& label, float alpha) const {
    label.color = {glm::vec3(textColor), alpha};
}

void TimerUpgradeEffect::ShowText() {
    for (engine::GameObject* text : pooledEffectTexts) {
        auto* label = text->GetComponent<engine::Text>();
        if (text->ActiveSelf() || !label) continue;
        text->SetActive(true);
        SetAlpha(*label, 0.0f);
        engine::GameObject& self = GetGameObject();
        engine::Tween::Value(self, 0.0f, 1.0f, IncreaseAlphaTime,
                             [this, label](float a) { SetAlpha(*label, a); });
        // With the current times the fade-out starts at 0.8 - 0.3 = 0.5 seconds, well after the
        // fade-in ended at 0.15.
        engine::Tween::DelayedCall(self, LifeTime - ReduceAlphaTime, [this, label, &self] {
            engine::Tween::Value(self, 1.0f, 0.0f, ReduceAlphaTime,
                                 [this, label](float a) { SetAlpha(*label, a); });
        });
        engine::Tween::MoveLocal(*text, EndPosition, LifeTime).OnComplete([text] {
            // The next flight starts from wherever the text was left, so it goes back before it
            // counts as free.
            text->GetTransform().SetLocalPosition(StartPositon);
            text->SetActive(false);
        });
        return;
    }
}

}  // namespace game
