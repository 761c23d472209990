/*
 * Carries what all furniture shares: a pool of item copies, the tweened flight of each copy, and
 * outlines that can fade. FireItemAtPoint takes an inactive copy, a chain of tweens moves it, and
 * the last one deactivates it, which is what makes it free again. Fades are stepped by Update from
 * the fades list, and all of them obey the single disappearingOutline flag. SetItemPool has to run
 * before the first fire, or no item flies.
 */
#include "game/makeover/FurnitureBase.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>

#include "engine/base/Log.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "game/core/MakeoverGameplayEvents.h"
#include "game/makeover/MakeoverHole.h"

namespace game {

using engine::Ease;
using engine::GameObject;
using engine::Tween;

void FurnitureBase::SetItemPool(int collectedItems) {
    pooledItems.clear();
    if (!item) return;
    // 80 collected items give 60 copies, and a negative count gives none. Fewer copies than fires
    // is enough because copies are reused: at one fire per 1/60 s and a flight of 0.5 s, about 30
    // are in the air at once.
    const int count = std::clamp(collectedItems, 0, ItemsToPool);
    for (int i = 0; i < count; ++i) {
        GameObject& copy = GetWorld().Instantiate(item, itemPoolParent);
        copy.GetTransform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        copy.GetTransform().SetLocalScale(glm::vec3(1.0f));
        copy.SetActive(false);
        pooledItems.push_back(&copy);
    }
}

void FurnitureBase::MakeFurnitureActive(int required) {
    requiredItems = required;
    MakeActive();
}

// A copy counts as free when it is inactive in the hierarchy, so the pool's parent must stay
// active; under an inactive one, copies in flight would look free too.
GameObject* FurnitureBase::GetPooledItem() const {
    const size_t scanned = std::min(pooledItems.size(), static_cast<size_t>(ItemsToPool));
    for (size_t i = 0; i < scanned; ++i)
        if (!pooledItems[i]->ActiveInHierarchy()) return pooledItems[i];
    return nullptr;
}

void FurnitureBase::FireItemAtPoint(glm::vec3 point) {
    // The buttons keep within the pool; a fire beyond it has nothing to fly and only its landing happens.
    GameObject* flying = GetPooledItem();
    if (!flying) return;
    engine::Transform& transform = flying->GetTransform();
    // The previous flight shrank this copy to zero, so without the reset a reused item would be
    // invisible.
    transform.SetLocalScale(glm::vec3(1.0f));
    flying->SetActive(true);

    engine::Random& random = GetWorld().GetRandom();
    const float radius = random.Range(0.0f, MakeoverHole::Scale() / 3.0f);
    const int degrees = random.Range(0, 360);
    // Turning a forward vector about the vertical axis keeps the offset horizontal. A radius of 1
    // and 90 degrees give the offset (-1, 0, 0).
    const glm::quat turn = glm::angleAxis(glm::radians(static_cast<float>(degrees)), glm::vec3(0.0f, -1.0f, 0.0f));
    transform.SetPosition(MakeoverHole::Position() + glm::vec3(0.0f, -ItemStartDepth, 0.0f) +
                          turn * glm::vec3(0.0f, 0.0f, radius));

    // The arc starts only when the rise completes, so two tweens never drive the copy's y at the
    // same time.
    Tween::MoveY(*flying, 0.0f, GetOutsideHoleTime).OnComplete([this, flying, point] {
        MoveTowardsObject(*flying, point);
    });
}

void FurnitureBase::MoveTowardsObject(GameObject& flying, glm::vec3 point) {
    // The arc takes 0.5 - 0.05 = 0.45 s, with 0.225 s up and 0.225 s down. The shrink starts 0.35
    // s into it and ends together with the descent.
    const float arcTime = ItemLandTime - GetOutsideHoleTime;
    Tween::MoveY(flying, point.y + MaxHeightAbovePoint, arcTime / 2)
        .SetEase(Ease::OutSine)
        .OnComplete([&flying, point, arcTime] {
            Tween::MoveY(flying, point.y, arcTime / 2).SetEase(Ease::InSine);
        });
    // X and z run evenly over the whole arc while y eases up and down, which together bend the
    // path into a curve.
    Tween::MoveX(flying, point.x, arcTime);
    Tween::MoveZ(flying, point.z, arcTime);
    Tween::DelayedCall(flying, arcTime - ItemScaleDownTime, [&flying] {
        Tween::Scale(flying, glm::vec3(0.0f), ItemScaleDownTime).SetEase(Ease::InSine).OnComplete([&flying] {
            // Raised while the copy is still active, so a fire made by a listener cannot pick this
            // same copy.
            MakeoverGameplayEvents::ItemFallEvent();
            flying.SetActive(false);
        });
    });
}

void FurnitureBase::AddOutline(GameObject& object) {
    auto* outline = object.GetComponent<engine::Outline>();
    if (!outline) outline = &object.AddComponent<engine::Outline>();
    // Set again on a reused outline too, since an earlier fade or completion may have changed its
    // colour and alpha.
    outline->color = OutlineColor;
    outline->width = OutlineWidth;
    outline->mode = OutlineMode;
    outline->SetEnabled(true);
}

void FurnitureBase::RemoveOutline(GameObject& object) {
    if (auto* outline = object.GetComponent<engine::Outline>()) outline->SetEnabled(false);
}

void FurnitureBase::OutlineReappear(GameObject& object) {
    auto* outline = object.GetComponent<engine::Outline>();
    if (!outline) return;
    outline->SetEnabled(true);
    // Update reads this flag when it next steps the fades and drops them, so a fade does not lower
    // the restored alpha again.
    disappearingOutline = false;
    outline->color.a = 1.0f;
}

void FurnitureBase::OutlineDisappear(GameObject& object) {
    auto* outline = object.GetComponent<engine::Outline>();
    if (!outline) return;
    disappearingOutline = true;
    // Already transparent, so there is nothing to fade and the outline is switched off at once.
    // The negated comparison also sends a NaN alpha this way.
    if (!(outline->color.a > 0.0f)) {
        outline->SetEnabled(false);
        return;
    }
    // The object is held through an ObjectRef because it may be destroyed during the fade. The
    // frame number lets Update leave this entry alone until the next frame.
    fades.push_back({engine::ObjectRef(object), GetWorld().FrameCount()});
}

bool FurnitureBase::ChangeAlpha(engine::Outline& outline, float seconds) {
    // Alpha falls by 1 per 0.4 s, so a frame of 0.1 s takes 0.25 and a full outline is gone after
    // about four such frames.
    outline.color.a -= seconds / OutlineRemoveTime;
    if (outline.color.a > 0.0f) return false;
    outline.SetEnabled(false);
    return true;
}

void FurnitureBase::CompleteOutline(GameObject& object) {
    if (!object.GetComponent<engine::Outline>()) AddOutline(object);
    auto* outline = object.GetComponent<engine::Outline>();
    outline->SetEnabled(true);
    outline->color = OutlineCompleteColor;
    engine::ObjectRef target(object);
    // The outline stays green for 0.2 s and then fades for 0.4 s. The calls belong to the
    // furniture and not to the outlined object, so the target is looked up again each time.
    Tween::DelayedCall(GetGameObject(), OutlineRemoveDelay, [this, target] {
        GameObject* removed = target.Get();
        if (!removed) return;
        OutlineDisappear(*removed);
        // Switches the outline off when the fade time is over, even if OutlineReappear has ended
        // the fade in between.
        Tween::DelayedCall(GetGameObject(), OutlineRemoveTime, [this, target] {
            if (GameObject* destroyed = target.Get()) RemoveOutline(*destroyed);
        });
    });
}

void FurnitureBase::PlaySparkles() {
    if (sparkles)
        sparkles->Play();
    else
        engine::Log::Warning("no particle system found");
}

void FurnitureBase::Update(float seconds) {
    const std::uint64_t frame = GetWorld().FrameCount();
    // The predicate also does the work: ChangeAlpha lowers the alpha and returns true once the
    // fade is done. An entry is dropped as well when its object or outline is gone or the shared
    // flag was cleared.
    std::erase_if(fades, [&](const Fade& fade) {
        if (fade.startFrame == frame) return false;
        GameObject* object = fade.object.Get();
        auto* outline = object ? object->GetComponent<engine::Outline>() : nullptr;
        if (!outline || !disappearingOutline) return true;
        return ChangeAlpha(*outline, seconds);
    });
}

}  // namespace game
