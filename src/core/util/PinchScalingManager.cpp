/*
 * Scales a grid's cell size, its position and its wrapper together from the distance between two
 * fingers. Update starts and follows the pinch within RangeScale; once fewer than two touches
 * remain, it starts Settle, which moves the scale towards RangeLimitedScale. The stored centre and
 * cell size are values for scale 1, and ApplyScale multiplies them afresh each time, so errors do
 * not build up.
 */
#include "core/util/PinchScalingManager.h"

#include <algorithm>

#include "platform/input/Input.h"
#include "platform/loop/Loop.h"

namespace Quillmere::Core {

namespace {
float TouchDistance() {
    return glm::distance(Platform::Input::GetTouch(0).position, Platform::Input::GetTouch(1).position);
}
}  // namespace

void PinchScalingManager::Start() {
    auto grid = content.get();
    if (!grid) return;
    contentRect = grid->GetComponent<Platform::RectTransform>();
    defauldCellSize = grid->cellSize;
    center = grid->transform().localPosition() / scale;
    ApplyScale();
    if (auto rect = contentRect.get()) rect->anchoredPosition *= scale;
}

void PinchScalingManager::ApplyScale() {
    auto grid = content.get();
    if (!grid) return;
    grid->cellSize = defauldCellSize * scale;
    grid->transform().setLocalPosition(center * scale);
    if (auto w = wrapper.get()) w->transform().setLocalScale({scale, scale, 1.0f});
}

void PinchScalingManager::Update() {
    auto grid = content.get();
    if (!grid) return;
    if (isPinch) {
        if (Platform::Input::touchCount() < 2) {
            isPinch = false;
            StartCoroutine(Settle());
            return;
        }
        if (max_distance > 0.0f) {
            scale = std::clamp(TouchDistance() / max_distance, RangeScale.min, RangeScale.max);
            ApplyScale();
        }
    } else if (Platform::Input::touchCount() == 2) {
        center = grid->transform().localPosition() / scale;
        isPinch = true;
        // This is the finger distance that stands for scale 1, so a pinch begins without a jump.
        // At scale 2 with fingers 300 apart it is 150, and spreading them to 450 gives scale 3
        // before clamping.
        max_distance = TouchDistance() / scale;
    }
}

Platform::Routine PinchScalingManager::Settle() {
    const float target = std::clamp(scale, RangeLimitedScale.min, RangeLimitedScale.max);
    // Leaving here for a zero duration also keeps the division below valid.
    if (scale == target || TweenSecond <= 0.0f) co_return;
    const float d = scale - target;
    float elapsed = 0.0f;
    while (elapsed < TweenSecond) {
        const float dt = Platform::Time::deltaTime();
        elapsed += dt;
        // The step is linear in time: with a surplus of 0.4 and a TweenSecond of 0.2, a frame of
        // 0.05 seconds takes off 0.1.
        scale -= d * dt / TweenSecond;
        ApplyScale();
        co_await Platform::NextFrame();
    }
}

}  // namespace Quillmere::Core
