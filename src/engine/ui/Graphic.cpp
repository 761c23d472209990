/*
 * Looks the rectangle up on each call, and adds one at creation if the object has none.
 */
#include "engine/ui/Graphic.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Graphic::OnCreate() {
    if (!Rect()) GetGameObject().AddComponent<RectTransform>();
}

RectTransform* Graphic::Rect() const { return GetGameObject().GetComponent<RectTransform>(); }

}  // namespace engine
