/*
 * Loads a banner whenever the hole scene loads while the component is enabled, reusing one view.
 */
#include "game/services/BannerAds.h"

#include "engine/scene/World.h"
#include "game/core/MyDataValues.h"
#include "game/services/AdUnit.h"

namespace game {

void BannerAds::OnCreate() {
    currentAdId = unit.Choose("Banner Test Ads are enabled");
    if (!Instance) Instance = this;
}

void BannerAds::OnDestroy() {
    // Only the registered instance clears the pointer, so destroying a duplicate leaves the first
    // one reachable.
    if (Instance == this) Instance = nullptr;
}

void BannerAds::OnEnable() {
    // The callback captures this, so OnDisable must remove it by the token kept here.
    sceneListener = GetWorld().Scenes().AddSceneLoadedListener(
        [this](const std::string& sceneName) { SceneLoaded(sceneName); });
}

void BannerAds::OnDisable() {
    GetWorld().Scenes().RemoveSceneLoadedListener(sceneListener);
}

void BannerAds::SceneLoaded(const std::string& sceneName) {
    if (sceneName == MyDataValues::HoleSceneName) LoadAd();
}

void BannerAds::LoadAd() {
    AdNetwork* network = AdNetwork::Current();
    if (!network) return;
    // A nonzero id means the view exists, so later loads skip creation.
    if (bannerView == 0) bannerView = network->CreateBanner(currentAdId);
    network->LoadBanner(bannerView, AdRequest{});
}

}  // namespace game
