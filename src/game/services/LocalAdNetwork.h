#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/World.h"
#include "game/services/AdNetwork.h"

namespace game {

class TestAdScreen;

// The ad network of this machine, which has no advertising SDK: it behaves like one, so that everything built
// on ads meets real-world behaviour. A load finishes after latencySeconds of unscaled time and is filled with
// probability fillRate, drawn from the world's seeded randomness when the request is made (a run with a seed
// replays the same fills; fill rates of exactly 0 and 1 draw nothing). A shown ad counts down its length on
// unscaled time: a rewarded ad reports its reward when the countdown has run out, then every ad closes by
// itself; the close button closes it at once, before the end without a reward. Showing an ad that is spent,
// destroyed or unknown, or while another one shows, fails. The app's focus changes become app-state
// notifications.
//
// Sits on the persistent object, created before the services that use it, and makes itself the current
// network on create. Every callback is delivered in its Update: the first Update of each frame, since the
// persistent object is created before any scene. With drawAds the ads and the banner are drawn (above the
// curtain), otherwise they "show" invisibly and count down on frame time, as in headless runs.
class LocalAdNetwork : public engine::Component, public AdNetwork {
public:
    static constexpr float RewardedSeconds = 5.0f;      // length of a rewarded ad, unscaled seconds
    static constexpr float InterstitialSeconds = 3.0f;  // length of an interstitial
    static constexpr float AppOpenSeconds = 3.0f;       // length of an app-open ad

    double fillRate = 1.0;        // share of loads that return an ad, 0..1
    double latencySeconds = 1.0;  // unscaled seconds from a request to its result, >= 0
    bool drawAds = true;

    static float LengthOf(AdFormat format);

    void Initialize(std::function<void()> done) override;
    void Load(AdFormat format, const std::string& unitId, const AdRequest& request, LoadCallback done) override;
    bool CanShow(AdId ad) const override;
    ImpressionId Show(AdId ad, RewardCallback onReward) override;
    void OnClosed(AdId ad, ClosedCallback handler) override;
    void OnFailedToShow(AdId ad, FailedCallback handler) override;
    void Destroy(AdId ad) override;
    bool IsShowingFullScreenAd() const override { return showing.has_value(); }

    BannerId CreateBanner(const std::string& unitId) override;
    void LoadBanner(BannerId banner, const AdRequest& request) override;
    void DestroyBanner(BannerId banner) override;
    bool BannerShowing() const { return bannerView.Get() != nullptr; }

    int AddAppStateListener(AppStateCallback listener) override;
    void RemoveAppStateListener(int token) override;

    // The player's close button (also reachable without drawing, for a player that cannot see the ad).
    void CloseShowingAd();
    // Seconds left of the ad showing now, 0 when none.
    float ShowingSecondsLeft() const { return showing ? showing->secondsLeft : 0.0f; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void Update(float seconds) override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    struct LoadedAd {
        AdFormat format;
        std::string unitId;
        bool shown = false;
        ClosedCallback closed;
        FailedCallback failed;
    };
    struct PendingLoad {
        float secondsLeft;
        bool filled;
        std::function<void(bool filled)> finish;
    };
    struct Showing {
        AdId ad;
        ImpressionId impression;
        AdFormat format;
        float secondsLeft;
        RewardCallback reward;
        float timeScaleBefore;
        engine::ObjectRef view;
        bool closeRequested = false;
    };

    bool DrawFill();
    void AdvanceLoads(float seconds);
    void AdvanceShowing(float seconds);
    void EndShowing(bool watchedToEnd);
    void DeliverQueued();
    void ShowBanner(const std::string& unitId);
    TestAdScreen* ShowingScreen() const;

    std::map<AdId, LoadedAd> ads;
    std::vector<PendingLoad> loads;
    std::vector<std::function<void()>> queued;  // callbacks due at the next delivery point
    std::optional<Showing> showing;
    std::map<BannerId, std::string> banners;  // unit id per banner view
    engine::ObjectRef bannerView;
    std::map<int, AppStateCallback> appStateListeners;
    int lifecycleToken = 0;
    int nextAppStateToken = 1;
    std::uint64_t nextId = 1;
};

}  // namespace game
