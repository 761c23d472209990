/*
 * Makes the gallery loadable by registering its builder under its build index.
 */
#include "dev/DevScenes.h"

#include "dev/GalleryScene.h"

namespace dev {

void RegisterDevScenes(engine::SceneManager& scenes) {
    scenes.Register(GalleryBuildIndex, "Gallery", BuildGalleryScene);
}

}  // namespace dev
