/*
 * Supplies a trigger's single part as its shape, refreshed whenever the part is replaced.
 */
#include "engine/physics/TriggerVolume.h"

#include "engine/physics/ColliderBody.h"

namespace engine {

void TriggerVolume::SetPart(ColliderPart newPart) {
    part = newPart;
    RefreshShape();
}

void TriggerVolume::AddShapes(ShapeList& shapes) const { shapes.AddPart(part); }

}  // namespace engine
