#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "game/services/AdUnit.h"
#include "game/services/AdNetwork.h"

namespace game {

// The banner along the bottom of the screen (BannerStrip::Height tall): created at the first hole scene load
// and refreshed at every later one; never hidden, so it stays in the makeover room too. Lives on the
// persistent object; Instance is set on create when still empty.
class BannerAds : public engine::Component {
public:
    static constexpr const char* TestAdIdDefault = "ca-app-pub-3940256099942544/6300978111";

    static inline BannerAds* Instance = nullptr;

    AdUnit unit{true, TestAdIdDefault, ""};  // the production unit is a setting

    void LoadAd();
    bool HasBannerView() const { return bannerView != 0; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void SceneLoaded(const std::string& sceneName);

    std::string currentAdId;
    BannerId bannerView = 0;
    int sceneListener = 0;
};

}  // namespace game
