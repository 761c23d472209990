/*
 * Ties the development scenes' builders to their build indices and names.
 */
#include "dev/DevScenes.h"

#include "dev/GalleryScene.h"

namespace dev {

void RegisterDevScenes(engine::SceneManager& scenes, const PreviewSubject& preview) {
    scenes.Register(GalleryBuildIndex, "Gallery", BuildGalleryScene);
    // Captured by copy: the default argument is a temporary that dies after the call.
    scenes.Register(PreviewBuildIndex, "Preview",
                    [preview](engine::World& world) { BuildPreviewScene(world, preview); });
}

}  // namespace dev
