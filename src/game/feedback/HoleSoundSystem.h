#pragma once

#include <array>

#include "engine/scene/Component.h"
#include "game/core/CoinFlightTiming.h"
#include "game/core/MyDataValues.h"
#include "game/feedback/CollectPitchStep.h"
#include "game/feedback/SceneVoice.h"

namespace engine {
class ClipSlot;
}

namespace game {

// Turns the hole scene's events into one-shot sounds on its object's AudioSource (taken on create; without
// one it logs "HoleSoundSystem has no AudioSource: the hole scene is silent" and stays quiet):
//   ItemCollect -> itemDrop at the step of CollectPitchStep, rate-limited by ItemDropRateLimit (the points are
//   ignored; a collect held back by the limit does not climb);
//   SizeUp -> sizeUp; TimeUp -> swoshOn at once and swoshOff SceneVoice::SwoshOffDelay later, and StingDelay
//   after it winSting when ScoreGoalCompleted came before it in this level, loseSting otherwise; the three
//   upgrade events -> their upgrade sound; CoinsGoUp -> coinsFall CoinsFallDelay later; TimeAboutToRunOut ->
//   timeAboutToRunOut; DontGiveUp -> revive.
class HoleSoundSystem : public engine::Component {
public:
    // The moment the coins leave their burst and start to fly into the counter.
    static constexpr float CoinsFallDelay = CoinFlightTiming::InitialMoveTime + CoinFlightTiming::AfterInitialMoveDelay;
    // The end banner's slide, most of the way in.
    static constexpr float StingDelay = MyDataValues::SideTextMoveTime * 0.75f;

    const engine::ClipSlot* timerUpgrade = nullptr;
    const engine::ClipSlot* sizeUpgrade = nullptr;
    const engine::ClipSlot* speedUpgrade = nullptr;
    const engine::ClipSlot* coinsFall = nullptr;
    const engine::ClipSlot* timeAboutToRunOut = nullptr;
    const engine::ClipSlot* revive = nullptr;
    const engine::ClipSlot* swoshOn = nullptr;
    const engine::ClipSlot* swoshOff = nullptr;
    const engine::ClipSlot* winSting = nullptr;
    const engine::ClipSlot* loseSting = nullptr;
    std::array<const engine::ClipSlot*, CollectPitchStep::Steps> itemDrop{};  // by step, lowest first
    const engine::ClipSlot* sizeUp = nullptr;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void Update(float seconds) override;

private:
    void ItemDrop(int itemPoint);
    void SizeUp();
    void SwoshFull();
    void LevelWon();
    void TimerUpgrade();
    void SizeUpgrade();
    void SpeedUpgrade();
    void CoinsFall();
    void TimeAboutToRunOut();
    void Revive();

    SceneVoice voice;
    int itemDropStep = -1;                // the step the last collect sounded; -1 before the first
    float secondsSinceItemDrop = 0.0f;    // game seconds since that collect
    bool levelWon = false;
};

}  // namespace game
