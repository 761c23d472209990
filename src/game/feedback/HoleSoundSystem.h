#pragma once

#include "engine/scene/Component.h"
#include "game/feedback/SceneVoice.h"
#include "game/hud/CoinsGoUp.h"

namespace engine {
class AudioClip;
}

namespace game {

// Turns the hole scene's events into one-shot sounds on its object's AudioSource (taken on create; without
// one it logs "HoleSoundSystem has no AudioSource: the hole scene is silent" and stays quiet):
//   ItemCollect -> itemDrop, rate-limited by ItemDropRateLimit (the points are ignored);
//   SizeUp -> sizeUp; TimeUp -> swoshOn at once and swoshOff SceneVoice::SwoshOffDelay later; the three
//   upgrade events -> their upgrade sound; CoinsGoUp -> coinsFall CoinsFallDelay later; TimeAboutToRunOut ->
//   timeAboutToRunOut; DontGiveUp -> revive.
class HoleSoundSystem : public engine::Component {
public:
    // The moment the coins leave their burst and start to fly into the counter.
    static constexpr float CoinsFallDelay = CoinsGoUp::InitialMoveTime + CoinsGoUp::AfterInitialMoveDelay;

    const engine::AudioClip* timerUpgrade = nullptr;
    const engine::AudioClip* sizeUpgrade = nullptr;
    const engine::AudioClip* speedUpgrade = nullptr;
    const engine::AudioClip* coinsFall = nullptr;
    const engine::AudioClip* timeAboutToRunOut = nullptr;
    const engine::AudioClip* revive = nullptr;
    const engine::AudioClip* swoshOn = nullptr;
    const engine::AudioClip* swoshOff = nullptr;
    const engine::AudioClip* itemDrop = nullptr;
    const engine::AudioClip* sizeUp = nullptr;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void Update(float seconds) override;

private:
    void ItemDrop(int itemPoint);
    void SizeUp();
    void SwoshFull();
    void TimerUpgrade();
    void SizeUpgrade();
    void SpeedUpgrade();
    void CoinsFall();
    void TimeAboutToRunOut();
    void Revive();

    SceneVoice voice;
};

}  // namespace game
