#pragma once

#include <map>
#include <string>

#include "engine/scene/Component.h"
#include "game/services/AdUnit.h"
#include "game/core/MyEnums.h"
#include "game/services/AdSlot.h"

namespace game {

// Rewarded ads for upgrades and revives. Two holders load independently, so a second ad is usually ready the
// moment the first has been watched. ShowCorrectAd shows a ready one (holder 1 first); when the network
// reports the reward earned, it counts it in the settings store ("rewarded_ads", kept over the whole
// installation, written at once), logs the 1st, 5th and 25th to analytics ("rewarded_1", "rewarded_5",
// "rewarded_25") and raises PublishEvents.UpgradeReward with the reward type asked for.
//
// Each showing is its own impression, remembered with its reward type and the scene it was asked for in: it
// grants at most one reward, whatever order its reward and closed callbacks come in, and a reward that arrives
// after the scene has changed is still counted but upgrades nothing (it logs "Rewarded ad reward arrived after
// the scene changed; nothing granted"), since what it was asked for is gone.
//
// Every scene load, every close and every failure to show reloads the holders that cannot show. Load errors
// are ignored. Lives on the persistent object; Instance is set on create when still empty.
class RewardedAds : public engine::Component {
public:
    static constexpr const char* CounterKey = "rewarded_ads";
    static constexpr const char* TestAdIdDefault = "ca-app-pub-3940256099942544/5224354917";

    static inline RewardedAds* Instance = nullptr;

    AdUnit unit{true, TestAdIdDefault, ""};  // the production unit is a setting
    std::string keyword = "casual game";

    // Holder 1 or holder 2 holds an ad that can show now.
    bool canShowAd() const;
    void ShowCorrectAd(RewardType rewardType);

    // Holder 1 or 2 holds an ad that can show now.
    bool HolderReady(int number) const { return (number == 1 ? rewardedAd1 : rewardedAd2).CanShow(); }
    int RewardedAdsWatched() const { return rewardedAdsWatched; }
    const std::string& CurrentAdId() const { return currentAdId; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    struct Impression {
        RewardType rewardType;
        int scene;
    };

    void SceneLoaded(const std::string& sceneName);
    void LoadCorrectAd();
    void LoadRewardedAd(AdSlot& holder);
    void ShowRewardedAd(RewardType rewardType, bool one);
    void RewardEarned(ImpressionId impression);

    std::string currentAdId;
    int rewardedAdsWatched = 0;
    AdSlot rewardedAd1{AdFormat::Rewarded};
    AdSlot rewardedAd2{AdFormat::Rewarded};
    std::map<ImpressionId, Impression> impressions;  // shown and not yet rewarded
    int sceneLoads = 0;
    int sceneListener = 0;
};

}  // namespace game
