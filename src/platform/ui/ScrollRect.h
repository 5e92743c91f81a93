#pragma once

#include <glm/glm.hpp>

#include "platform/scene/CloneMap.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiEvent.h"

namespace Platform {

// A scroll view: `content` moves inside `viewport` (the scroll view's own rectangle when
// unset). Normalised positions run from 0 to 1 per axis, 1 being the top for y. Dragging
// moves the content; after a drag it glides on with its velocity until that dies away.
// Once per frame (late) onValueChanged reports the position when anything moved.
// Content and viewport are taken to share one scale.
class ScrollRect : public Cloneable<ScrollRect>,
                   public BeginDragHandler,
                   public DragHandler,
                   public EndDragHandler {
public:
    // Elastic stops at the edges as Clamped does: nothing here draws the overshoot.
    enum class MovementType { Unrestricted, Elastic, Clamped };

    Ref<RectTransform> content;
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    bool inertia = true;
    float decelerationRate = 0.135f;
    UiEvent<glm::vec2> onValueChanged;

    glm::vec2 velocity() const { return _velocity; }
    void setVelocity(const glm::vec2& v) { _velocity = v; }
    void StopMovement() { _velocity = glm::vec2(0.0f); }
    bool dragging() const { return _dragging; }

    glm::vec2 normalizedPosition() const { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }
    void setNormalizedPosition(const glm::vec2& p) {
        SetNormalized(0, p.x);
        SetNormalized(1, p.y);
    }
    float horizontalNormalizedPosition() const { return Normalized(0); }
    void setHorizontalNormalizedPosition(float v) { SetNormalized(0, v); }
    float verticalNormalizedPosition() const { return Normalized(1); }
    void setVerticalNormalizedPosition(float v) { SetNormalized(1, v); }

    UiRect viewRect() const;     // canvas units
    UiRect contentRect() const;  // canvas units

    void OnBeginDrag(PointerEventData& event) override;
    void OnDrag(PointerEventData& event) override;
    void OnEndDrag(PointerEventData& event) override;

protected:
    void OnCloned(const CloneMap& map) override {
        map.Remap(content);
        map.Remap(viewport);
        _velocity = glm::vec2(0.0f);
        _dragging = false;
        _hasPrev = false;
    }
    void Start() override { TakeBaseline(); }
    void LateUpdate() override;
    void OnDisable() override;

private:
    float Normalized(int axis) const;
    void SetNormalized(int axis, float value);
    void Clamp();
    float CanvasScale() const;
    void TakeBaseline();

    glm::vec2 _velocity{0.0f};
    bool _dragging = false;
    glm::vec2 _prevPosition{0.0f};  // content anchored position at the last late update
    UiRect _prevContent, _prevView;
    bool _hasPrev = false;
};

}  // namespace Platform
