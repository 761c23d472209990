#include "dev/GalleryShowcase.h"

#include <algorithm>
#include <cmath>

#include "engine/render/ParticleSystem.h"
#include "engine/scene/Transform.h"

namespace dev {
namespace {

constexpr float RestShare = 0.3f;   // share of the sink cycle the item rests on the rim before it drops
constexpr float SpinSpeed = 90.0f;  // degrees per second the falling item tumbles

}  // namespace

void GalleryShowcase::OnStart() {
    sinkerStart = sinker->LocalPosition();
    burst->Play();
}

void GalleryShowcase::Update(float seconds) {
    burstTimer += seconds;
    if (burstTimer >= BurstInterval) {
        burstTimer -= BurstInterval;
        burst->Play();
    }
    sinkTimer = std::fmod(sinkTimer + seconds, SinkCycle);
    const float fall = std::max(0.0f, sinkTimer / SinkCycle - RestShare) / (1.0f - RestShare);
    sinker->SetLocalPosition(sinkerStart - glm::vec3(0.0f, SinkDepth * fall * fall, 0.0f));
    sinker->SetLocalEulerAngles({SpinSpeed * fall * SinkCycle, 20.0f, SpinSpeed * 0.5f * fall * SinkCycle});
}

}  // namespace dev
