/*
 * Finds the prompt the scene is showing and answers it with a timed tap. Next tries the prompts in
 * a fixed order and the first that shows wins, giving a button to tap or null for a wait; Busy
 * asks it without tapping, while Answer runs the hold and pause timer and taps what it returns.
 * The time spent watching the joystick hint grows only in Answer, so a caller that sees Busy true
 * has to keep calling Answer, or the hint would hold the player back.
 */
#include "game/autoplay/PromptAnswerer.h"

#include "engine/platform/Input.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/hud/levelend/ContinueUI.h"
#include "game/hud/levelend/ReviveUI.h"
#include "game/hud/tutorials/CollectTutorial.h"
#include "game/hud/tutorials/MovementTutorial.h"
#include "game/hud/tutorials/SecondTutorial.h"
#include "game/hud/tutorials/UpgradeTutorial.h"
#include "game/hud/upgrades/UpgradesUIBase.h"

namespace game {
namespace {

constexpr float GrownScale = 0.999f;  // a button that has finished growing in

glm::vec2 ScreenCentre(const engine::GameObject& object) {
    const auto* rect = object.GetComponent<engine::RectTransform>();
    const auto* canvas = object.GetComponentInParent<engine::Canvas>();
    if (!rect) return glm::vec2(object.GetTransform().Position());
    const glm::vec3 world = object.GetTransform().TransformPoint(glm::vec3(rect->Rect().Center(), 0.0f));
    return glm::vec2(engine::WorldToScreenPoint(canvas ? canvas->EventCamera() : nullptr, world));
}

bool Grown(const engine::GameObject& object) {
    return object.ActiveInHierarchy() && object.GetTransform().LocalScale().x > GrownScale;
}

bool Tappable(const UpgradesUIBase& ui) {
    return ui.UpgradeButton() && ui.UpgradeButton()->interactable && ui.GetGameObject().ActiveInHierarchy();
}

}  // namespace

bool PromptAnswerer::Busy(engine::World& world) {
    bool showing = false;
    Next(world, showing);
    return pressing || waitSeconds > 0.0f || showing;
}

void PromptAnswerer::Answer(engine::World& world, float seconds) {
    auto* input = world.GetSystem<engine::Input>();
    if (!input) return;
    // Counted ahead of the returns below, so the time also runs while a tap or the pause after it
    // is under way.
    if (const auto* hint = world.FindObjectOfType<MovementTutorial>(); hint && hint->joystick && Grown(*hint->joystick))
        hintWatched += seconds;
    // The frame that uses up the wait still returns, so the release comes a call later.
    if (waitSeconds > 0.0f) {
        waitSeconds -= seconds;
        return;
    }
    if (pressing) {
        input->QueueRelease(pressPoint);
        pressing = false;
        waitSeconds = LookSeconds;
        return;
    }
    bool showing = false;
    if (engine::GameObject* button = Next(world, showing)) TapOn(world, *button);
}

engine::GameObject* PromptAnswerer::Next(engine::World& world, bool& showing) {
    // Set first so that every early return below reports a prompt, with or without a button; only
    // reaching the end clears it.
    showing = true;
    if (auto* offer = world.FindObjectOfType<ContinueUI>()) return OfferButton(world, offer->GetGameObject());
    if (auto* popUp = world.FindObjectOfType<CollectTutorial>(); popUp && popUp->popUp && popUp->popUp->ActiveSelf())
        return popUp->button && Grown(*popUp->button) ? popUp->button : nullptr;
    if (const auto* hint = world.FindObjectOfType<MovementTutorial>();
        hint && hint->joystick && hint->joystick->ActiveInHierarchy() && hintWatched < HintSeconds)
        return nullptr;
    if (auto* walk = world.FindObjectOfType<SecondTutorial>(); walk && walk->TutorialActive()) {
        engine::GameObject* highlighted = walk->upgrades[static_cast<size_t>(walk->CurrentIndex())];
        const auto* ui = highlighted ? highlighted->GetComponent<UpgradesUIBase>() : nullptr;
        return ui && ui->ShowsFree() && Tappable(*ui) ? highlighted : nullptr;
    }
    if (auto* nudge = world.FindObjectOfType<UpgradeTutorial>(); nudge && nudge->TutorialActive()) {
        const UpgradesUIBase* cheapest = nullptr;
        for (const UpgradesUIBase* ui : world.FindObjectsOfType<UpgradesUIBase>())
            if (ui->ShowsCanPay() && Tappable(*ui) && (!cheapest || ui->ShownPrice() < cheapest->ShownPrice()))
                cheapest = ui;
        return cheapest ? &cheapest->GetGameObject() : nullptr;
    }
    showing = false;
    return nullptr;
}

// The button to tap on the offer now, or null while the answer has to wait.
engine::GameObject* PromptAnswerer::OfferButton(engine::World& world, engine::GameObject& panel) {
    if (!Grown(panel)) return nullptr;
    const auto* reviveUi = panel.GetComponentInChildren<ReviveUI>();
    const auto* reviveButton = reviveUi ? reviveUi->GetGameObject().GetComponent<engine::Button>() : nullptr;
    // One draw for each new panel id: Next runs from both Busy and Answer, so drawing at each call
    // would keep changing the answer and use up seeded numbers. With an adShare of 0.5 the chance
    // is 0.25: a draw of 0.2 revives, 0.3 gives up.
    if (decidedOffer != panel.Id()) {
        decidedOffer = panel.Id();
        revive = world.GetRandom().Range(0.0f, 1.0f) < reviveChance;
    }
    // Checked anew at each call, so a chosen revive whose button is missing or disabled falls
    // through to giving up.
    if (revive && reviveButton && reviveButton->interactable) return &reviveUi->GetGameObject();
    engine::GameObject* giveUp = panel.GetComponent<ContinueUI>()->giveUpButton;
    return giveUp && Grown(*giveUp) ? giveUp : nullptr;
}

void PromptAnswerer::TapOn(engine::World& world, const engine::GameObject& target) {
    pressPoint = ScreenCentre(target);
    world.GetSystem<engine::Input>()->QueuePress(pressPoint);
    pressing = true;
    waitSeconds = TapSeconds;
}

}  // namespace game
