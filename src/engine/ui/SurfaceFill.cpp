#include "engine/ui/SurfaceFill.h"

#include "engine/platform/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void SurfaceFill::OnEnable() { Fill(); }

void SurfaceFill::Update(float) { Fill(); }

void SurfaceFill::Fill() {
    auto* rect = GetGameObject().GetComponent<RectTransform>();
    const Transform* parent = GetTransform().Parent();
    if (!rect || !parent) return;
    // On an overlay canvas world units are pixels: the parent's scale says how many its own units make one.
    const glm::vec2 pixelsPerUnit{parent->LossyScale()};
    if (pixelsPerUnit.x <= 0.0f || pixelsPerUnit.y <= 0.0f) return;
    const glm::vec2 strips{static_cast<float>(2 * Screen::OriginX()), static_cast<float>(2 * Screen::OriginY())};
    if (rect->AnchorMin() != glm::vec2(0.0f) || rect->AnchorMax() != glm::vec2(1.0f)) rect->Stretch();
    if (rect->Pivot() != glm::vec2(0.5f)) rect->SetPivot(glm::vec2(0.5f));
    const glm::vec2 grow = strips / pixelsPerUnit;
    if (rect->SizeDelta() != grow) rect->SetSizeDelta(grow);
}

}  // namespace engine
