/*
 * Simulates an ad network in memory, with Update moving everything forward. Requests wait in a
 * list of timed loads, finished ones become records in the ad map, and Show turns one record into
 * the single showing ad while the world's time scale is 0. Notifications and failures are queued,
 * so callers get them from a later delivery and not inside their own call. EndShowing undoes what
 * Show did to the world and then reports the reward and the close.
 */
#include "game/services/LocalAdNetwork.h"

#include "engine/platform/AppLifecycle.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UiSystem.h"
#include "game/services/TestAdScreen.h"
#include "game/services/TestBanner.h"

namespace game {

float LocalAdNetwork::LengthOf(AdFormat format) {
    switch (format) {
        case AdFormat::Rewarded: return RewardedSeconds;
        case AdFormat::Interstitial: return InterstitialSeconds;
        case AdFormat::AppOpen: return AppOpenSeconds;
    }
    return InterstitialSeconds;
}

void LocalAdNetwork::OnCreate() {
    if (!Current()) SetCurrent(this);
}

void LocalAdNetwork::OnDestroy() {
    if (Current() == this) SetCurrent(nullptr);
    // An ad still on screen has stopped the game's time and opened a modal; ending it here undoes
    // both. False means that no reward is due.
    if (showing) EndShowing(false);
}

void LocalAdNetwork::OnEnable() {
    lifecycleToken = engine::AppLifecycle::AddListener([this](engine::AppLifecycle::State state) {
        const AppState reported =
            state == engine::AppLifecycle::State::Foreground ? AppState::Foreground : AppState::Background;
        queued.push_back([this, reported] {
            // A listener may add or remove listeners while it runs, which would disturb a loop
            // over the live map. The loop walks a copy, and the lookup below skips a listener that
            // an earlier one has just removed.
            const std::map<int, AppStateCallback> listeners = appStateListeners;
            for (const auto& [token, listener] : listeners)
                if (appStateListeners.contains(token)) listener(reported);
        });
    });
}

void LocalAdNetwork::OnDisable() {
    engine::AppLifecycle::RemoveListener(lifecycleToken);
}

void LocalAdNetwork::Initialize(std::function<void()> done) {
    if (done) queued.push_back(std::move(done));
}

bool LocalAdNetwork::DrawFill() {
    if (fillRate >= 1.0) return true;
    if (fillRate <= 0.0) return false;
    // With a fillRate of 0.25, a draw of 0.1 fills the request and a draw of 0.6 does not.
    return GetWorld().GetRandom().Range(0.0f, 1.0f) < static_cast<float>(fillRate);
}

void LocalAdNetwork::Load(AdFormat format, const std::string& unitId, const AdRequest&, LoadCallback done) {
    // The fill is drawn now but reported after the latency. The ad gets its id only when the load
    // finishes, so an unfilled request uses up none.
    loads.push_back({static_cast<float>(latencySeconds), DrawFill(),
                     [this, format, unitId, done = std::move(done)](bool filled) {
                         AdLoadResult result;
                         if (filled) {
                             result.ad = nextId++;
                             ads[result.ad] = LoadedAd{format, unitId};
                         } else {
                             result.error = "No fill";
                         }
                         if (done) done(result);
                     }});
}

bool LocalAdNetwork::CanShow(AdId ad) const {
    const auto found = ads.find(ad);
    return found != ads.end() && !found->second.shown;
}

ImpressionId LocalAdNetwork::Show(AdId ad, RewardCallback onReward) {
    const auto found = ads.find(ad);
    // The order matters: the unknown ad must be ruled out first, because the next test reads the
    // record.
    const char* error = found == ads.end() ? "The ad is not loaded"
                        : found->second.shown ? "The ad has already been shown"
                        : showing            ? "Another ad is showing"
                                             : nullptr;
    if (error) {
        queued.push_back([this, ad, message = std::string(error)] {
            // Looked up again at delivery, since the ad may have been destroyed since the failed
            // Show. An unknown ad has no record and so no handler to tell.
            const auto record = ads.find(ad);
            if (record != ads.end() && record->second.failed) {
                // Copied because the handler may destroy this ad, which would erase the function
                // while it runs.
                const FailedCallback failed = record->second.failed;
                failed(message);
            }
        });
        // 0 means nothing was shown; real ids start at 1.
        return 0;
    }
    LoadedAd& record = found->second;
    // The record stays in the map after the showing, marked as spent, so that EndShowing can still
    // find its close handler.
    record.shown = true;
    engine::World& world = GetWorld();
    // Takes the time scale before the next statement sets it to 0. Ads, impressions and banners
    // draw from one id counter: if the first ad loaded is 1 and is shown at once, its impression
    // is 2.
    showing = Showing{ad, nextId++, record.format, LengthOf(record.format), std::move(onReward), world.TimeScale(),
                      engine::ObjectRef()};
    world.SetTimeScale(0.0f);
    auto* ui = world.GetSystem<engine::UiSystem>();
    if (drawAds && ui) {
        TestAdScreen& screen =
            TestAdScreen::Build(world, GetTransform(), record.format, record.unitId, [this] { CloseShowingAd(); });
        showing->view = engine::ObjectRef(screen.GetGameObject());
    }
    // Paired with EndModal in EndShowing. The view is empty here when the ad is not drawn.
    if (ui) ui->BeginModal(showing->view.Get());
    return showing->impression;
}

void LocalAdNetwork::OnClosed(AdId ad, ClosedCallback handler) {
    if (const auto found = ads.find(ad); found != ads.end()) found->second.closed = std::move(handler);
}

void LocalAdNetwork::OnFailedToShow(AdId ad, FailedCallback handler) {
    if (const auto found = ads.find(ad); found != ads.end()) found->second.failed = std::move(handler);
}

void LocalAdNetwork::Destroy(AdId ad) {
    ads.erase(ad);
}

void LocalAdNetwork::CloseShowingAd() {
    // Only leaves a request. AdvanceShowing acts on it, so the close handlers run from Update and
    // not from inside the button's click.
    if (showing) showing->closeRequested = true;
}

BannerId LocalAdNetwork::CreateBanner(const std::string& unitId) {
    const BannerId banner = nextId++;
    banners[banner] = unitId;
    return banner;
}

void LocalAdNetwork::LoadBanner(BannerId banner, const AdRequest&) {
    if (!banners.contains(banner)) return;
    loads.push_back({static_cast<float>(latencySeconds), DrawFill(), [this, banner](bool filled) {
                         // The banner may have been destroyed during the latency; looking it up by
                         // id drops such a result.
                         const auto found = banners.find(banner);
                         if (filled && found != banners.end()) ShowBanner(found->second);
                     }});
}

void LocalAdNetwork::ShowBanner(const std::string& unitId) {
    // All banners share one view. The first one filled decides the unit id on it, and later fills
    // change nothing while it exists.
    if (!drawAds || bannerView.Get() || !GetWorld().GetSystem<engine::UiSystem>()) return;
    bannerView = engine::ObjectRef(TestBanner::Build(GetWorld(), GetTransform(), unitId));
}

void LocalAdNetwork::DestroyBanner(BannerId banner) {
    banners.erase(banner);
    // The shared view goes only with the last banner.
    if (banners.empty())
        if (engine::GameObject* view = bannerView.Get()) GetWorld().Destroy(*view);
}

int LocalAdNetwork::AddAppStateListener(AppStateCallback listener) {
    const int token = nextAppStateToken++;
    appStateListeners[token] = std::move(listener);
    return token;
}

void LocalAdNetwork::RemoveAppStateListener(int token) {
    appStateListeners.erase(token);
}

// The one delivery point of the frame: queued callbacks first (in the order their causes happened), then the
// loads that finished and the showing ad's progress, all on unscaled time since the game is paused meanwhile.
void LocalAdNetwork::Update(float) {
    const float seconds = GetWorld().UnscaledDeltaTime();
    DeliverQueued();
    AdvanceLoads(seconds);
    AdvanceShowing(seconds);
}

void LocalAdNetwork::DeliverQueued() {
    // Swapping the list out lets callbacks queue more work without disturbing the loop over it.
    // Such work is delivered in the same frame, by the next round.
    while (!queued.empty()) {
        std::vector<std::function<void()>> due;
        due.swap(queued);
        for (const auto& callback : due) callback();
    }
}

void LocalAdNetwork::AdvanceLoads(float seconds) {
    // Finished loads are moved out before any callback runs, because a callback may call Load and
    // grow the list. A load added that way starts counting down in the next frame.
    std::vector<PendingLoad> finished;
    for (PendingLoad& load : loads) load.secondsLeft -= seconds;
    std::erase_if(loads, [&finished](PendingLoad& load) {
        if (load.secondsLeft > 0.0f) return false;
        finished.push_back(std::move(load));
        return true;
    });
    for (PendingLoad& load : finished) load.finish(load.filled);
}

void LocalAdNetwork::AdvanceShowing(float seconds) {
    if (!showing) return;
    // A close request is handled before this frame's time is taken off. A rewarded ad closed after
    // 3 of its 5 seconds has 2 left, so it ends as not watched.
    if (showing->closeRequested) {
        EndShowing(showing->secondsLeft <= 0.0f);
        return;
    }
    showing->secondsLeft -= seconds;
    if (TestAdScreen* screen = ShowingScreen()) screen->SetSecondsLeft(showing->secondsLeft);
    if (showing->secondsLeft <= 0.0f) EndShowing(true);
}

TestAdScreen* LocalAdNetwork::ShowingScreen() const {
    engine::GameObject* view = showing ? showing->view.Get() : nullptr;
    return view ? view->GetComponent<TestAdScreen>() : nullptr;
}

void LocalAdNetwork::EndShowing(bool watchedToEnd) {
    // The state is moved out and cleared before the callbacks run, so a handler already finds no
    // ad showing and may show the next one.
    Showing ended = std::move(*showing);
    showing.reset();
    engine::World& world = GetWorld();
    world.SetTimeScale(ended.timeScaleBefore);
    if (auto* ui = world.GetSystem<engine::UiSystem>()) ui->EndModal();
    if (engine::GameObject* view = ended.view.Get()) world.Destroy(*view);
    // A disabled network still restores the game above but calls no handlers.
    if (!IsActiveAndEnabled()) return;
    if (watchedToEnd && ended.format == AdFormat::Rewarded && ended.reward) ended.reward(ended.impression);
    // Searched only after the reward callback, which may have destroyed the ad. The handler is
    // copied for the same reason as in Show.
    const auto record = ads.find(ended.ad);
    if (record != ads.end() && record->second.closed) {
        const ClosedCallback closed = record->second.closed;
        closed(ended.impression);
    }
}

}  // namespace game
