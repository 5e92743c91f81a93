/*
 * Scrolls by changing the content's anchored position, from drags, leftover velocity or a
 * requested normalised position. Drag handlers shift and clamp the content at once; LateUpdate
 * then works out a velocity from the distance moved since the last baseline, or glides on it once
 * the drag is over. The same baseline of position, view and content decides whether the change
 * event is raised, so it is renewed only after both uses.
 */
#include "platform/ui/ScrollRect.h"

#include <cmath>

#include "platform/loop/Loop.h"
#include "platform/ui/Canvas.h"

namespace Platform {

namespace {
float Min(const UiRect& r, int axis) { return axis == 0 ? r.xMin() : r.yMin(); }
float Size(const UiRect& r, int axis) { return axis == 0 ? r.width : r.height; }
}  // namespace

UiRect ScrollRect::viewRect() const {
    if (auto v = viewport.get()) {
        if (auto o = v->object()) return RectTransform::CanvasRect(*o);
    }
    auto self = object();
    return self ? RectTransform::CanvasRect(*self) : UiRect{};
}

UiRect ScrollRect::contentRect() const {
    auto c = content.get();
    auto o = c ? c->object() : nullptr;
    return o ? RectTransform::CanvasRect(*o) : UiRect{};
}

float ScrollRect::Normalized(int axis) const {
    if (!content.get()) return 0.0f;
    const UiRect view = viewRect();
    const UiRect cont = contentRect();
    // The hidden length is the travel between 0 and 1. A view from 0 to 100 over content from -50
    // to 250 hides 200, so the position is 50 / 200 = 0.25.
    const float hidden = Size(cont, axis) - Size(view, axis);
    if (hidden <= 0.001f) return Min(view, axis) > Min(cont, axis) ? 1.0f : 0.0f;
    return (Min(view, axis) - Min(cont, axis)) / hidden;
}

void ScrollRect::SetNormalized(int axis, float value) {
    auto c = content.get();
    if (!c || !std::isfinite(value)) return;
    const UiRect view = viewRect();
    const UiRect cont = contentRect();
    const float hidden = Size(cont, axis) - Size(view, axis);
    const float wantedMin = Min(view, axis) - value * hidden;
    const float shift = wantedMin - Min(cont, axis);
    if (std::abs(shift) <= 0.01f) return;
    // Rectangle and anchored position are both in canvas units, so the shift is added unscaled.
    // The axis then loses its velocity, or a glide would carry the content off the requested spot.
    c->anchoredPosition[axis] += shift;
    _velocity[axis] = 0.0f;
}

float ScrollRect::CanvasScale() const {
    auto self = object();
    auto canvas = self ? Canvas::RootCanvasOf(*self) : nullptr;
    return canvas && canvas->scaleFactor > 0.0f ? canvas->scaleFactor : 1.0f;
}

void ScrollRect::Clamp() {
    if (movementType == MovementType::Unrestricted || !content.get()) return;
    for (int axis = 0; axis < 2; ++axis) {
        if ((axis == 0 && !horizontal) || (axis == 1 && !vertical)) continue;
        const UiRect view = viewRect();
        const UiRect cont = contentRect();
        const float hidden = Size(cont, axis) - Size(view, axis);
        float target;
        // The negative hidden length still works in SetNormalized: content 40 high in a view from
        // 0 to 100 hides -60, and target 1 puts its lower edge at 60 and its top at 100.
        if (hidden <= 0.0f) {
            // A short content rests at the top (vertical) or the left (horizontal).
            target = axis == 1 ? 1.0f : 0.0f;
        } else {
            const float n = Normalized(axis);
            if (n >= 0.0f && n <= 1.0f) continue;
            target = n < 0.0f ? 0.0f : 1.0f;
        }
        const float before = content.get()->anchoredPosition[axis];
        const float keep = _velocity[axis];
        SetNormalized(axis, target);
        _velocity[axis] = content.get()->anchoredPosition[axis] == before ? keep : 0.0f;
    }
}

void ScrollRect::OnBeginDrag(PointerEventData& event) {
    if (!isActiveAndEnabled()) return;
    StopMovement();
    _dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& event) {
    auto c = content.get();
    if (!_dragging || !c || !isActiveAndEnabled()) return;
    // At a canvas scale of 2, a pointer delta of 10 moves the content 5 units.
    const glm::vec2 delta = event.delta / CanvasScale();
    if (horizontal) c->anchoredPosition.x += delta.x;
    if (vertical) c->anchoredPosition.y += delta.y;
    Clamp();
}

void ScrollRect::OnEndDrag(PointerEventData& event) { _dragging = false; }

// A drag cut off here stays ended after re-enabling, until a new OnBeginDrag.
void ScrollRect::OnDisable() {
    _dragging = false;
    StopMovement();
}

void ScrollRect::LateUpdate() {
    auto c = content.get();
    if (!c) return;
    const float dt = Loop::Instance().unscaledDeltaTime();
    if (dt > 0.0f) {
        if (_dragging && inertia) {
            const glm::vec2 step = (c->anchoredPosition - _prevPosition) / dt;
            // Blending smooths uneven pointer steps: a 0.02 s frame gives the newest step a weight
            // of 0.2, and frames of 0.1 s or longer take it whole.
            _velocity = glm::mix(_velocity, step, std::min(1.0f, dt * 10.0f));
        } else if (!_dragging && _velocity != glm::vec2(0.0f)) {
            if (!inertia) {
                StopMovement();
            } else {
                for (int axis = 0; axis < 2; ++axis) {
                    // The rate is the share of velocity left after one second, so the glide slows
                    // equally at any frame rate.
                    _velocity[axis] *= std::pow(decelerationRate, dt);
                    if (std::abs(_velocity[axis]) < 1.0f) _velocity[axis] = 0.0f;
                    c->anchoredPosition[axis] += _velocity[axis] * dt;
                }
                if (!horizontal) _velocity.x = 0.0f;
                if (!vertical) _velocity.y = 0.0f;
                Clamp();
            }
        }
    }
    if (!_hasPrev) {
        TakeBaseline();
        return;
    }
    if (c->anchoredPosition != _prevPosition || viewRect() != _prevView || contentRect() != _prevContent) {
        // Renewed before the listeners run, so content they move is reported on the next frame.
        TakeBaseline();
        onValueChanged.Invoke(normalizedPosition());
    }
}

void ScrollRect::TakeBaseline() {
    auto c = content.get();
    if (!c) return;
    _prevPosition = c->anchoredPosition;
    _prevView = viewRect();
    _prevContent = contentRect();
    _hasPrev = true;
}

}  // namespace Platform
