#include "game/hud/levelend/BannerClearance.h"

#include <algorithm>

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/hud/TimerUI.h"

namespace game {
namespace {

struct ScreenSpan {
    float bottom;
    float top;
};

// The vertical extent of a rectangle on screen, through the camera when it lies in the world.
ScreenSpan SpanOf(const engine::RectTransform& rect, const engine::Camera* camera) {
    const engine::RectTransform::LocalRect local = rect.Rect();
    ScreenSpan span{1e9f, -1e9f};
    for (const glm::vec2 corner : {local.min, local.Max(), glm::vec2(local.min.x, local.Max().y),
                                   glm::vec2(local.Max().x, local.min.y)}) {
        const glm::vec3 world = rect.GetTransform().TransformPoint(glm::vec3(corner, 0.0f));
        const float y = camera ? engine::WorldToScreenPoint(camera, world).y : world.y;
        span.bottom = std::min(span.bottom, y);
        span.top = std::max(span.top, y);
    }
    return span;
}

}  // namespace

void BannerClearance::OnCreate() {
    if (const auto* timer = GetWorld().FindObjectOfType<TimerUI>()) pill = timer->timerBackground;
    if (track) restY = track->AnchoredPosition().y;
}

void BannerClearance::Update(float) {
    if (!track || !band || !band->GetGameObject().ActiveInHierarchy()) return;
    const float unit = track->GetTransform().Parent() ? track->GetTransform().Parent()->LossyScale().y : 1.0f;
    track->SetAnchoredPosition({track->AnchoredPosition().x, restY});
    lift = 0.0f;
    if (!pill || !pill->GetGameObject().ActiveInHierarchy() || unit <= 0.0f) return;
    const auto* canvas = pill->GetGameObject().GetComponentInParent<engine::Canvas>();
    const ScreenSpan pillSpan = SpanOf(*pill, canvas ? canvas->EventCamera() : nullptr);
    const ScreenSpan bandSpan = SpanOf(*band, nullptr);
    const float needed = pillSpan.top + Gap * unit - bandSpan.bottom;
    const float room = static_cast<float>(engine::Screen::Height()) - Ceiling * unit - bandSpan.top;
    if (needed <= room) {
        lift = std::max(0.0f, needed);
    } else {
        // A hole grown so far that its pill nears the top row leaves no room above it: the band rests just
        // under the pill instead, which is then in the screen's upper middle, far above the banner strip.
        lift = pillSpan.bottom - Gap * unit - bandSpan.top;
    }
    if (lift != 0.0f) track->SetAnchoredPosition({track->AnchoredPosition().x, restY + lift / unit});
}

}  // namespace game
