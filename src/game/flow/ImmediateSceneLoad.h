#pragma once

#include "engine/scene/Component.h"

namespace game {

// Loads a scene as soon as its own scene has started: the loading scene's stand-in until it has a screen to
// show. The load is queued and happens at the end of the first frame.
class ImmediateSceneLoad : public engine::Component {
public:
    int sceneToLoad = -1;  // build index

protected:
    void OnStart() override;
};

}  // namespace game
