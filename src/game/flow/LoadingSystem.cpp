/*
 * Accumulates frame time into a fill amount, gated by two flags. StartLoading opens the gate, and
 * completedLoading closes it before the ad and the completion event, so neither is repeated.
 */
#include "game/flow/LoadingSystem.h"

#include <cmath>

#include "engine/platform/Screen.h"
#include "game/core/LoadingEvents.h"
#include "game/services/AppOpenAds.h"

namespace game {

void LoadingSystem::OnCreate() {
    engine::Screen::SetTargetFrameRate(static_cast<int>(std::lround(engine::Screen::RefreshRate())));
    startedLoading = false;
    loadFaster = false;
    completedLoading = false;
    loadAmount = 0.0f;
}

void LoadingSystem::OnEnable() {
    subscriptions.Add(LoadingEvents::OnShowingUI, this, &LoadingSystem::StartLoading);
}

void LoadingSystem::StartLoading() {
    startedLoading = true;
}

void LoadingSystem::Update(float seconds) {
    if (!startedLoading) return;
    if (!completedLoading) {
        // Tested before adding: 0.99 plus 0.125 * 0.1 gives 1.0025, and completion follows on the
        // next Update.
        if (loadAmount < 1.0f) {
            loadAmount += (loadFaster ? AfterLoadSpeed : DefaultSpeed) * seconds;
        } else {
            completedLoading = true;
            if (AppOpenAds::Instance) AppOpenAds::Instance->ShowAppOpenAd();
            LoadingEvents::LoadingCompleteEvent();
        }
    }
    // Checked after filling, so the faster rate applies from the next frame.
    if (!loadFaster && AppOpenAds::Instance && AppOpenAds::Instance->IsAdAvailable()) loadFaster = true;
}

}  // namespace game
