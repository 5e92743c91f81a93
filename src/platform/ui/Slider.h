#pragma once

#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace Platform {

class Slider : public Cloneable<Slider, Selectable> {
public:
    UiEvent<float> onValueChanged;

    float minValue() const { return _min; }
    float maxValue() const { return _max; }
    // A reversed range is put in order; the value is clamped again (with a callback if it moves).
    void SetRange(float min, float max);
    bool wholeNumbers() const { return _wholeNumbers; }
    void setWholeNumbers(bool whole);

    float value() const { return _value; }
    // Clamped to the range (and rounded with whole numbers); raises onValueChanged on a change.
    void setValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    float normalizedValue() const;
    void setNormalizedValue(float normalized);

private:
    void Set(float value, bool sendCallback);

    float _min = 0.0f;
    float _max = 1.0f;
    bool _wholeNumbers = false;
    float _value = 0.0f;
};

}  // namespace Platform
