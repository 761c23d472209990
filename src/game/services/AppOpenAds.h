#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "game/services/AdUnit.h"
#include "game/services/AdNetwork.h"
#include "game/services/AdSlot.h"

namespace game {

// The full-screen ad at the end of the loading screen and at every return of the app to the foreground.
// It loads one on start and again after each close or failure to show. On the foreground notification it
// shows the held ad when it can, else starts a load; every other app state is ignored. Lives on the
// persistent object; Instance is set on create when still empty.
class AppOpenAds : public engine::Component {
public:
    static constexpr const char* TestAdIdDefault = "ca-app-pub-3940256099942544/3419835294";

    static inline AppOpenAds* Instance = nullptr;

    AdUnit unit{true, TestAdIdDefault, ""};  // the production unit is a setting

    // An app-open ad is held and can show now; the loading screen reads it every frame.
    bool IsAdAvailable() const { return appOpenAd.CanShow(); }
    // Shows the held ad when it can show, else does nothing.
    void ShowAppOpenAd();
    void LoadAppOpenAd();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void AppStateChanged(AppState state);

    std::string currentAdId;
    AdSlot appOpenAd{AdFormat::AppOpen};
    int appStateListener = 0;
};

}  // namespace game
