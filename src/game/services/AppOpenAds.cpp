#include "game/services/AppOpenAds.h"

#include "game/services/AdUnit.h"

namespace game {

void AppOpenAds::OnCreate() {
    currentAdId = unit.Choose("App Open Test Ads are enabled");
    if (!Instance) Instance = this;
}

// The app-state listener stays through a disable, so an inactive object still hears the return to the app;
// it goes with the component.
void AppOpenAds::OnEnable() {
    AdNetwork* network = AdNetwork::Current();
    if (appStateListener != 0 || !network) return;
    appStateListener = network->AddAppStateListener([this](AppState state) { AppStateChanged(state); });
}

void AppOpenAds::OnDestroy() {
    if (AdNetwork* network = AdNetwork::Current(); network && appStateListener != 0)
        network->RemoveAppStateListener(appStateListener);
    if (Instance == this) Instance = nullptr;
}

void AppOpenAds::OnStart() {
    LoadAppOpenAd();
}

void AppOpenAds::LoadAppOpenAd() {
    appOpenAd.Load(currentAdId, AdRequest{}, [this] { LoadAppOpenAd(); });
}

void AppOpenAds::ShowAppOpenAd() {
    if (appOpenAd.CanShow()) appOpenAd.Show();
}

void AppOpenAds::AppStateChanged(AppState state) {
    if (state != AppState::Foreground) return;
    if (appOpenAd.CanShow())
        ShowAppOpenAd();
    else
        LoadAppOpenAd();
}

}  // namespace game
