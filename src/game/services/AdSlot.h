#pragma once

#include <functional>
#include <memory>
#include <string>

#include "game/services/AdNetwork.h"

namespace game {

// One full-screen ad as an ad component holds it, through the current AdNetwork. A new load throws the held
// ad away; the first load to finish fills the empty slot, whichever was asked first, and one finishing while
// an ad is held is thrown away; the held ad's closed and failed-to-show notifications run onSpent (the
// component's reload). Load errors leave the slot empty and are
// not logged: the next trigger loads again. Callbacks that arrive after the slot is gone are dropped.
class AdSlot {
public:
    explicit AdSlot(AdFormat format) : format(format) {}

    void Load(const std::string& unitId, const AdRequest& request, std::function<void()> onSpent);
    // An ad is held and the network can show it now.
    bool CanShow() const;
    // Shows the held ad; 0 when it could not start (the network reports that through onSpent later).
    ImpressionId Show(AdNetwork::RewardCallback onReward = {});
    bool Holds() const { return ad != 0; }

private:
    void Destroy(AdNetwork& network);

    AdFormat format;
    AdId ad = 0;
    std::shared_ptr<int> alive = std::make_shared<int>(0);
};

}  // namespace game
