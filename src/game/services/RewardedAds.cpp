#include "game/services/RewardedAds.h"

#include "engine/platform/Log.h"
#include "engine/platform/SettingsStore.h"
#include "engine/scene/World.h"
#include "game/core/PublishEvents.h"
#include "game/services/AdMilestones.h"
#include "game/services/FirebaseManager.h"

namespace game {

void RewardedAds::OnCreate() {
    if (enableTestAds) {
        currentAdId = testAdId;
        engine::Log::Warning("Rewarded Test Ads are enabled");
    } else {
        currentAdId = finalAdId;
    }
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
    ++sceneLoads;
    LoadCorrectAd();
}

bool RewardedAds::HolderCanShow(const Holder& holder) const {
    const AdNetwork* network = AdNetwork::Current();
    return holder.ad != 0 && network && network->CanShow(holder.ad);
}

bool RewardedAds::canShowAd() const {
    return HolderCanShow(rewardedAd1) || HolderCanShow(rewardedAd2);
}

void RewardedAds::LoadCorrectAd() {
    if (!HolderCanShow(rewardedAd1)) LoadRewardedAd(rewardedAd1);
    if (!HolderCanShow(rewardedAd2)) LoadRewardedAd(rewardedAd2);
}

void RewardedAds::LoadRewardedAd(Holder& holder) {
    AdNetwork* network = AdNetwork::Current();
    if (!network) return;
    if (holder.ad != 0) {
        network->Destroy(holder.ad);
        holder.ad = 0;
    }
    const int request = ++holder.request;
    AdRequest adRequest;
    adRequest.keywords.push_back(keyword);
    // The holder lives as long as this component, which lives as long as the network that calls back.
    network->Load(AdFormat::Rewarded, currentAdId, adRequest, [this, &holder, request](const AdLoadResult& result) {
        AdNetwork* current = AdNetwork::Current();
        if (!result.Succeeded() || !current) return;
        if (request != holder.request || holder.ad != 0) {
            current->Destroy(result.ad);
            return;
        }
        holder.ad = result.ad;
        RegisterReloadHandler(result.ad);
    });
}

void RewardedAds::RegisterReloadHandler(AdId ad) {
    AdNetwork* network = AdNetwork::Current();
    network->OnClosed(ad, [this](ImpressionId) { LoadCorrectAd(); });
    network->OnFailedToShow(ad, [this](const std::string&) { LoadCorrectAd(); });
}

void RewardedAds::ShowCorrectAd(RewardType rewardType) {
    if (HolderCanShow(rewardedAd1))
        ShowRewardedAd(rewardType, true);
    else if (HolderCanShow(rewardedAd2))
        ShowRewardedAd(rewardType, false);
}

void RewardedAds::ShowRewardedAd(RewardType rewardType, bool one) {
    Holder& holder = one ? rewardedAd1 : rewardedAd2;
    if (!HolderCanShow(holder)) {
        LoadRewardedAd(holder);
        return;
    }
    const ImpressionId impression =
        AdNetwork::Current()->Show(holder.ad, [this](ImpressionId shown) { RewardEarned(shown); });
    if (impression != 0) impressions[impression] = {rewardType, sceneLoads};
}

void RewardedAds::RewardEarned(ImpressionId impression) {
    const auto found = impressions.find(impression);
    if (found == impressions.end()) return;
    const Impression shown = found->second;
    impressions.erase(found);

    rewardedAdsWatched += 1;
    engine::SettingsStore::SetInt(CounterKey, rewardedAdsWatched);
    engine::SettingsStore::Save();
    const auto milestone = AdMilestoneEvent("rewarded", rewardedAdsWatched);
    if (milestone && FirebaseManager::Instance) FirebaseManager::Instance->LogEvent(*milestone);
    if (shown.scene != sceneLoads) {
        engine::Log::Info("Rewarded ad reward arrived after the scene changed; nothing granted");
        return;
    }
    PublishEvents::UpgradeRewardEvent(shown.rewardType);
}

}  // namespace game
