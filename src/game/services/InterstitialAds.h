#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "game/services/AdUnit.h"
#include "game/services/AdSlot.h"

namespace game {

// The full-screen ad between a hole level and its makeover room, from the second level on. It also
// initialises the ad network for every format on create (without waiting for it).
//
// Every scene load throws the held interstitial away and loads a fresh one, except the makeover scene's,
// which shows the held one when it can and the level just played (MakeoverData.LevelNumber) is not 0. Each
// shown interstitial counts in the settings store ("inter_ads", over the whole installation, written at once)
// and the 1st, 5th and 25th go to analytics ("inter_1", "inter_5", "inter_25"). A close or a failure to show
// loads the next one. Lives on the persistent object; Instance is set on create when still empty.
class InterstitialAds : public engine::Component {
public:
    static constexpr const char* CounterKey = "inter_ads";
    static constexpr const char* TestAdIdDefault = "ca-app-pub-3940256099942544/1033173712";

    static inline InterstitialAds* Instance = nullptr;

    AdUnit unit{true, TestAdIdDefault, ""};  // the production unit is a setting

    // What the makeover scene calls once it has loaded: the interstitial for the level just played, as above.
    // The scene-loaded notification already makes this call, so the first call of a makeover scene load
    // decides and any later one in the same scene does nothing: the room never shows two ads.
    void ShowAfterMakeoverLoad();
    // Shows the held interstitial when it can show (counting it), else loads one.
    void ShowInterstitialAd();
    void LoadInterstitialAd();

    bool IsAdAvailable() const { return interstitialAd.CanShow(); }
    int InterAdsWatched() const { return interAdsWatched; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void SceneLoaded(const std::string& sceneName);

    std::string currentAdId;
    int interAdsWatched = 0;
    AdSlot interstitialAd{AdFormat::Interstitial};
    bool decidedThisMakeover = false;
    int sceneListener = 0;
};

}  // namespace game
