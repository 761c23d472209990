/*
 * Keeps one interstitial slot filled and decides at each scene load between showing and reloading.
 * The scene listener, active between OnEnable and OnDisable, drives both paths through
 * SceneLoaded. Showing first adds to the stored count, and the slot's callback requests the next
 * ad.
 */
#include "game/services/InterstitialAds.h"

#include "engine/platform/SettingsStore.h"
#include "engine/scene/World.h"
#include "game/core/MakeoverData.h"
#include "game/core/MyDataValues.h"
#include "game/services/AdMilestones.h"
#include "game/services/AdUnit.h"

namespace game {

void InterstitialAds::OnCreate() {
    currentAdId = unit.Choose("Interstitial Test Ads are enabled");
    // The unit id is chosen for each instance, but a duplicate stops here and does not initialise
    // the network again.
    if (Instance) return;
    Instance = this;
    if (AdNetwork* network = AdNetwork::Current()) network->Initialize([] {});
}

void InterstitialAds::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void InterstitialAds::OnEnable() {
    sceneListener = GetWorld().Scenes().AddSceneLoadedListener(
        [this](const std::string& sceneName) { SceneLoaded(sceneName); });
}

void InterstitialAds::OnDisable() {
    GetWorld().Scenes().RemoveSceneLoadedListener(sceneListener);
}

void InterstitialAds::OnStart() {
    interAdsWatched = engine::SettingsStore::GetInt(CounterKey, 0);
}

void InterstitialAds::SceneLoaded(const std::string& sceneName) {
    // Must be cleared before the branch below: it opens the decision for this scene load, and
    // ShowAfterMakeoverLoad closes it again.
    decidedThisMakeover = false;
    if (sceneName == MyDataValues::MakeoverSceneName)
        ShowAfterMakeoverLoad();
    else
        LoadInterstitialAd();
}

void InterstitialAds::ShowAfterMakeoverLoad() {
    if (decidedThisMakeover) return;
    decidedThisMakeover = true;
    if (interstitialAd.CanShow() && MakeoverData::LevelNumber() != 0)
        ShowInterstitialAd();
    else
        LoadInterstitialAd();
}

void InterstitialAds::LoadInterstitialAd() {
    interstitialAd.Load(currentAdId, AdRequest{}, [this] { LoadInterstitialAd(); });
}

void InterstitialAds::ShowInterstitialAd() {
    if (!interstitialAd.CanShow()) {
        LoadInterstitialAd();
        return;
    }
    interAdsWatched = CountAdWatched(CounterKey, "inter", interAdsWatched);
    interstitialAd.Show();
}

}  // namespace game
