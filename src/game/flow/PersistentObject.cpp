/*
 * Assembles one object that carries the ad components, the analytics backend and the button click
 * sound. The caller's options go only to the local ad network, as fill rate, latency and whether
 * to draw ads.
 */
#include "game/flow/PersistentObject.h"

#include "engine/audio/AudioSource.h"
#include "engine/base/Storage.h"
#include "engine/scene/World.h"
#include "game/feedback/ButtonClickSound.h"
#include "game/feedback/SoundSet.h"
#include "game/flow/ScenePersistence.h"
#include "game/services/AppOpenAds.h"
#include "game/services/BannerAds.h"
#include "game/services/FirebaseManager.h"
#include "game/services/InterstitialAds.h"
#include "game/services/LocalAdNetwork.h"
#include "game/services/LocalAnalytics.h"
#include "game/services/RewardedAds.h"

namespace game {

// The returned reference gives the caller access to the object, not ownership of it.
engine::GameObject& BuildPersistentObject(engine::World& world, const ServiceOptions& options) {
    engine::World::Batch batch(world);
    engine::GameObject& object = world.CreateObject("Persistent");
    object.AddComponent<ScenePersistence>();
    auto& network = object.AddComponent<LocalAdNetwork>();
    network.fillRate = options.adFill;
    network.latencySeconds = options.adLatency;
    network.drawAds = options.drawAds;
    // The manager's backend member takes over the new analytics object, which is given the storage
    // data directory.
    object.AddComponent<FirebaseManager>().backend =
        std::make_unique<LocalAnalytics>(engine::Storage::DataDirectory());
    object.AddComponent<InterstitialAds>();
    object.AddComponent<RewardedAds>();
    object.AddComponent<AppOpenAds>();
    object.AddComponent<BannerAds>();
    object.AddComponent<engine::AudioSource>();
    // Stores the slot's address, not a clip, so the sound set may still be unfilled here and a
    // clip made later is found through the same pointer.
    object.AddComponent<ButtonClickSound>().click = &SoundSet::Get().buttonClick;
    return object;
}

}  // namespace game
