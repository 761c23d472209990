#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace game {

enum class AdFormat { AppOpen, Interstitial, Rewarded };
enum class AppState { Foreground, Background };

// A loaded full-screen ad, a showing of one, and a banner view: plain ids, 0 meaning none. Ids are never
// reused within a run, so a stale id is simply unknown.
using AdId = std::uint64_t;
using ImpressionId = std::uint64_t;
using BannerId = std::uint64_t;

struct AdRequest {
    std::vector<std::string> keywords;
};

// What a load hands back: an ad, or an error message (no fill, a network error) and no ad.
struct AdLoadResult {
    AdId ad = 0;
    std::string error;
    bool Succeeded() const { return ad != 0 && error.empty(); }
};

// The advertising SDK as the game's ad components use it. A real SDK plugs in as one class implementing this
// interface (and made current with SetCurrent); the game's code does not change.
//
// Contract of every implementation:
// - Every callback runs on the main thread, at one fixed point of the frame loop, and never inside the call
//   that caused it (a Load, Show or Initialize returns before its callback runs). Callbacks may call back into
//   the network.
// - A full-screen ad shows at most once: CanShow is true from its successful load until it is shown or
//   destroyed. Show on an ad that cannot show reports a failure through OnFailedToShow, never a reward.
// - Each showing has its own impression id. A rewarded showing reports its reward at most once, and only when
//   the player watched it to the end; the reward and the closed notification may come in either order.
// - While a full-screen ad shows, the game's time is paused and the pointer reaches only the ad.
class AdNetwork {
public:
    using LoadCallback = std::function<void(const AdLoadResult& result)>;
    using RewardCallback = std::function<void(ImpressionId impression)>;
    using ClosedCallback = std::function<void(ImpressionId impression)>;
    using FailedCallback = std::function<void(const std::string& error)>;
    using AppStateCallback = std::function<void(AppState state)>;

    virtual ~AdNetwork() = default;

    // The network the ad components talk to, or null (then every ad call is skipped).
    static AdNetwork* Current() { return current; }
    static void SetCurrent(AdNetwork* network) { current = network; }

    virtual void Initialize(std::function<void()> done) = 0;

    virtual void Load(AdFormat format, const std::string& unitId, const AdRequest& request,
                      LoadCallback done) = 0;
    virtual bool CanShow(AdId ad) const = 0;
    // Starts showing; returns the impression id (0 when it cannot show: the failure is reported later).
    // onReward is for rewarded ads and may be empty.
    virtual ImpressionId Show(AdId ad, RewardCallback onReward) = 0;
    // Full-screen content closed and failed to show, for one loaded ad; one handler each, a later one
    // replacing an earlier.
    virtual void OnClosed(AdId ad, ClosedCallback handler) = 0;
    virtual void OnFailedToShow(AdId ad, FailedCallback handler) = 0;
    // Forgets the ad and its handlers; an ad showing now still finishes and reports its reward.
    virtual void Destroy(AdId ad) = 0;
    // Between a successful Show and its closed notification.
    virtual bool IsShowingFullScreenAd() const = 0;

    // A banner view of the standard size along the bottom of the screen (BannerStrip::Height). It shows
    // nothing until a load into it succeeds; a later load refreshes it.
    virtual BannerId CreateBanner(const std::string& unitId) = 0;
    virtual void LoadBanner(BannerId banner, const AdRequest& request) = 0;
    virtual void DestroyBanner(BannerId banner) = 0;

    // The app's return to the foreground and its going to the background. Returns a token for removal.
    virtual int AddAppStateListener(AppStateCallback listener) = 0;
    virtual void RemoveAppStateListener(int token) = 0;

private:
    static inline AdNetwork* current = nullptr;
};

}  // namespace game
