/*
 * Keeps two rewarded slots filled and turns each earned reward into an upgrade event. A showing is
 * entered in a map under its impression id, and the reward callback uses that id to find what was
 * asked for and in which scene. Taking the entry out is what limits an impression to one reward.
 */
#include "game/services/RewardedAds.h"

#include "engine/base/Log.h"
#include "engine/platform/SettingsStore.h"
#include "engine/scene/World.h"
#include "game/core/PublishEvents.h"
#include "game/services/AdMilestones.h"
#include "game/services/AdUnit.h"

namespace game {

void RewardedAds::OnCreate() {
    currentAdId = unit.Choose("Rewarded Test Ads are enabled");
    if (!Instance) Instance = this;
}

void RewardedAds::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void RewardedAds::OnEnable() {
    sceneListener = GetWorld().Scenes().AddSceneLoadedListener(
        [this](const std::string& sceneName) { SceneLoaded(sceneName); });
}

void RewardedAds::OnDisable() {
    GetWorld().Scenes().RemoveSceneLoadedListener(sceneListener);
}

void RewardedAds::OnStart() {
    rewardedAdsWatched = engine::SettingsStore::GetInt(CounterKey, 0);
}

void RewardedAds::SceneLoaded(const std::string&) {
    // Stands for the scene's identity in each impression. Loading the same scene again also counts
    // as a change.
    ++sceneLoads;
    LoadCorrectAd();
}

bool RewardedAds::canShowAd() const {
    return rewardedAd1.CanShow() || rewardedAd2.CanShow();
}

void RewardedAds::LoadCorrectAd() {
    // A slot that can show is left alone, so a held ad survives scene changes, unlike the
    // interstitial.
    if (!rewardedAd1.CanShow()) LoadRewardedAd(rewardedAd1);
    if (!rewardedAd2.CanShow()) LoadRewardedAd(rewardedAd2);
}

void RewardedAds::LoadRewardedAd(AdSlot& holder) {
    AdRequest request;
    request.keywords.push_back(keyword);
    holder.Load(currentAdId, request, [this] { LoadCorrectAd(); });
}

void RewardedAds::ShowCorrectAd(RewardType rewardType) {
    if (rewardedAd1.CanShow())
        ShowRewardedAd(rewardType, true);
    else if (rewardedAd2.CanShow())
        ShowRewardedAd(rewardType, false);
}

void RewardedAds::ShowRewardedAd(RewardType rewardType, bool one) {
    AdSlot& holder = one ? rewardedAd1 : rewardedAd2;
    if (!holder.CanShow()) {
        LoadRewardedAd(holder);
        return;
    }
    const ImpressionId impression = holder.Show([this](ImpressionId shown) { RewardEarned(shown); });
    // The entry is made once Show has returned, so the reward must come later than that, as it
    // does from LocalAdNetwork's Update. An id of 0 means nothing was shown.
    if (impression != 0) impressions[impression] = {rewardType, sceneLoads};
}

void RewardedAds::RewardEarned(ImpressionId impression) {
    const auto found = impressions.find(impression);
    if (found == impressions.end()) return;
    // Copied and erased before anything else happens, so a repeated report for this impression
    // ends at the lookup above.
    const Impression shown = found->second;
    impressions.erase(found);

    rewardedAdsWatched = CountAdWatched(CounterKey, "rewarded", rewardedAdsWatched);
    // An ad asked for at sceneLoads 3 whose reward arrives at 4 has been counted above but grants
    // nothing.
    if (shown.scene != sceneLoads) {
        engine::Log::Info("Rewarded ad reward arrived after the scene changed; nothing granted");
        return;
    }
    PublishEvents::UpgradeRewardEvent(shown.rewardType);
}

}  // namespace game
