#include "game/autoplay/AutoPlayer.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "engine/physics/CompoundCollider.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiSystem.h"
#include "game/autoplay/TargetPicker.h"
#include "game/hole/HoleMovement.h"
#include "game/hole/Item.h"
#include "game/hud/joystick/Joystick.h"

namespace game {
namespace {

constexpr float HoleRadiusAtScaleOne = 1.0f;  // the hole scene's outline radius

// How wide a piece is to the player: the opening it needs, corners and all.
float FootprintRadius(const engine::GameObject& object) {
    const auto* collider = object.GetComponent<engine::CompoundCollider>();
    return collider ? engine::HorizontalReach(collider->Parts(), object.GetTransform().LocalScale()) : 0.0f;
}

}  // namespace

void AutoPlayer::StartAttempt(HoleMovement& hole) {
    sceneHole = engine::ObjectRef(hole.GetGameObject());
    form = AttemptForm::Draw(playerSkill, seed, attempts++);
    random.Seed(form.randomSeed);
    shopper = UpgradeShopper();
    adWatcher = AdUpgradeWatcher(adShare);
    prompts = PromptAnswerer(adShare);
    target = engine::ObjectRef();
    ignoredUntil.clear();
    sinkingSince.clear();
    detours.clear();
    secondsToNextLook = 0.0f;
}

void AutoPlayer::Update(float seconds) {
    HoleMovement* hole = GetWorld().FindObjectOfType<HoleMovement>();
    if (hole && sceneHole.Get() != &hole->GetGameObject()) StartAttempt(*hole);
    if (prompts.Busy(GetWorld())) {
        Release();
        prompts.Answer(GetWorld(), seconds);
        return;
    }
    if (!hole || !hole->MovementAllowed()) {
        Release();
        return;
    }
    if (shopper.Shop(GetWorld(), seconds) || adWatcher.Watch(GetWorld(), seconds)) return;
    const glm::vec3 holePosition = hole->GetTransform().Position();
    const float holeRadius = HoleRadiusAtScaleOne * hole->GetTransform().LocalScale().x;
    const double now = GetWorld().TimeSinceStart();

    std::vector<ItemView> views;
    std::vector<engine::GameObject*> objects;
    std::vector<engine::GameObject*> setAside;  // left alone for now, unless nothing else is left
    int current = -1;
    const auto see = [&](engine::GameObject& object) {
        const glm::vec3 position = object.GetTransform().Position();
        if (target.Get() == &object) current = static_cast<int>(views.size());
        views.push_back({{position.x, position.z}, FootprintRadius(object), Detour(object.Id())});
        objects.push_back(&object);
    };
    for (Item* item : GetWorld().FindObjectsOfType<Item>()) {
        engine::GameObject& object = item->GetGameObject();
        if (item->HasPointCollected() || Sinking(object, now)) continue;
        const auto ignored = ignoredUntil.find(object.Id());
        if (ignored != ignoredUntil.end() && ignored->second > now)
            setAside.push_back(&object);
        else
            see(object);
    }
    // A piece is left alone to try another; with none other left, waiting beside it would only waste the time.
    if (views.empty())
        for (engine::GameObject* object : setAside) see(*object);

    const int chosen = TargetPicker::Pick({holePosition.x, holePosition.z}, holeRadius, views, current,
                                          form.skill.fitMargin);
    if (chosen < 0) {
        Release();
        return;
    }
    engine::GameObject* next = objects[static_cast<size_t>(chosen)];
    if (target.Get() != next) {
        target = engine::ObjectRef(*next);
        chaseSeconds = 0.0f;
    }
    const ItemView& seen = views[static_cast<size_t>(chosen)];
    const glm::vec2 offset = seen.position - glm::vec2(holePosition.x, holePosition.z);
    // Only the time spent at the piece counts as trying it: the way there is not a failure to take it.
    if (glm::length(offset) < holeRadius + seen.footprintRadius) chaseSeconds += seconds;
    if (chaseSeconds > form.skill.giveUpSeconds) {
        ignoredUntil[next->Id()] = now + IgnoreSeconds;
        target = engine::ObjectRef();
    }
    glm::vec2 direction = glm::length(offset) > 1e-3f ? glm::normalize(offset) : glm::vec2(0.0f, 1.0f);
    secondsToNextLook -= seconds;
    if (secondsToNextLook <= 0.0f) {
        secondsToNextLook = random.Range(form.skill.minReactionSeconds, form.skill.maxReactionSeconds);
        aimErrorDegrees =
            form.aimBiasDegrees + random.Range(-form.skill.maxAimErrorDegrees, form.skill.maxAimErrorDegrees);
        lookDirection = direction;
    }
    if (form.skill.tracking < 1.0f) {
        const glm::vec2 blended = lookDirection + (direction - lookDirection) * form.skill.tracking;
        if (glm::length(blended) > 1e-3f) direction = glm::normalize(blended);
    }
    Steer(Aim(direction));
}

// A piece that has tipped in is left to fall while the player goes for the next, but one caught on the rim
// is still there after a while, and then it comes back to push it in.
bool AutoPlayer::Sinking(const engine::GameObject& object, double now) {
    if (object.GetTransform().Position().y >= -form.skill.letGoDepth) return false;
    const double since = sinkingSince.try_emplace(object.Id(), now).first->second;
    return now - since < SinkSeconds;
}

// Drawn when the player first sees a piece, so a seed replays it whatever the objects' ids.
float AutoPlayer::Detour(std::uint64_t itemId) {
    const auto [known, fresh] = detours.try_emplace(itemId, 1.0f);
    if (fresh) known->second += random.Range(0.0f, form.routeNoise);
    return known->second;
}

glm::vec2 AutoPlayer::Aim(glm::vec2 direction) const {
    const float angle = glm::radians(aimErrorDegrees);
    return {direction.x * std::cos(angle) - direction.y * std::sin(angle),
            direction.x * std::sin(angle) + direction.y * std::cos(angle)};
}

void AutoPlayer::Steer(glm::vec2 direction) {
    auto* input = GetWorld().GetSystem<engine::Input>();
    if (!input) return;
    const float width = static_cast<float>(engine::Screen::Width());
    const float height = static_cast<float>(engine::Screen::Height());
    // A thumb that had to go down above the upgrade buttons moves back down once they have left, so it no
    // longer covers the hole.
    const bool thumbRaised = pressPoint.y > static_cast<float>(engine::Screen::Height()) * PressHeightShare;
    // The release and the new press below are queued in the same frame, so steering goes on
    // without a gap. Testing thumbRaised first spares the raycasts while the thumb is already low.
    if (pressing && thumbRaised && PressPoint().y < pressPoint.y) Release();
    if (!pressing) {
        pressPoint = PressPoint();
        input->QueuePress(pressPoint);
        pressing = true;
    }
    // Past the base's rim, so the stick is at full deflection whatever the screen size.
    const float reach = std::min(width, height) * 0.4f;
    input->QueueMove(pressPoint + direction * reach);
}

// Low on the screen, but on the joystick's touch area: the upgrade buttons lie over it until the first move.
glm::vec2 AutoPlayer::PressPoint() const {
    const float width = static_cast<float>(engine::Screen::Width());
    const float height = static_cast<float>(engine::Screen::Height());
    const glm::vec2 lowest{width * 0.5f, height * PressHeightShare};
    auto* ui = GetWorld().GetSystem<engine::UiSystem>();
    if (!ui) return lowest;
    // Probes shares 0.16, 0.22 and so on up to 0.58, taking the first point where the hit belongs
    // to the joystick.
    for (float share = PressHeightShare; share <= MaxPressHeightShare; share += PressHeightStep) {
        const glm::vec2 point{width * 0.5f, height * share};
        const engine::Graphic* hit = ui->Raycast(GetWorld(), point);
        if (hit && hit->GetGameObject().GetComponentInParent<Joystick>()) return point;
    }
    return lowest;
}

// Does nothing when no finger is down, so every early exit in Update may call it.
void AutoPlayer::Release() {
    if (!pressing) return;
    if (auto* input = GetWorld().GetSystem<engine::Input>()) input->QueueRelease(pressPoint);
    pressing = false;
}

}  // namespace game
