#pragma once

#include "engine/scene/Component.h"
#include "game/hud/RewardedAdQuery.h"

namespace game {

// Hands the HUD's rewarded-ad query (the continue offer's revive button) to the rewarded-ad service, so the
// HUD never depends on the service: it answers from RewardedAds::Instance, and with no instance no ad is
// ready. Sits on the persistent object; it registers itself on create when no query is registered yet.
class RewardedAdBridge : public engine::Component, public RewardedAdQuery {
public:
    bool CanShowAd() const override;
    void ShowCorrectAd(RewardType rewardType) override;

protected:
    void OnCreate() override;
    void OnDestroy() override;
};

}  // namespace game
