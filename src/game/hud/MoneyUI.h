#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Text;
}

namespace game {

class MoneySystem;

// The money counter of the hole scene. Before play it follows the balance every frame (an upgrade bought
// lowers it in the same frame); at the first touch of the joystick it shrinks away and freezes, so coins
// earned during the level stay unseen; at the level's end it grows back and counts up to the new balance
// while the coins fly in. Without a MoneySystem it logs "no money system instance found. disabling Money ui"
// and deactivates its object. Listens to (subscribed on enable):
//   HoleBackendEvents.MoneyLoad      ShowMoney: show the loaded balance
//   HoleGameplayEvents.StartedMoving RemoveMoney: stop following, shrink away (UITransitionTime, in-cubic)
//   HoleBackendEvents.FirstTutorial  FirstTutorial: scale zero at once; first seen at the level's end
//   HoleUIEvents.CoinsGoUp           IncreaseShowMoney: grow back (out-cubic); after the coins' burst and
//                                    pause, count from the shown value to the balance over CoinMoveUpTime
class MoneyUI : public engine::Component {
public:
    engine::Text* moneyText = nullptr;

    int CurrentMoneyShow() const { return currentMoneyShow; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void Update(float seconds) override;

private:
    void ShowMoney();
    void RemoveMoney();
    void FirstTutorial();
    void IncreaseShowMoney();
    void Show(int value);

    MoneySystem* moneySystem = nullptr;
    int currentMoneyShow = 0;
    bool keepUpdatingMoney = true;
};

}  // namespace game
