#pragma once

#include "engine/scene/Component.h"

namespace game {

// Counts a drawn banner in to BannerStrip while its object is active.
class BannerCover : public engine::Component {
protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace game
