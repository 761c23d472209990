#include "game/services/AdSlot.h"

namespace game {

void AdSlot::Destroy(AdNetwork& network) {
    if (ad == 0) return;
    network.Destroy(ad);
    ad = 0;
}

void AdSlot::Load(const std::string& unitId, const AdRequest& adRequest, std::function<void()> onSpent) {
    AdNetwork* network = AdNetwork::Current();
    if (!network) return;
    Destroy(*network);
    std::weak_ptr<int> life = alive;
    network->Load(
        format, unitId, adRequest, [this, life, onSpent = std::move(onSpent)](const AdLoadResult& result) {
            AdNetwork* current = AdNetwork::Current();
            if (!result.Succeeded() || !current) return;
            // Whichever load finishes first fills the slot, even one a later trigger asked again for: dropping
            // overtaken loads meant triggers more frequent than the latency kept the slot empty for good. One
            // finishing while an ad is held is the extra: the held one may be showing, and replacing it would
            // orphan it.
            if (life.expired() || ad != 0) {
                current->Destroy(result.ad);
                return;
            }
            ad = result.ad;
            current->OnClosed(ad, [life, onSpent](ImpressionId) {
                if (!life.expired()) onSpent();
            });
            current->OnFailedToShow(ad, [life, onSpent](const std::string&) {
                if (!life.expired()) onSpent();
            });
        });
}

bool AdSlot::CanShow() const {
    const AdNetwork* network = AdNetwork::Current();
    return ad != 0 && network && network->CanShow(ad);
}

ImpressionId AdSlot::Show(AdNetwork::RewardCallback onReward) {
    AdNetwork* network = AdNetwork::Current();
    if (ad == 0 || !network) return 0;
    return network->Show(ad, std::move(onReward));
}

}  // namespace game
