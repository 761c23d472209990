#pragma once

#include "engine/events/EventChannel.h"

namespace game {

// Upgrade purchases, countdown warnings, revive, tutorial pop-up and coin flight.
// Components subscribe in OnEnable and unsubscribe the same handler in OnDisable; see engine/events/EventChannel.h
// for the snapshot and nesting rules of a raise.
class HoleUIEvents {
public:
    // Raised by TimerUpgrade after a bought, free or rewarded timer upgrade.
    using TimerUpgrade = engine::EventHandler<>;
    static inline engine::Event<HoleUIEvents> OnTimerUpgrade{"HoleUIEvents", "TimerUpgrade"};
    static void TimerUpgradeEvent() { OnTimerUpgrade.Raise(); }

    // Raised by SizeUpgrade after a bought, free or rewarded size upgrade.
    using SizeUpgrade = engine::EventHandler<>;
    static inline engine::Event<HoleUIEvents> OnSizeUpgrade{"HoleUIEvents", "SizeUpgrade"};
    static void SizeUpgradeEvent() { OnSizeUpgrade.Raise(); }

    // Raised by SpeedUpgrade after a bought, free or rewarded speed upgrade.
    using SpeedUpgrade = engine::EventHandler<>;
    static inline engine::Event<HoleUIEvents> OnSpeedUpgrade{"HoleUIEvents", "SpeedUpgrade"};
    static void SpeedUpgradeEvent() { OnSpeedUpgrade.Raise(); }

    // Raised by TimerUI when the remaining time first falls to its warning threshold.
    using TimeAboutToRunOut = engine::EventHandler<>;
    static inline engine::Event<HoleUIEvents> OnTimeAboutToRunOut{"HoleUIEvents", "TimeAboutToRunOut"};
    static void TimeAboutToRunOutEvent() { OnTimeAboutToRunOut.Raise(); }

    // Raised by ContinueUI after a granted revive reward, when its panel has scaled away.
    using DontGiveUp = engine::EventHandler<>;
    static inline engine::Event<HoleUIEvents> OnDontGiveUp{"HoleUIEvents", "DontGiveUp"};
    static void DontGiveUpEvent() { OnDontGiveUp.Raise(); }

    // Nothing in the game raises it; it exists for completeness of the channel.
    using HoleSceneFinish = engine::EventHandler<>;
    static inline engine::Event<HoleUIEvents> OnHoleSceneFinish{"HoleUIEvents", "HoleSceneFinish"};
    static void HoleSceneFinishEvent() { OnHoleSceneFinish.Raise(); }

    // Raised by CollectTutorial after its pop-up has scaled away.
    using TutorialPopUpContinue = engine::EventHandler<>;
    static inline engine::Event<HoleUIEvents> OnTutorialPopUpContinue{"HoleUIEvents", "TutorialPopUpContinue"};
    static void TutorialPopUpContinueEvent() { OnTutorialPopUpContinue.Raise(); }

    // Raised by TimeUpUI after the end text when the level is won or the continue offer was already shown; ContinueUI after the player gives up.
    using CoinsGoUp = engine::EventHandler<>;
    static inline engine::Event<HoleUIEvents> OnCoinsGoUp{"HoleUIEvents", "CoinsGoUp"};
    static void CoinsGoUpEvent() { OnCoinsGoUp.Raise(); }
};

}  // namespace game
