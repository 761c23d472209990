#pragma once

#include "engine/events/EventChannel.h"

namespace game {

// Loading and saving of progress, the level layout, upgrade levels and tutorial selection in the hole scene.
// Components subscribe in OnEnable and unsubscribe the same handler in OnDisable; see engine/events/EventChannel.h
// for the snapshot and nesting rules of a raise.
class HoleBackendEvents {
public:
    // Raised by SaveLoadSystem on start, after the save data is loaded.
    using SavesLoad = engine::EventHandler<>;
    static inline engine::Event<HoleBackendEvents> OnSavesLoad{"HoleBackendEvents", "SavesLoad"};
    static void SavesLoadEvent() { OnSavesLoad.Raise(); }

    // Raised by SaveLoadSystem.SceneEnd, before the level result is applied and the file is written.
    using SaveAll = engine::EventHandler<>;
    static inline engine::Event<HoleBackendEvents> OnSaveAll{"HoleBackendEvents", "SaveAll"};
    static void SaveAllEvent() { OnSaveAll.Raise(); }

    // Raised by LayoutSystem.LoadLayout after the layout is instantiated and the item maxima are set.
    using LayoutLoad = engine::EventHandler<>;
    static inline engine::Event<HoleBackendEvents> OnLayoutLoad{"HoleBackendEvents", "LayoutLoad"};
    static void LayoutLoadEvent() { OnLayoutLoad.Raise(); }

    // Raised by UpgradesBase.LoadUpgrade, once per upgrade component.
    using UpgradesLoad = engine::EventHandler<>;
    static inline engine::Event<HoleBackendEvents> OnUpgradesLoad{"HoleBackendEvents", "UpgradesLoad"};
    static void UpgradesLoadEvent() { OnUpgradesLoad.Raise(); }

    // Raised by TimerUpgrade after loading its level.
    using TimerLoad = engine::EventHandler<int>;
    static inline engine::Event<HoleBackendEvents, int> OnTimerLoad{"HoleBackendEvents", "TimerLoad"};
    static void TimerLoadEvent(int index) { OnTimerLoad.Raise(index); }

    // Raised by SizeUpgrade after loading its level.
    using SizeLoad = engine::EventHandler<int>;
    static inline engine::Event<HoleBackendEvents, int> OnSizeLoad{"HoleBackendEvents", "SizeLoad"};
    static void SizeLoadEvent(int index) { OnSizeLoad.Raise(index); }

    // Raised by SpeedUpgrade after loading its level.
    using SpeedLoad = engine::EventHandler<int>;
    static inline engine::Event<HoleBackendEvents, int> OnSpeedLoad{"HoleBackendEvents", "SpeedLoad"};
    static void SpeedLoadEvent(int index) { OnSpeedLoad.Raise(index); }

    // Raised by MoneySystem.LoadMoney.
    using MoneyLoad = engine::EventHandler<>;
    static inline engine::Event<HoleBackendEvents> OnMoneyLoad{"HoleBackendEvents", "MoneyLoad"};
    static void MoneyLoadEvent() { OnMoneyLoad.Raise(); }

    // Raised by TutorialSystem.LoadTutorial at level 0.
    using FirstTutorial = engine::EventHandler<>;
    static inline engine::Event<HoleBackendEvents> OnFirstTutorial{"HoleBackendEvents", "FirstTutorial"};
    static void FirstTutorialEvent() { OnFirstTutorial.Raise(); }

    // Raised by TutorialSystem.LoadTutorial at level 1 without a timer upgrade.
    using SecondTutorial = engine::EventHandler<>;
    static inline engine::Event<HoleBackendEvents> OnSecondTutorial{"HoleBackendEvents", "SecondTutorial"};
    static void SecondTutorialEvent() { OnSecondTutorial.Raise(); }

    // Raised by SecondTutorial.ContinueTutorial after its last step.
    using SecondTutorialEnd = engine::EventHandler<>;
    static inline engine::Event<HoleBackendEvents> OnSecondTutorialEnd{"HoleBackendEvents", "SecondTutorialEnd"};
    static void SecondTutorialEndEvent() { OnSecondTutorialEnd.Raise(); }

    // Raised by TutorialSystem.LoadTutorial after a failed level or at levels 2 and 3 without upgrades.
    using UpgradeTutorial = engine::EventHandler<>;
    static inline engine::Event<HoleBackendEvents> OnUpgradeTutorial{"HoleBackendEvents", "UpgradeTutorial"};
    static void UpgradeTutorialEvent() { OnUpgradeTutorial.Raise(); }

    // Nothing in the game raises it; it exists for completeness of the channel.
    using SceneEnd = engine::EventHandler<>;
    static inline engine::Event<HoleBackendEvents> OnSceneEnd{"HoleBackendEvents", "SceneEnd"};
    static void SceneEndEvent() { OnSceneEnd.Raise(); }
};

}  // namespace game
