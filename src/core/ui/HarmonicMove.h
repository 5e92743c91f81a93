/*
 * Moves an element along a sine wave around the position it had at Awake. Update works out the
 * position from elapsed time and sets a reactive property, whose subscription writes it to the
 * RectTransform. Each offset is added to the stored base and not to the last position, so no drift
 * builds up.
 */
#pragma once

#include <cmath>

#include <glm/glm.hpp>

#include "platform/loop/Loop.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/scene/Component.h"
#include "platform/ui/RectTransform.h"

namespace Quillmere::Core {

// Bobs its element up and down (or side to side) around where it started.
class HarmonicMove : public Platform::Cloneable<HarmonicMove> {
public:
    float _upAndDownRadius = 5.0f;
    float _frequency = 1.0f;
    bool _isReverse = false;
    bool _isSide = false;

    HarmonicMove() = default;
    // Copies the settings alone; a clone starts its own clock and takes its own base in Awake.
    HarmonicMove(const HarmonicMove& o)
        : Platform::Cloneable<HarmonicMove>(o),
          _upAndDownRadius(o._upAndDownRadius),
          _frequency(o._frequency),
          _isReverse(o._isReverse),
          _isSide(o._isSide) {}

    void SetFrequency(float frequency) { _frequency = frequency; }

protected:
    void Awake() override {
        auto rect = GetComponent<Platform::RectTransform>();
        _basePos = rect ? rect->anchoredPosition : glm::vec2(0.0f);
        _anchoredPos.SetValue(_basePos);
        Platform::Ref<Platform::RectTransform> target = rect;
        _write = _anchoredPos.Subscribe([target](const glm::vec2& p) {
            if (auto r = target.get()) r->anchoredPosition = p;
        });
    }
    void Update() override {
        const float s = _isReverse ? -1.0f : 1.0f;
        // With radius 5 and frequency 1, the offset is 5 at 0.25 seconds and -5 at 0.75;
        // _isReverse swaps the signs.
        const float offset = _upAndDownRadius * std::sin(_sec * 6.2831855f * _frequency * s);
        _anchoredPos.SetValue(_basePos + (_isSide ? glm::vec2(offset, 0.0f) : glm::vec2(0.0f, offset)));
        // Advanced after use, so the first Update leaves the element at its base.
        _sec += Platform::Time::deltaTime();
    }

private:
    float _sec = 0.0f;
    glm::vec2 _basePos{0.0f};
    Platform::ReactiveProperty<glm::vec2> _anchoredPos;
    Platform::Disposable _write;
};

}  // namespace Quillmere::Core
