/*
 * Routes range, whole-number and value changes through Set, which clamps, then rounds, and raises
 * the event only when the stored value differs.
 */
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

namespace Platform {

void Slider::SetRange(float min, float max) {
    if (min > max) std::swap(min, max);
    _min = min;
    _max = max;
    Set(_value, true);
}

void Slider::setWholeNumbers(bool whole) {
    _wholeNumbers = whole;
    Set(_value, true);
}

void Slider::Set(float value, bool sendCallback) {
    if (!std::isfinite(value)) return;
    value = std::clamp(value, _min, _max);
    if (_wholeNumbers) value = std::round(value);
    if (value == _value) return;
    _value = value;
    if (sendCallback) onValueChanged.Invoke(_value);
}

// An empty range gives 0 rather than dividing by zero; 15 in 10 to 20 gives 0.5.
float Slider::normalizedValue() const { return _max == _min ? 0.0f : (_value - _min) / (_max - _min); }

void Slider::setNormalizedValue(float normalized) { setValue(_min + (_max - _min) * normalized); }

}  // namespace Platform
