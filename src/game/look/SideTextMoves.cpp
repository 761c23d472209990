/*
 * Starts the scale and position tweens that banners are built from. Each call returns at once and
 * keeps no state, so the caller orders the moves through the completion callbacks and
 * BandCloseDelay.
 */
#include "game/look/SideTextMoves.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "game/core/MyDataValues.h"

namespace game {

using engine::Ease;
using engine::Tween;

void SideTextMoves::OpenBand(engine::GameObject& band) {
    band.GetTransform().SetLocalScale({1.0f, 0.0f, 0.0f});
    Tween::Scale(band, glm::vec3(1.0f), MyDataValues::sideTextBackgroundTransitionTime).SetEase(Ease::OutSine);
}

void SideTextMoves::CloseBand(engine::GameObject& band, std::function<void()> onClosed) {
    // Only y is changed, so the band folds flat at its present width instead of shrinking towards
    // a point.
    glm::vec3 closed = band.GetTransform().LocalScale();
    closed.y = 0.0f;
    auto tween = Tween::Scale(band, closed, MyDataValues::sideTextBackgroundTransitionTime).SetEase(Ease::InSine);
    if (onClosed) tween.OnComplete(std::move(onClosed));
}

void SideTextMoves::SlideIn(engine::GameObject& text, float fromX, std::function<void()> onArrived) {
    glm::vec3 start = text.GetTransform().LocalPosition();
    // Only x jumps to the start; the text keeps its own height and depth.
    start.x = fromX;
    text.GetTransform().SetLocalPosition(start);
    auto tween = Tween::MoveLocalX(text, 0.0f, MyDataValues::SideTextMoveTime).SetEase(Ease::OutBack);
    if (onArrived) tween.OnComplete(std::move(onArrived));
}

void SideTextMoves::SlideOut(engine::GameObject& text, float toX) {
    Tween::MoveLocalX(text, toX, MyDataValues::SideTextMoveTime).SetEase(Ease::InBack);
}

float SideTextMoves::BandCloseDelay() {
    // Waiting this long and then closing for the band's transition time adds up to exactly
    // SideTextMoveTime, the length of the slide-out.
    return MyDataValues::SideTextMoveTime - MyDataValues::sideTextBackgroundTransitionTime;
}

}  // namespace game
